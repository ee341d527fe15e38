#pragma once
#include "Engine/Core/Reflection.h"
#include "Engine/UI/RectTransform.h"
#include "Script/Data/LevelListConfig.h"
#include "Script/Data/LevelListData.h"
#include "Script/UI/Level/MonsterCells.h"
#include "Script/UI/UIBase.h"

namespace Manager {

// The level tab page: one fold-out entry per level, locked, open or cleared from the cleared
// levels; an open entry shows its description and enemies and starts the level's battle.
class LevelPanel : public UIBase {
public:
    Engine::Ref<Engine::RectTransform> listRoot;
    Engine::Ref<Config::LevelListConfig> levelListConfig;
    Engine::Ref<Data::LevelListData> levelListData;
    // The expanded entry; at most one is.
    Engine::Ref<Engine::Transform> lastSelected;

    static void Show() {}

    void SetupList();
    void ItemCallback(Engine::Transform& node, int index);
    void SetMonsterList(Engine::Transform& root, const MonsterList& list);
    void SetMonsterIcon(Engine::Transform& node, const std::string& icon) { MonsterCells::LoadIcon(*this, node, icon); }
    void SetMonsterBG(Engine::Transform& node, const std::string& border) { MonsterCells::LoadBorder(*this, node, border); }
    void OnClickItemFoldout(Engine::Transform& item, bool isUnLock);
    void Select(Engine::Transform* node, bool select);
    void OnClickLevel(int index);
    // Opens the enemy details; nothing calls it.
    void OnClickDetails(const MonsterList& monsters, int index);

    static void DeclareFields(Engine::FieldList<LevelPanel>& f) {
        UIBase::DeclareFields(f);
        f.Add("listRoot", &LevelPanel::listRoot).Add("levelListConfig", &LevelPanel::levelListConfig);
        f.Add("levelListData", &LevelPanel::levelListData);
    }

protected:
    void Start() override { SetupList(); }
    // Scrolls the page so the whole of an expanded entry shows.
    void RevealEntry(Engine::Transform& item);

private:
    void RebuildLayout();
};

} // namespace Manager
