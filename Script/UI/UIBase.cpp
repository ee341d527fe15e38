#include "Script/UI/UIBase.h"
#include "Engine/Core/Reflection.h"

#include "Engine/Core/Log.h"

namespace Manager {

void UIBase::Push(UIBase& ui, const Engine::AnyArray& args) {
    ui._parent = Engine::Ref<UIBase>(this);
    children.emplace_back(&ui);
    // Active before OnStart: the loading panel starts a routine on itself there.
    ui.GetGameObject().SetActive(true);
    ui.OnStart(args);
}

void UIBase::Pop(UIBase& ui, const Engine::AnyArray&) {
    if (children.empty() || children.back() != Engine::Ref<UIBase>(&ui)) {
        Engine::Log::Error("弹出的UI 不是当前UI");
        return;
    }
    children.pop_back();
    Stop(ui);
}

void UIBase::Stop(UIBase& ui) {
    if (ui.IsAlive()) Engine::Destroy(&ui.GetGameObject());
    ui._parent.Reset();
    ui.OnStop();
}

void UIBase::Pause(UIBase& child) {
    child.GetGameObject().SetActive(false);
    child.OnPause();
}

void UIBase::Resume(UIBase& child) {
    child.GetGameObject().SetActive(true);
    child.OnResume();
}

void UIBase::_Start(const Engine::AnyArray& args) {
    GetGameObject().SetActive(true);
    OnStart(args);
}

void UIBase::Back() {
    UIBase* owner = _parent.Get();
    if (!owner) {
        Stop(*this);
        return;
    }
    owner->Pop(*this);
    if (UIBase* below = owner->current()) owner->Resume(*below);
}

void UIBase::PopToRoot() {
    while (!children.empty()) {
        // A child destroyed this frame still gets its stop hook; one already released has none to run.
        UIBase* top = children.back().GetUnreleased();
        if (!top) {
            children.pop_back();
            continue;
        }
        Pop(*top);
    }
}

} // namespace Manager

ENGINE_REGISTER_TYPE_AS(Manager::UIBase, "UIBase")
