#include "Script/UI/Loading/Loading.h"
#include "Engine/Core/Reflection.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Render/Material.h"
#include "Script/Core/GameState.h"
#include "Script/Data/ConfigManager.h"
#include "Script/Data/DataManager.h"
#include "Script/UI/UILayer.h"

namespace Manager {

void Loading::LoadScene(int index) { UILayer::GetTipLayer().PushUi<Loading>(TemplatePath, {index}); }

void Loading::OnStart(const Engine::AnyArray& args) { Load(args.at(0).Get<int>()); }

void Loading::Load(int index) { Engine::Scheduler::StartOwned(this, LoadAsync(index)); }

Engine::Routine Loading::LoadAsync(int index) {
    float shown = 0, target = 0;
    asyncOperation = Engine::SceneManager::LoadSceneAsync(index);
    asyncOperation->allowSceneActivation = false;
    // Named so no temporary of it lives inside a co_await (g++ 12 would destroy it twice).
    auto nextFrame = Engine::WaitNextFrame();
    while (asyncOperation->progress() < 0.9f) {
        target = asyncOperation->progress() * 100;
        while (shown < target) {
            shown += 1;
            UpdateProgress(shown);
            co_await waitUI;
        }
        // Caught up with a load that has not moved: give the frame back instead of spinning.
        if (asyncOperation->progress() < 0.9f) co_await nextFrame;
    }
    target = 100;
    while (shown < target) {
        shown += 1;
        UpdateProgress(shown);
        co_await waitUI;
    }
    asyncOperation->allowSceneActivation = true;
}

Data::CardInfoPtr Loading::RandomCard() {
    Data::CardLibAsset* library = DataManager::CardLib();
    if (!library || library->cardList.empty()) return nullptr;
    int count = int(library->cardList.size());
    return library->cardList[size_t(GameUtility::GameState::random().Next(count))];
}

void Loading::UpdateShowCard() {
    Data::CardInfoPtr card = RandomCard();
    if (!card) return;
    Config::SkillAsset* skill = ConfigManager::Get<Config::SkillAsset>(card->id, ConfigManager::SKILL);
    // A card without a skill config leaves the template's face and labels as they are.
    if (!skill) {
        Engine::Log::Warning("loading screen: card " + card->id + " has no skill config");
        return;
    }
    if (cardView) cardView->Setup(card);
    if (cardDesc) cardDesc->text = skill->FormatDesc(1);
    if (cardName) cardName->text = card->id;
}

void Loading::UpdateProgress(float value) {
    value = std::clamp(value, 0.0f, 100.0f);
    if (spriteFill) {
        if (!spriteFill->material) spriteFill->material = std::make_shared<Engine::Material>();
        spriteFill->material->SetFloat("_Progress", 1 - value / 100);
        // The renderer does not read the material's progress: the drawn bar is the image's fill.
        spriteFill->fillAmount = value / 100;
    }
    if (progressValue) progressValue->text = "加载中" + Config::SkillAsset::ShortFloat(value) + "%...";
}

} // namespace Manager

ENGINE_REGISTER_TYPE_AS(Manager::Loading, "Loading")
