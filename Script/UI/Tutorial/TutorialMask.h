#pragma once
#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/UI/EventHandlers.h"
#include "Script/Data/MiscConfigs.h"

// The tutorial's click catcher over the step's target: a click reports the step to its callback.
class TutorialMask : public Engine::Component, public Engine::IPointerClickHandler {
public:
    using Callback = std::function<void(Config::TutorialInfo*)>;

    Engine::Ref<Config::TutorialInfo> info;
    Callback callback;

    void SetInfo(Config::TutorialInfo* step, Callback onClick);
    void OnPointerClick(Engine::PointerEventData& data) override;

    static void DeclareFields(Engine::FieldList<TutorialMask>&) {}

private:
    void OnClickMask(const Callback& onClick);
};
