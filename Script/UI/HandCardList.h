#pragma once
#include <deque>
#include <memory>
#include "Script/Data/CardInfo.h"

// The hand of cards; the deck's cards waiting for the hand sit in the static queue.
class HandCardList {
public:
    inline static std::deque<std::shared_ptr<Data::CardInfo>> cardQueue;
};
