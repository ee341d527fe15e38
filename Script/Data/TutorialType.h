#pragma once
#include <cstdint>

namespace Data {

// The guided tutorial's steps; None counts as finished and ends a chain.
enum class TutorialType : std::int32_t {
    None = 0,
    义肢防御机制1 = 1,
    义肢防御机制2 = 2,
    义肢防御机制3 = 3,
    义肢防御机制4 = 4,
    卡牌使用1 = 5,
    卡牌使用2 = 6,
    卡牌使用3 = 7,
};

} // namespace Data
