#pragma once
#include <memory>
#include <string>

#include "Engine/Core/Routine.h"
#include "Engine/Resources/SceneManager.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Script/Data/CardInfo.h"
#include "Script/UI/CardView.h"
#include "Script/UI/UIBase.h"

namespace Manager {

// The loading screen, the only way scenes switch: it shows a random owned card while the next scene
// loads with activation held, counts a shown percentage up by one per frame and releases the scene at 100.
class Loading : public UIBase {
public:
    inline static const std::string TemplatePath = "Prefabs/UI/Loading";

    Engine::Ref<CardView> cardView;
    Engine::Ref<Engine::Text> progressValue;
    Engine::Ref<Engine::Text> cardName;
    Engine::Ref<Engine::Text> cardDesc;
    // The progress bar, a filled image showing the percentage; its material's float "_Progress"
    // keeps the complement, 1 (empty bar) down to 0.
    Engine::Ref<Engine::Image> spriteFill;
    std::shared_ptr<Engine::SceneLoadOperation> asyncOperation;

    // Pushes a new loading panel on the "TipLayer" with the scene's build index.
    static void LoadScene(int index);

    void OnStart(const Engine::AnyArray& args) override;
    // Loads the scene of that build index; nothing calls it.
    void Load(int index);
    Engine::Routine LoadAsync(int index);
    Data::CardInfoPtr RandomCard();
    void UpdateShowCard();
    void UpdateProgress(float value);

    static void DeclareFields(Engine::FieldList<Loading>& f) {
        UIBase::DeclareFields(f);
        f.Add("cardView", &Loading::cardView).Add("progressValue", &Loading::progressValue);
        f.Add("cardName", &Loading::cardName).Add("cardDesc", &Loading::cardDesc).Add("spriteFill", &Loading::spriteFill);
    }

protected:
    void Start() override { UpdateShowCard(); }

private:
    // Made once and handed out at every counted frame.
    Engine::RoutineDetail::WaitAwaiter waitUI = Engine::WaitEndOfFrame();
};

} // namespace Manager
