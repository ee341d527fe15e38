/*
 * Answers questions about a skill at a given level: cost and time come from their arrays, the
 * other numbers and the text from the description template. GetValue and GetExtra both read
 * through GetValues, so the description must hold its numbers in the order that callers index
 * them.
 */
#include "Script/Data/SkillAsset.h"
#include "Engine/Core/Reflection.h"

#include <algorithm>
#include <charconv>

#include "Script/Core/GameState.h"
#include "Script/Data/DescTemplate.h"

namespace Config {
namespace {

template <typename T>
const T& Clamped(const std::vector<T>& values, int level) {
    // The list must not be empty, since the upper bound would fall below the lower one; callers
    // test that first. With three entries, level 0 gives index 0 and level 5 gives index 2.
    int index = std::clamp(level - 1, 0, int(values.size()) - 1);
    return values[size_t(index)];
}

} // namespace

const char* SkillTypeName(SkillType type) {
    switch (type) {
    case SkillType::实招: return "实招";
    case SkillType::防御: return "防御";
    case SkillType::虚招: return "虚招";
    }
    return "";
}

int SkillAsset::GetCost(int level) const { return cost.empty() ? 1 : Clamped(cost, level); }

std::string SkillAsset::GetCostText(int level) const { return "\n能量消耗：" + std::to_string(GetCost(level)); }

float SkillAsset::GetTime(int level) const { return time.empty() ? 1.0f : std::max(Clamped(time, level), 0.0f); }

std::string SkillAsset::GetTimeText(int level) const { return "\n出手时间：" + ShortFloat(GetTime(level)) + "秒"; }

float SkillAsset::GetValue(int level) const {
    std::vector<float> values = GetValues(level);
    return values.empty() ? 1.0f : values.front();
}

std::vector<float> SkillAsset::GetValues(int level) const { return DescTemplate::Values(_desc, level - 1); }

float SkillAsset::GetExtra(int level, int idx) const {
    std::vector<float> values = GetValues(level);
    // The negative test comes before the cast to size_t, which would turn -1 into a huge index.
    if (idx < 0 || idx >= int(values.size()))
        throw std::out_of_range("skill " + id + " has no number " + std::to_string(idx));
    return values[size_t(idx)];
}

std::string SkillAsset::FormatDesc(int level) const {
    int capped = std::min(level, 4);
    // Levels below 2 use index 0, level 2 gives 1, and level 4 or higher gives 3. The same index
    // picks the numbers and the rank colour.
    int index = capped < 2 ? 0 : capped - 1;
    return DescTemplate::Format(_desc, index, GameUtility::GameState::RANK_COLOR()[size_t(index)]);
}

bool SkillAsset::isHeal() const {
    return HasTag(Battle::DamageInfoTag::directHeal) || HasTag(Battle::DamageInfoTag::periodHeal);
}

bool SkillAsset::HasTag(Battle::DamageInfoTag tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

std::string SkillAsset::ShortFloat(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(buffer, result.ptr);
}

} // namespace Config

ENGINE_REGISTER_TYPE_AS(Config::SkillAsset, "SkillAsset")
