/*
 * Builds the currency bar at start, giving the cell at each index the currency at the same index.
 */
#include "Script/UI/MainMenu/MoneyListUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Script/UI/ListUIHelper.h"
#include "Script/UI/MainMenu/MoneyUI.h"

ENGINE_REGISTER_TYPE_AS(Manager::MoneyListUI, "MoneyListUI")

namespace Manager {

void MoneyListUI::SetupList() {
    Engine::Transform& bar = GetTransform();
    if (!listAsset || bar.ChildCount() == 0) {
        Engine::Log::Error("MoneyListUI on '" + GetGameObject().Name() + "' needs a currency list and a cell template");
        return;
    }
    // Child 0 is both the template and the first cell. With one child and three currencies, child
    // 0 is filled first, cell 1 is copied from it and cell 2 from cell 1.
    ListUIHelper::CreateListView(bar, *bar.GetChild(0), int(listAsset->list.size()),
                                 [this](Engine::Transform& node, int index) { ItemCallback(node, index); }, true);
}

void MoneyListUI::ItemCallback(Engine::Transform& node, int index) {
    if (Engine::Ref<MoneyUI> cell = node.GetGameObject().GetComponent<MoneyUI>()) cell->Setup(listAsset->list[index]);
}

} // namespace Manager
