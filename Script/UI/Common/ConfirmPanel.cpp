#include "Script/UI/Common/ConfirmPanel.h"

#include <stdexcept>

#include "Script/UI/UILayer.h"

ENGINE_REGISTER_TYPE(ConfirmPanel)

namespace {
const char* const kTemplate = "Prefabs/UI/confirm-panel";
// The box's centre sits this many box heights below the target.
constexpr float kDrop = 0.45f;
} // namespace

ConfirmPanel* ConfirmPanel::Show(Engine::Transform& transform, Answer callback) {
    return Manager::UILayer::GetConfirmLayer().PushUi<ConfirmPanel>(
        kTemplate, {Engine::Ref<Engine::Transform>(&transform), std::move(callback)});
}

void ConfirmPanel::OnStart(const Engine::AnyArray& args) {
    try {
        const Engine::Ref<Engine::Transform>& at = args.at(0).Get<Engine::Ref<Engine::Transform>>();
        Answer callback = args.at(1).IsNull() ? Answer() : args.at(1).Get<Answer>();
        if (!at) throw std::runtime_error("ConfirmPanel: the target is gone");
        Setup(*at, std::move(callback));
    } catch (...) {
        // A popup that cannot be answered must not stay over the screen blocking every press.
        Back();
        throw;
    }
}

void ConfirmPanel::Setup(Engine::Transform& transform, Answer callback) {
    target = Engine::Ref<Engine::Transform>(&transform);
    FollowTarget();
    SetupButton(callback);
}

Engine::RectTransform& ConfirmPanel::content() {
    if (!_content) {
        Engine::Transform* found = GetTransform().Find("content");
        _content = Engine::Ref<Engine::RectTransform>(found ? dynamic_cast<Engine::RectTransform*>(found) : nullptr);
        if (!_content) throw std::runtime_error("ConfirmPanel: the template has no rectangle \"content\"");
    }
    return *_content;
}

void ConfirmPanel::FollowTarget() {
    if (!dynamic_cast<Engine::RectTransform*>(target.Get()))
        throw std::runtime_error("ConfirmPanel: the target '" + target->GetGameObject().Name() + "' is not a rectangle");
    Engine::RectTransform& box = content();
    const glm::vec3 at = target->Position();
    // Canvas units to world units: the scale the box is drawn at (0.01 on a world canvas of 100
    // units a metre, the screen's scale factor on an overlay canvas).
    const Engine::Transform* parent = box.Parent();
    const float unitsToWorld = parent ? parent->LossyScale().y : 1.0f;
    box.SetPosition({at.x, at.y - box.SizeDelta().y * kDrop * unitsToWorld, at.z});
}

void ConfirmPanel::SetupButton(const Answer& callback) {
    btnOk->onClick.Clear();
    btnCancel->onClick.Clear();
    btnOk->onClick.Add([this, callback] { OnClickOk(callback); });
    btnCancel->onClick.Add([this, callback] { OnClickCancel(callback); });
}

void ConfirmPanel::OnClickOk(const Answer& callback) { AnswerAndClose(callback, true); }

void ConfirmPanel::OnClickCancel(const Answer& callback) { AnswerAndClose(callback, false); }

void ConfirmPanel::AnswerAndClose(const Answer& callback, bool ok) {
    try {
        if (callback) callback(ok);
    } catch (...) {
        Back();
        throw;
    }
    Back();
}
