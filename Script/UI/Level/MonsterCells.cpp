/*
 * Orders and names a level's enemies and fills the images and name of an enemy cell. LoadIcon and
 * LoadBorder share Load, which finds the cell's image and starts a routine that sets the sprite
 * once it has loaded. GroupName goes by the first enemy as configured, which need not be the
 * leftmost one that Sorted puts first.
 */
#include "Script/UI/Level/MonsterCells.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Script/Battle/ChaState.h"
#include "Script/Core/ExtensionsResources.h"

namespace Manager {
namespace {

// The path is taken by value because the routine can outlive the caller's string.
Engine::Routine SetWhenLoaded(Engine::Ref<Engine::Component> owner, Engine::Ref<Engine::Image> image, std::string path) {
    auto loading = GameUtility::ExtensionsResources::LoadResourcesAsync<Engine::Sprite>(path);
    Engine::Ref<Engine::Sprite> sprite = co_await loading;
    if (owner && image) image->sprite = sprite;
}

void Load(const Engine::Component& owner, Engine::Transform& cell, const char* child, const std::string& path) {
    Engine::Transform* part = cell.Find(child);
    Engine::Ref<Engine::Image> image = part ? part->GetGameObject().GetComponent<Engine::Image>() : nullptr;
    Engine::Scheduler::StartFree(
        SetWhenLoaded(Engine::Ref<Engine::Component>(const_cast<Engine::Component*>(&owner)), image, path));
}

} // namespace

MonsterList MonsterCells::Sorted(const MonsterList& list) {
    MonsterList sorted = list;
    // A null entry counts as x 0, so it lands between enemies at -2 and 1.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return (a ? a->pos.x : 0.0f) < (b ? b->pos.x : 0.0f);
    });
    return sorted;
}

std::string MonsterCells::GroupName(const MonsterList& list) {
    if (list.empty() || !list.front()) return "";
    const std::string& name = list.front()->Name();
    // "abc-2" gives "abc"; without a "-" find returns npos and substr keeps the whole name.
    return name.substr(0, name.find('-'));
}

void MonsterCells::LoadIcon(const Engine::Component& owner, Engine::Transform& cell, const std::string& icon) {
    if (!icon.empty()) Load(owner, cell, "icon", IconFolder + icon);
}

void MonsterCells::LoadBorder(const Engine::Component& owner, Engine::Transform& cell, const std::string& border) {
    if (!border.empty()) Load(owner, cell, "border", BorderFolder + border);
}

void MonsterCells::SetPlate(Engine::Transform& cell, const Config::MonsterAsset* monster) {
    Engine::Transform* plate = cell.Find("plate/name");
    Engine::Ref<Engine::Text> label = plate ? plate->GetGameObject().GetComponent<Engine::Text>() : Engine::Ref<Engine::Text>();
    // A null enemy blanks the label, so a reused cell keeps no earlier name.
    if (label) label->text = monster ? Battle::ChaState::PlateName(monster->Name()) : "";
}

} // namespace Manager
