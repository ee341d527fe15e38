#pragma once
#include <functional>

#include "Engine/Core/Routine.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Script/Data/MiscConfigs.h"
#include "Script/UI/Tutorial/TutorialManager.h"
#include "Script/UI/UIBase.h"
#include "Script/UI/Tutorial/HollowOutMask.h"
#include "Script/UI/Tutorial/RectGuidanceController.h"
#include "Script/UI/Tutorial/TutorialMask.h"

// One tutorial step on the confirm layer: a text bubble over a dimmed screen with a hole and a
// click catcher over the step's target; finishing the step records it and opens the next.
class TutorialPanle : public Manager::UIBase {
public:
    static constexpr const char* Template = "Prefabs/UI/tutorial-panel";

    Engine::Ref<HollowOutMask> hollowOutMask;
    Engine::Ref<Engine::Text> contentText;
    Engine::Ref<TutorialMask> mask;
    // Carried by the template; the panel does not drive it.
    Engine::Ref<RectGuidanceController> rect;
    // The control that closes a step without a target.
    Engine::Ref<Engine::Button> closeButton;

    Engine::Ref<Config::TutorialInfo> info;
    Engine::Ref<Engine::Transform> target;
    std::function<void()> nextCallback;

    static TutorialPanle* Show(Config::TutorialInfo* info, Engine::Transform* target, std::function<void()> nextCallback);
    // The bubble's size for a text: one line of its characters (16-bit units) at the font size,
    // with a margin of 20 all round.
    static glm::vec2 BubbleSize(const std::string& text, int fontSize, float textHeight);

    void OnStart(const Engine::AnyArray& args) override;
    void TryShow(Config::TutorialInfo* step, Engine::Transform* stepTarget, std::function<void()> next);
    void UpdateContent(const Config::TutorialInfo& step);
    void Finish(Config::TutorialInfo* step);
    // Finishes a step whose target is absent or gone; nothing while the target lives.
    void TryClose();
    // Placed once, after the end of the frame it was shown in.
    bool Placed() const { return _placed; }

    static void DeclareFields(Engine::FieldList<TutorialPanle>& f) {
        UIBase::DeclareFields(f);
        f.Add("hollowOutMask", &TutorialPanle::hollowOutMask).Add("contentText", &TutorialPanle::contentText);
        f.Add("mask", &TutorialPanle::mask).Add("rect", &TutorialPanle::rect).Add("closeButton", &TutorialPanle::closeButton);
    }

private:
    Engine::Routine FollowTarget(Engine::Ref<Config::TutorialInfo> step, Engine::Ref<Engine::Transform> stepTarget);
    void PlaceOnScreen(Engine::RectTransform& catcher, Engine::RectTransform& bubble, Engine::Transform& stepTarget);
    void PlaceInPanel(Engine::RectTransform& catcher, Engine::RectTransform& bubble, Engine::Transform& stepTarget);
    Engine::RectTransform* Bubble() const;
    // Closes the step, records it and shows the next one; nothing calls it.
    void OnClickMask(Config::TutorialInfo* step);
    // Saves the step as finished; unsaved, the run still counts it done so the next steps follow.
    static void FinishStep(Manager::TutorialManager& manager, Data::TutorialType type);

    bool _placed = false;
    bool _finished = false;
};
