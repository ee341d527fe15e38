/*
 * Fills the record's property map, flattening the cards into one string such as "a-3,b-1" of ids
 * and levels.
 */
#include "Script/Core/ClearStage.h"

namespace GameUtility::Vex::Event {

ClearStage::ClearStage(int level, bool isWin, std::vector<Data::CardInfoPtr> cards)
    : level(level), isWin(isWin), cards(std::move(cards)) {
    std::string joined;
    // Reads the member, because the parameter of the same name was moved from.
    for (const Data::CardInfoPtr& card : this->cards) {
        if (!card) continue;
        if (!joined.empty()) joined += ",";
        joined += card->id + "-" + std::to_string(card->level);
    }
    properties["#level"] = level;
    properties["#isWin"] = isWin;
    properties["#cards"] = joined;
}

} // namespace GameUtility::Vex::Event
