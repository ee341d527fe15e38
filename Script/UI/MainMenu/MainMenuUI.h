#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Toggle.h"
#include "Script/Data/BattleCardListAsset.h"

namespace Manager {

// The main menu's tab bar: makes each tab page once under "panel-content", then only shows and
// hides it, and locks the tabs while the deck editor edits.
class MainMenuUI : public Engine::Component {
public:
    inline static const std::string CharacterTemplate = "Prefabs/UI/character-panel";
    inline static const std::string CardTemplate = "Prefabs/UI/card-panel";
    inline static const std::string LevelTemplate = "Prefabs/UI/level-panel";
    inline static const std::string BattleTemplate = "Prefabs/UI/battle-panel";

    Engine::Ref<Engine::Transform> panelContainer;
    Engine::Ref<Engine::Transform> cardPanel;
    Engine::Ref<Engine::Transform> battlePanel;
    Engine::Ref<Engine::Transform> characterPanel;
    Engine::Ref<Engine::Transform> levelPanel;

    void Rigist();
    void OnToggleChange(Engine::Toggle& toggle);
    void ShowCharacterPanel(bool isOn) { ShowPanel(characterPanel, CharacterTemplate, isOn); }
    void ShowCardPanel(bool isOn) { ShowPanel(cardPanel, CardTemplate, isOn); }
    void ShowLevelPanel(bool isOn) { ShowPanel(levelPanel, LevelTemplate, isOn); }
    // No tab opens the battle page; nothing calls it.
    void ShowBattlePanel(bool isOn) { ShowPanel(battlePanel, BattleTemplate, isOn); }
    void UpdateInteractable(bool mode);

    static void DeclareFields(Engine::FieldList<MainMenuUI>&) {}

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Shows or hides a live page; the first call makes it, keeping the template's own active flag.
    void ShowPanel(Engine::Ref<Engine::Transform>& page, const std::string& templatePath, bool isOn);
    void HideOtherPages(int shownPage);

    // The deck builds whose edit mode locks the tabs.
    Engine::Ref<Data::BattleCardListAsset> _builds;
};

} // namespace Manager
