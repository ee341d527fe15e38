/*
 * Fills a card face from a card record: the name, the power cost and three sprites whose paths are
 * built from the card. Setup and SetupAsync share Prepare, which looks up the skill, binds the
 * child parts and writes the name; they differ in whether the sprites load on the spot or in
 * routines that finish later. A part missing from the prefab is skipped.
 */
#include "Script/UI/CardView.h"
#include "Engine/Core/Reflection.h"

#include <stdexcept>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Resources/Resources.h"
#include "Script/Core/ExtensionsResources.h"
#include "Script/Data/SkillAsset.h"

namespace Manager {
namespace {

template <typename T>
Engine::Ref<T> Part(Engine::Transform& root, const char* path) {
    Engine::Transform* found = root.Find(path);
    return found ? found->GetGameObject().GetComponent<T>() : Engine::Ref<T>();
}

void SetSprite(const Engine::Ref<Engine::Image>& image, const std::string& path) {
    if (image) image->sprite = Engine::Resources::Load<Engine::Sprite>(path);
}

// Sets the sprite when it arrives, unless the view is gone by then.
Engine::Routine LoadSprite(Engine::Ref<CardView> view, Engine::Ref<Engine::Image> image, std::string path) {
    // The parameters are taken by value because the routine can outlast SetupAsync, whose
    // temporaries a reference would leave dangling.
    auto loading = GameUtility::ExtensionsResources::LoadResourcesAsync<Engine::Sprite>(path);
    Engine::Ref<Engine::Sprite> sprite = co_await loading;
    if (view && image) image->sprite = sprite;
}

} // namespace

std::string CardView::IconPath(const Data::CardInfo& card) { return "Icon/Card/" + card.id; }

std::string CardView::TypePath(const Data::CardInfo& card) {
    Config::SkillAsset* skill = card.skill();
    // Prepare throws for a card without a skill, so the empty type name can arise only when this
    // is called directly.
    return std::string("Icon/CardType/") + (skill ? Config::SkillTypeName(skill->type) : "");
}

std::string CardView::RankPath(const Data::CardInfo& card) { return "Icon/CardRank/" + std::to_string(card.level); }

// Dereferences the card at once, so callers must rule out null first. When the skill is missing,
// cardInfo and the object's name have already changed before the throw.
int CardView::Prepare(const Data::CardInfoPtr& card) {
    cardInfo = card;
    GetGameObject().SetName(card->id);
    Config::SkillAsset* skill = card->skill();
    if (!skill) throw std::runtime_error("card " + card->id + " has no skill config");
    int power = skill->GetCost(card->level);
    // Must come before SetName here and SetPower in the callers, which write to the parts bound by
    // this call.
    SyncTransforms();
    SetName(card);
    return power;
}

void CardView::Setup(const Data::CardInfoPtr& card) {
    if (!card || card->IsNull()) return;
    int power = Prepare(card);
    SetSprite(iconImg, IconPath(*card));
    SetSprite(typeImg, TypePath(*card));
    SetSprite(levelImg, RankPath(*card));
    SetPower(power);
}

void CardView::SetupAsync(const Data::CardInfoPtr& card) {
    if (!card || card->IsNull()) return;
    int power = Prepare(card);
    Engine::Ref<CardView> self(this);
    Engine::Scheduler::StartFree(LoadSprite(self, iconImg, IconPath(*card)));
    Engine::Scheduler::StartFree(LoadSprite(self, typeImg, TypePath(*card)));
    Engine::Scheduler::StartFree(LoadSprite(self, levelImg, RankPath(*card)));
    SetPower(power);
}

// Looks up each part by its path under this view. A part that is not found becomes an empty Ref,
// which the setters test before use.
void CardView::SyncTransforms() {
    Engine::Transform& root = GetTransform();
    iconImg = Part<Engine::Image>(root, "icon");
    typeImg = Part<Engine::Image>(root, "type");
    levelImg = Part<Engine::Image>(root, "level");
    nameText = Part<Engine::Text>(root, "name");
    powerText = Part<Engine::Text>(root, "power/text");
}

void CardView::SetName(const Data::CardInfoPtr& card) {
    if (!card || card->IsNull()) return;
    // SetName may be called before any set-up, so it binds the parts itself when the name is still
    // missing.
    if (!nameText) SyncTransforms();
    if (nameText) nameText->text = card->id;
}

void CardView::SetPower(int power) {
    if (powerText) powerText->text = std::to_string(power);
}

} // namespace Manager

ENGINE_REGISTER_TYPE_AS(Manager::CardView, "CardView")
