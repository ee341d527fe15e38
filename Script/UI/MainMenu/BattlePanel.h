#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Script/Data/LevelListConfig.h"

namespace Manager {

// The boss picker: steps through the level list's three boss levels, sliding a strip of entries,
// and starts a battle at the chosen one; it can also end a running battle.
class BattlePanel : public Engine::Component {
public:
    // Distance between two entries of the strip, in canvas units.
    static constexpr float Step = 466.0f;
    static constexpr float SlideSeconds = 0.15f;

    Engine::Ref<Config::LevelListConfig> levelListConfig;
    Engine::Ref<Engine::Button> btnUp;
    Engine::Ref<Engine::Button> btnDown;
    Engine::Ref<Engine::RectTransform> list;
    // Templates carry no listeners, so the picker binds its start and end buttons itself.
    Engine::Ref<Engine::Button> btnEnter;
    Engine::Ref<Engine::Button> btnEnd;

    int currIdx() const { return _currIdx; }
    void currIdx(int value);

    void OnClickUp();
    void OnClickDown();
    void EnterTestBattle();
    void EndBattle();
    void UpdateLevel();
    void UpdateButton();
    // Slides the list by delta levels; nothing calls it.
    void MoveList(int delta);

    static void DeclareFields(Engine::FieldList<BattlePanel>& f) {
        f.Add("levelListConfig", &BattlePanel::levelListConfig).Add("btnUp", &BattlePanel::btnUp);
        f.Add("btnDown", &BattlePanel::btnDown).Add("list", &BattlePanel::list);
        f.Add("btnEnter", &BattlePanel::btnEnter).Add("btnEnd", &BattlePanel::btnEnd);
    }

protected:
    void Start() override;

private:
    void Slide(float dy);
    int _currIdx = 0;
};

} // namespace Manager
