#pragma once
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Any.h"
#include "Script/Data/CardInfo.h"

namespace GameUtility::Vex::Event {

// An analytics record of a finished stage; the game never builds or sends it.
class ClearStage {
public:
    ClearStage(int level, bool isWin, std::vector<Data::CardInfoPtr> cards);

    int level;
    bool isWin;
    std::vector<Data::CardInfoPtr> cards;
    std::map<std::string, Engine::Any> properties;
};

} // namespace GameUtility::Vex::Event
