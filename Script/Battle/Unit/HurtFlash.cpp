/*
 * Shows hits and low health on a fighter's sprite by changing a material held by this component.
 * The routines switch the hurt keyword and the glitter colour over real time. Both setters end in
 * ShowGlitter, which merges the two states into one flash, so a hit and a dying blink can show
 * together.
 */
#include "Script/Battle/Unit/HurtFlash.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Render/SpriteRenderer.h"
#include <glm/common.hpp>

ENGINE_REGISTER_TYPE_AS(Battle::HurtFlash, "HurtFlash")

namespace Battle {

const char* const HurtFlash::HurtKeyword = "_HURT_ON";
const char* const HurtFlash::ColorProperty = "_GlitterColor";

namespace {
constexpr float kBlinkSeconds = 0.1f;
const glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kDyingRed{0.3f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kFlashGrey{0.3f, 0.3f, 0.3f, 1.0f};
const glm::vec3 kHurtHighlight{0.45f, 0.45f, 0.45f};
} // namespace

// The renderer gets a copy of its own so one fighter's blink does not tint the others.
Engine::Material& HurtFlash::TakeMaterial() {
    // Made on first use and then kept, so it does not matter whether Start or a setter gets here
    // first.
    if (mat) return *mat;
    Engine::Ref<Engine::SpriteRenderer> renderer = GetComponent<Engine::SpriteRenderer>();
    // With no renderer a blank material still stands in, so callers get a valid reference.
    if (!renderer) {
        mat = std::make_shared<Engine::Material>();
        return *mat;
    }
    mat = renderer->material ? std::make_shared<Engine::Material>(*renderer->material)
                             : std::make_shared<Engine::Material>();
    renderer->material = mat;
    return *mat;
}

void HurtFlash::SetHurt(bool on) {
    hurtOn = on;
    if (on)
        TakeMaterial().EnableKeyword(HurtKeyword);
    else
        TakeMaterial().DisableKeyword(HurtKeyword);
    ShowGlitter();
}

void HurtFlash::SetGlitter(glm::vec4 color) {
    glitterColor = color;
    TakeMaterial().SetColor(ColorProperty, Engine::Color(color.r, color.g, color.b, color.a));
    ShowGlitter();
}

// The sprite renderer shows the glitter, plus a pale highlight while hurt, as its additive flash.
void HurtFlash::ShowGlitter() {
    // Dying red while hurt gives 0.3 + 0.45 = 0.75 red and 0.45 green and blue; the minimum caps
    // each channel at 1.
    const glm::vec3 added = glm::min(glm::vec3(glitterColor) + (hurtOn ? kHurtHighlight : glm::vec3(0.0f)), glm::vec3(1.0f));
    Engine::Material& material = TakeMaterial();
    material.SetFloat("_FlashAmount", added == glm::vec3(0.0f) ? 0.0f : 1.0f);
    material.SetColor("_FlashColor", Engine::Color(added.r, added.g, added.b, 1.0f));
}

void HurtFlash::OnHit(float duration) {
    // The earlier routine must stop first, or its end would clear the highlight in the middle of
    // the new hit.
    if (hit) StopCoroutine(hit);
    hit = StartCoroutine(HitRoutine(duration));
}

void HurtFlash::Dying() {
    if (dying) StopCoroutine(dying);
    dying = StartCoroutine(DyingRoutine());
}

void HurtFlash::StopDying() {
    if (!dying) return;
    StopCoroutine(dying);
    // The blink may have been stopped in its red half, so black is set here.
    SetGlitter(kBlack);
}

void HurtFlash::Flash() { StartCoroutine(FlashRoutine()); }

Engine::Routine HurtFlash::HitRoutine(float duration) {
    SetHurt(true);
    co_await Engine::WaitRealSeconds(duration);
    SetHurt(false);
}

Engine::Routine HurtFlash::DyingRoutine() {
    // Does not end by itself: red and black alternate, about 0.1 seconds each, until the coroutine
    // is stopped.
    for (;;) {
        SetGlitter(kDyingRed);
        co_await Engine::WaitRealSeconds(kBlinkSeconds);
        SetGlitter(kBlack);
        co_await Engine::WaitRealSeconds(kBlinkSeconds);
    }
}

Engine::Routine HurtFlash::FlashRoutine() {
    SetGlitter(kFlashGrey);
    co_await Engine::WaitRealSeconds(kBlinkSeconds);
    SetGlitter(kBlack);
}

} // namespace Battle
