#pragma once
#include <memory>
#include <vector>

namespace GameUtility {

// A state of the small stack machine; nothing uses it.
class FSMState {
public:
    virtual ~FSMState() = default;
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnUpdate() {}
};

// A stack of states: the top one is current and gets the updates; nothing uses it.
template <typename T>
class FSMachine {
public:
    std::vector<std::shared_ptr<T>> StateStack;

    T* CurrentState() const { return StateStack.empty() ? nullptr : StateStack.back().get(); }
    void Update() {
        if (T* top = CurrentState()) top->OnUpdate();
    }
    void Push(std::shared_ptr<T> pushedState) {
        if (T* top = CurrentState()) top->OnExit();
        StateStack.push_back(std::move(pushedState));
        StateStack.back()->OnEnter();
    }
    void Pop() {
        if (StateStack.empty()) return;
        StateStack.back()->OnExit();
        StateStack.pop_back();
        if (T* top = CurrentState()) top->OnEnter();
    }
    void ClearStateWithoutTop() {
        if (StateStack.size() > 1) StateStack.erase(StateStack.begin(), StateStack.end() - 1);
    }
};

} // namespace GameUtility
