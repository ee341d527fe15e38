#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "Script/Battle/Records/ChaResource.h"
#include "Script/Battle/Skill/SkillModel.h"

namespace Config {
class SkillAsset;
}

namespace Battle {

// A skill learned by one fighter: level, cost, cast time, cooldown and the growth of its cost.
class SkillObj {
public:
    using CostChangedHandler = std::function<void(SkillObj&)>;

    SkillModel model;
    float time = 1.0f;
    std::int32_t level = 1;
    float cooldown = 0.0f;
    std::vector<std::string> tags;
    std::int32_t addedCost = 0;

    explicit SkillObj(SkillModel model, int level = 1);

    const ChaResourceRef& condition() const { return _condition; }
    void condition(ChaResourceRef value) { _condition = std::move(value); }
    const ChaResourceRef& cost() const { return _cost; }
    void cost(ChaResourceRef value) { _cost = std::move(value); }
    std::int32_t originCost() const { return _originCost; }
    void originCost(std::int32_t value) { _originCost = value; }
    float originTime() const { return _originTime; }
    void originTime(float value) { _originTime = value; }
    // The skill's config asset; absent when the skill has none.
    Config::SkillAsset* cfg() const;

    void UpdateCostWithAdd();
    void OriginCost();
    void UpdateCost(std::int32_t newCost);
    void UpdateAddTime();
    // Sets the cast time; nothing calls it.
    void UpdateTime(float newTime) { time = newTime; }
    void UpdateOriginTime(float newTime);
    void OriginTime() { time = _originTime; }
    int GetDamage(int index) const;

    // Subscribers hear every change of the cost; the returned id unsubscribes.
    int SubscribeCostChanged(CostChangedHandler handler);
    void UnsubscribeCostChanged(int subscription);

private:
    void RaiseCostChanged();

    ChaResourceRef _condition;
    ChaResourceRef _cost;
    std::int32_t _originCost = 1;
    float _originTime = 1.0f;
    std::vector<std::pair<int, CostChangedHandler>> _costChanged;
    int _nextSubscription = 0;
};

} // namespace Battle
