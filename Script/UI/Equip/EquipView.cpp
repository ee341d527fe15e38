/*
 * Draws an equipment item and keeps the drawing in step with its level. Setup hides the view for a
 * missing or null item; for a real one it finds the parts, draws them through UpdateView and
 * subscribes UpdateView to LevelChanged. The rank sprite comes later from LoadRank, which waits
 * for its resource.
 */
#include "Script/UI/Equip/EquipView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scheduler.h"
#include "Script/Core/ExtensionsResources.h"
#include "Script/Data/EquipConfig.h"

ENGINE_REGISTER_TYPE(EquipView)

namespace {

template <typename T>
Engine::Ref<T> Part(Engine::Transform& root, const char* path) {
    Engine::Transform* found = root.Find(path);
    return found ? found->GetGameObject().GetComponent<T>() : Engine::Ref<T>();
}

// The parameters are taken by value because the coroutine goes on after SetLevel has returned. A
// reference to the temporary path or to the view's field could dangle by then.
Engine::Routine LoadRank(Engine::Ref<EquipView> view, Engine::Ref<Engine::Image> image, std::string path) {
    auto loading = GameUtility::ExtensionsResources::LoadResourcesAsync<Engine::Sprite>(path);
    Engine::Ref<Engine::Sprite> sprite = co_await loading;
    if (view && image) image->sprite = sprite;
}

} // namespace

void EquipView::Setup(const Data::EquipDataPtr& item) {
    // A view moved to another item stops following the one it showed before.
    if (data != item) Unsubscribe();
    data = item;
    const bool shown = item && !item->IsNull();
    GetGameObject().SetActive(shown);
    if (!shown) return;
    // The parts are found before UpdateView, whose setters skip those that are null.
    SyncTransforms();
    UpdateView(*item);
    // Setup can run again for the same item, in which case the Unsubscribe above is skipped.
    // Removing first keeps a single subscription.
    item->LevelChanged.Remove(this, &EquipView::UpdateView);
    item->LevelChanged.Add(this, &EquipView::UpdateView);
}

void EquipView::SyncTransforms() {
    Engine::Transform& root = GetTransform();
    iconImg = Part<Engine::Image>(root, "icon");
    nameText = Part<Engine::Text>(root, "name/text");
    levelText = Part<Engine::Text>(root, "level/text");
    levelImg = Part<Engine::Image>(root, "level");
}

void EquipView::UpdateView(Data::EquipData& item) {
    // An item without a config entry shows its id as the name and has no icon.
    const Config::EquipCfg* cfg = item.cfg();
    SetName(cfg ? cfg->name : item.id);
    SetIcon(cfg ? cfg->icon : Engine::Ref<Engine::Sprite>());
    SetLevel(item);
}

void EquipView::SetLevel(const Data::EquipData& item) {
    if (levelText) levelText->text = item.GetLevelAndSlotText();
    // Level 3 loads "Icon/CardRank/3". Until the load completes, the image keeps the sprite it
    // had.
    Engine::Scheduler::StartFree(LoadRank(Engine::Ref<EquipView>(this), levelImg, RankPath(item.level)));
}

void EquipView::SetName(const std::string& name) {
    if (nameText) nameText->text = name;
}

void EquipView::SetIcon(const Engine::Ref<Engine::Sprite>& icon) {
    if (!iconImg) return;
    iconImg->sprite = icon;
    // Without a sprite there is no native size to take, so the image keeps its present size.
    if (icon) iconImg->SetNativeSize();
}

void EquipView::OnDisable() { Unsubscribe(); }

void EquipView::Unsubscribe() {
    if (data) data->LevelChanged.Remove(this, &EquipView::UpdateView);
}
