#pragma once
#include <map>
#include <string>

#include "Script/UI/UIBase.h"

namespace Manager {

// A named layer that panels are pushed on; layers register under their object names.
class UILayer : public UIBase {
public:
    // Shared by every scene for the life of the process.
    static std::map<std::string, Engine::Ref<UILayer>>& layers();

    // Throws std::out_of_range for a name no layer registered.
    static UILayer& GetUILayer(const std::string& name);
    static UILayer& GetTipLayer() { return GetUILayer("TipLayer"); }
    static UILayer& GetConfirmLayer() { return GetUILayer("ConfirmLayer"); }

    // A panel opened when the layer is created; empty for none.
    std::string dufaultUiName;

    static void DeclareFields(Engine::FieldList<UILayer>& f) {
        UIBase::DeclareFields(f);
        f.Add("dufaultUiName", &UILayer::dufaultUiName);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string _registeredName;
};

} // namespace Manager
