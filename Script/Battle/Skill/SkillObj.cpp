/*
 * Keeps a learned skill's current cost and cast time beside the origin values they can be put back
 * to. The constructor takes the starting numbers from the config for the level. Later cost updates
 * write the cost and condition resources together and then call the subscribers.
 */
#include "Script/Battle/Skill/SkillObj.h"
#include <algorithm>
#include <cstdlib>
#include "Script/Data/ConfigManager.h"
#include "Script/Data/SkillAsset.h"

namespace Battle {

namespace {
// Levels count from 1 and are clamped into the table: with length 3, level 5 gives index 2 and
// level 0 gives index 0. An empty table also gives 0, so callers must rule that out first.
std::size_t LevelIndex(int level, std::size_t length) {
    const int last = static_cast<int>(length) - 1;
    return static_cast<std::size_t>(std::max(std::min(level - 1, last), 0));
}
} // namespace

SkillObj::SkillObj(SkillModel skillModel, int skillLevel) : model(std::move(skillModel)), level(skillLevel) {
    const Config::SkillAsset* config = cfg();
    if (config && !config->cost.empty()) _originCost = config->cost[LevelIndex(level, config->cost.size())];
    if (config && !config->time.empty()) _originTime = std::max(config->time[LevelIndex(level, config->time.size())], 0.0f);
    time = _originTime;
    // Cost and condition are two separate resources, so a cost update has to write both to keep
    // them equal.
    _cost = std::make_shared<ChaResource>(0, _originCost, 0);
    _condition = std::make_shared<ChaResource>(0, _originCost, 0);
}

Config::SkillAsset* SkillObj::cfg() const { return Manager::ConfigManager::GetSkill(model.id); }

void SkillObj::UpdateCostWithAdd() {
    const Config::SkillAsset* config = cfg();
    if (!config) return;
    const int step = config->useCostAdd.x;
    const int limit = config->useCostAdd.y;
    // The absolute value makes a falling cost count toward the limit too: step -1 with limit 3
    // stops once addedCost is -3.
    if (std::abs(addedCost) >= limit) return;
    addedCost += step;
    _cost->power += step;
    // The grown cost becomes the new origin, so a later OriginCost returns to it and not to the
    // config's number.
    _originCost = _cost->power;
    _condition->power += step;
    RaiseCostChanged();
}

void SkillObj::OriginCost() {
    _cost->power = _originCost;
    _condition->power = _originCost;
    RaiseCostChanged();
}

void SkillObj::UpdateCost(std::int32_t newCost) {
    _cost->power = newCost;
    _condition->power = newCost;
    RaiseCostChanged();
}

void SkillObj::UpdateAddTime() {
    const Config::SkillAsset* config = cfg();
    if (!config) return;
    if (time < static_cast<float>(config->useTimeAdd.y)) time += static_cast<float>(config->useTimeAdd.x);
}

void SkillObj::UpdateOriginTime(float newTime) {
    _originTime = std::max(newTime, 0.0f);
    time = _originTime;
}

int SkillObj::GetDamage(int index) const {
    const Config::SkillAsset* config = cfg();
    if (!config) throw std::out_of_range("no skill config \"" + model.id + "\"");
    return static_cast<int>(config->GetExtra(level, index));
}

int SkillObj::SubscribeCostChanged(CostChangedHandler handler) {
    // Incremented before use, so the first id is 1.
    _costChanged.emplace_back(++_nextSubscription, std::move(handler));
    return _nextSubscription;
}

void SkillObj::UnsubscribeCostChanged(int subscription) {
    std::erase_if(_costChanged, [subscription](const auto& entry) { return entry.first == subscription; });
}

void SkillObj::RaiseCostChanged() {
    auto handlers = _costChanged;  // a handler may unsubscribe
    for (auto& entry : handlers) entry.second(*this);
}

} // namespace Battle
