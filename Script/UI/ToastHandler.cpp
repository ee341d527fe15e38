/*
 * Shows one message on a background sized to its text, fades both, then destroys the object.
 * InitToast sizes the background and starts the fade, so it has to run before Move, which takes
 * its slot height from that background. Fade and slide are separate tweens that run side by side.
 */
#include "Script/UI/ToastHandler.h"
#include "Engine/Core/Reflection.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/UI/RectTransform.h"

namespace Manager {
namespace {

Engine::RectTransform* RectOf(const Engine::Component* component) {
    return component ? dynamic_cast<Engine::RectTransform*>(&component->GetTransform()) : nullptr;
}

void FadeAlpha(Engine::Graphic* graphic, std::function<void()> done) {
    Engine::Tween tween = Engine::TweenManager::To<float>(
        graphic, [graphic] { return graphic->color.a; }, [graphic](float a) { graphic->color.a = a; }, 0.0f, 2.0f);
    if (done) tween.OnComplete(std::move(done));
}

} // namespace

// Counts by lead byte: one to three bytes give one unit, four give two, the surrogate pair of
// UTF-16. "A存" is 1 + 3 bytes and gives 2. Expects well-formed UTF-8.
int ToastHandler::Utf16Length(const std::string& text) {
    int units = 0;
    for (size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        int bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        units += bytes == 4 ? 2 : 1;
        i += size_t(bytes);
    }
    return units;
}

void ToastHandler::InitToast(const std::string& str, std::function<void()> callback) {
    text->text = str;
    Engine::RectTransform* background = RectOf(image.Get());
    Engine::RectTransform* label = RectOf(text.Get());
    if (background) {
        float height = label ? label->SizeDelta().y : 0.0f;
        // Each unit gets one font size of width, plus 50 of padding: 6 units at size 30 make 230.
        background->SetSizeDelta({float(Utf16Length(str) * text->fontSize + 50), height + 50});
    }
    FadeOut(std::move(callback));
}

void ToastHandler::FadeOut(std::function<void()> callback) {
    Engine::Ref<ToastHandler> self(this);
    // Only the background's tween carries the completion, so the callback runs once, and before
    // Destroy.
    FadeAlpha(image.Get(), [self, callback] {
        if (callback) callback();
        if (self) Engine::Destroy(&self->GetGameObject());
    });
    FadeAlpha(text.Get(), nullptr);
}

void ToastHandler::Move(float speed, int targetPos) {
    Engine::RectTransform* background = RectOf(image.Get());
    // An absolute height, not a step: with a background 90 high, position 2 means y = 180 wherever
    // the toast is now.
    float target = (background ? background->SizeDelta().y : 0.0f) * float(targetPos);
    Engine::Transform* transform = &GetTransform();
    Engine::TweenManager::To<float>(
        this, [transform] { return transform->LocalPosition().y; },
        [transform](float y) {
            glm::vec3 position = transform->LocalPosition();
            position.y = y;
            transform->SetLocalPosition(position);
        },
        target, speed);
}

} // namespace Manager

ENGINE_REGISTER_TYPE_AS(Manager::ToastHandler, "ToastHandler")
