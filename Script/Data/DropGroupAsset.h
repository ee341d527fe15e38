#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Script/Core/AssetBase.h"

namespace Config {

// What a drop row gives; 魂魄 and 魂石 are listed but credit nothing.
enum class DropType : std::int32_t { 技能 = 0, 装备 = 1, 钱币 = 2, 魂魄 = 3, 魂石 = 4 };

// One drop row: a card, an equipment item ("All" for a random one) or an amount of gold.
struct DropItem {
    DropItem() = default;
    DropItem(std::string id, DropType type, int level) : id(std::move(id)), type(type), level(level), ratio(1) {}
    std::string id;
    DropType type = DropType::技能;
    int level = 0;
    float ratio = 1;
    bool repead = false;

    static void DeclareFields(Engine::FieldList<DropItem>& f) {
        f.Add("id", &DropItem::id).Add("type", &DropItem::type).Add("level", &DropItem::level);
        f.Add("ratio", &DropItem::ratio).Add("repead", &DropItem::repead);
    }
};

// The random draws of a drop roll, replaceable so a roll can be replayed.
struct DropRandom {
    // Uniform in [0, 1], both ends possible.
    std::function<float()> value;
    // Uniform whole number in [0, count).
    std::function<int(int count)> next;

    static DropRandom Shared();
};

// What a won level gives ("Config/掉落/<name>") and the result of its last roll.
class DropGroupAsset : public GameUtility::AssetBase {
public:
    std::vector<DropItem> items;
    std::vector<std::string> tag;
    std::vector<DropItem> dropItems;

    // Rolls every row and credits the player; a level cleared before rolls only the repeating rows.
    void ApplyDrop(bool isCleared) { ApplyDrop(isCleared, DropRandom::Shared()); }
    void ApplyDrop(bool isCleared, const DropRandom& random);
    // Credits one random equipment for an "All" row.
    void DropAll(const DropItem& item, const DropRandom& random);

    // The last result is run-time state and is not saved.
    static void DeclareFields(Engine::FieldList<DropGroupAsset>& f) {
        AssetBase::DeclareFields(f);
        f.Add("items", &DropGroupAsset::items).Add("tag", &DropGroupAsset::tag);
    }
};

} // namespace Config
