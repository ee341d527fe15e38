#pragma once
#include "Script/Battle/ChaState.h"
#include "Script/Battle/Core/ObjectRef.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

// A display widget showing a fighter's health, stance or power, read from the fighter every frame.
class PlayerStateListener : public Engine::Component {
public:
    Battle::ObjectRef playerObject;
    // Set on a health widget.
    Engine::Ref<Engine::RectTransform> hpNode;
    // Set on a power widget; its children are the pips.
    Engine::Ref<Engine::RectTransform> powerNode;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Battle::ChaState> playerState;
    // The template's fill, else the child "fill".
    Engine::Ref<Engine::Image> fill;
    // The creeping part of the power fill.
    float delta = 0.0f;
    float lastPower = 0.0f;

    static void DeclareFields(Engine::FieldList<PlayerStateListener>& f) {
        f.Add("playerObject", &PlayerStateListener::playerObject).Add("hpNode", &PlayerStateListener::hpNode);
        f.Add("powerNode", &PlayerStateListener::powerNode).Add("text", &PlayerStateListener::text);
        f.Add("fill", &PlayerStateListener::fill);
    }

protected:
    void Update() override;

private:
    void Refresh(float frameTime);
    bool FindFighter();
    Engine::Image* Fill();
    void ShowHealth(const Battle::ChaState& fighter);
    void ShowPower(const Battle::ChaState& fighter, float frameTime);

    bool _reportedMissingFill = false;
};
