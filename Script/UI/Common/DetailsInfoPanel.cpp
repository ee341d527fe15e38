/*
 * Fills a glossary popup as it opens. The first child of the list serves as the cell template, and
 * a list helper gets it together with the entry count and a callback that writes one entry into
 * one cell.
 */
#include "Script/UI/Common/DetailsInfoPanel.h"

#include <stdexcept>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Script/UI/ListUIHelper.h"
#include "Script/UI/UILayer.h"

ENGINE_REGISTER_TYPE(DetailsInfoPanel)

namespace {
template <typename T>
T& CellPart(Engine::Transform& cell, const char* name) {
    Engine::Transform* node = cell.Find(name);
    T* part = node ? node->GetGameObject().GetComponent<T>().Get() : nullptr;
    if (!part) throw std::runtime_error(std::string("DetailsInfoPanel: the cell has no ") + name);
    return *part;
}
} // namespace

DetailsInfoPanel* DetailsInfoPanel::Show() { return Manager::UILayer::GetTipLayer().PushUi<DetailsInfoPanel>(Template, {}); }

void DetailsInfoPanel::OnStart(const Engine::AnyArray&) {
    // Must come before GetChild(0) below, which needs at least one child.
    if (!buffParent || buffParent->ChildCount() == 0) throw std::runtime_error("DetailsInfoPanel: the list has no cell template");
    const std::vector<Config::BuffInfo>& entries = cfg->list;
    Manager::ListUIHelper::CreateListView(
        *buffParent, *buffParent->GetChild(0), int(entries.size()),
        [&entries](Engine::Transform& cell, int index) {
            const Config::BuffInfo& entry = entries[std::size_t(index)];
            CellPart<Engine::Image>(cell, "icon").sprite = entry.icon;
            CellPart<Engine::Text>(cell, "desc").text = entry.id + "：" + entry.desc;
        },
        true);
}
