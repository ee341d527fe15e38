#pragma once
#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Manager {

// One toast: a message on a background that fades out by itself.
class ToastHandler : public Engine::Component {
public:
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Text> text;

    // Shows the message, sizes the background to it and starts the fade; `callback` runs when it ends.
    void InitToast(const std::string& str, std::function<void()> callback);
    // The fade keeps at least ReadableAlpha (the share at which the text still contrasts 4.5:1 with
    // any board) for its first ReadableSeconds, then drops quickly.
    static constexpr float ReadableAlpha = 0.8f;
    static constexpr float ReadableSeconds = 1.5f;
    // Fades background and text over 2 s, then runs `callback` and destroys the toast.
    void FadeOut(std::function<void()> callback);
    // Slides to the height of `targetPos` backgrounds over `speed` seconds.
    void Move(float speed, int targetPos);

    static int Utf16Length(const std::string& text);

    static void DeclareFields(Engine::FieldList<ToastHandler>& f) { f.Add("image", &ToastHandler::image).Add("text", &ToastHandler::text); }
};

} // namespace Manager
