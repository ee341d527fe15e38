#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Any.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Core/World.h"
#include "Engine/Resources/Resources.h"

namespace Manager {

// Base of every panel: keeps its child panels as a stack, pausing the one below when a new one opens.
class UIBase : public Engine::Component {
public:
    // False for every panel; nothing reads it.
    bool isModal() const { return false; }
    UIBase* parent() const { return _parent.Get(); }
    const std::vector<Engine::Ref<UIBase>>& Children() const { return children; }

    // Opens panel T from the template as the new top child of this panel.
    template <typename T>
    T* PushUi(const std::string& uiPath, const Engine::AnyArray& args = {}) {
        T* ui = CreateUI<T>(uiPath);
        if (UIBase* top = current()) Pause(*top);
        Push(*ui, args);
        return ui;
    }
    // Replaces the top child by a new panel T; nothing below is resumed.
    template <typename T>
    T* ChangeUi(const std::string& uiPath, const Engine::AnyArray& args = {}) {
        if (UIBase* top = current()) Pop(*top, {});
        T* ui = CreateUI<T>(uiPath);
        Push(*ui, args);
        return ui;
    }
    // Closes this panel and resumes the one below it.
    void Back();
    void Close() { Back(); }
    // Stops every child, newest first; nothing calls it.
    void PopToRoot();

    virtual void OnCreate() {}
    virtual void OnStart(const Engine::AnyArray& args) { (void)args; }
    virtual void OnResume() {}
    virtual void OnStop() {}
    virtual void OnPause() {}

    static void DeclareFields(Engine::FieldList<UIBase>&) {}

protected:
    Engine::GameObject& view() const { return GetGameObject(); }
    // The most recently pushed child; null when there is none or it was destroyed.
    UIBase* current() const { return children.empty() ? nullptr : children.back().Get(); }

    template <typename T>
    T* CreateUI(const std::string& uipath) {
        T* ui = _CreateUI<T>(uipath, GetTransform());
        ui->OnCreate();
        return ui;
    }
    template <typename T>
    static T* _CreateUI(const std::string& uiPath, Engine::Transform& parent) {
        Engine::Ref<Engine::GameObject> original = Engine::Resources::Load<Engine::GameObject>(uiPath);
        if (!original) throw std::runtime_error("no panel template at \"" + uiPath + "\"");
        Engine::Ref<Engine::GameObject> copy = Engine::Instantiate(*original, &parent, false);
        Engine::Ref<T> ui = copy ? copy->GetComponent<T>() : Engine::Ref<T>();
        if (!ui) {
            if (copy) Engine::Destroy(copy);
            throw std::runtime_error("panel template \"" + uiPath + "\" has no " + Engine::TypeNameOf(typeid(T)));
        }
        return ui.Get();
    }

    void Push(UIBase& ui, const Engine::AnyArray& args);
    void Pop(UIBase& ui, const Engine::AnyArray& args = {});
    void Stop(UIBase& ui);
    void Pause(UIBase& child);
    void Resume(UIBase& child);
    // A start outside the stack and a parent setter; nothing calls these three.
    void _Start(const Engine::AnyArray& args);
    void _OnStart(const Engine::AnyArray&) {}
    void setParent(UIBase* parent) { _parent = Engine::Ref<UIBase>(parent); }

    std::vector<Engine::Ref<UIBase>> children;

private:
    Engine::Ref<UIBase> _parent;
};

} // namespace Manager
