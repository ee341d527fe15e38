#pragma once
#include <functional>

#include "Engine/Core/Reflection.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Script/UI/UIBase.h"

// The OK / cancel popup that opens under the control that asked for it and answers true or false.
// Its template covers the screen with a blocker, so nothing under an open popup takes input.
class ConfirmPanel : public Manager::UIBase {
public:
    using Answer = std::function<void(bool)>;

    Engine::Ref<Engine::Button> btnOk;
    Engine::Ref<Engine::Button> btnCancel;
    // The control the popup was opened for.
    Engine::Ref<Engine::Transform> target;

    // Opens a popup on the confirm layer under `transform`; the callback may be empty. Throws
    // std::out_of_range when the scene has no "ConfirmLayer".
    static ConfirmPanel* Show(Engine::Transform& transform, Answer callback);

    // args: the target transform (Ref<Transform>) and the answer (std::function<void(bool)>).
    void OnStart(const Engine::AnyArray& args) override;
    void Setup(Engine::Transform& transform, Answer callback);
    void OnClickOk(const Answer& callback);
    void OnClickCancel(const Answer& callback);

    // The popup's visible box, the child "content"; found on first use.
    Engine::RectTransform& content();

    static void DeclareFields(Engine::FieldList<ConfirmPanel>& f) {
        UIBase::DeclareFields(f);
        f.Add("btnOk", &ConfirmPanel::btnOk).Add("btnCancel", &ConfirmPanel::btnCancel);
    }

private:
    // Places the box under the target once; it does not follow the target afterwards.
    void FollowTarget();
    void SetupButton(const Answer& callback);
    // Answers and closes; the popup closes even when the answer throws.
    void AnswerAndClose(const Answer& callback, bool ok);

    Engine::Ref<Engine::RectTransform> _content;
};
