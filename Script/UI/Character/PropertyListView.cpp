/*
 * Turns a property record into text lines, leaving out amounts of 0 or less, and refills its own
 * children with them. The first child is the template for the cells, so an object without children
 * is activated but stays empty.
 */
#include "Script/UI/Character/PropertyListView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Script/UI/ListUIHelper.h"

ENGINE_REGISTER_TYPE(PropertyListView)

std::vector<PropertyListView::Line> PropertyListView::Lines(const Battle::ChaProperty& p) {
    // With hp 100, power 5 and the rest 0, only the lines for 气血 and 能量 remain.
    const Line all[] = {{"气血", p.hp}, {"攻击", p.attack}, {"移速", p.moveSpeed}, {"行动", p.actionSpeed}, {"能量", p.power}};
    std::vector<Line> lines;
    for (const Line& line : all)
        if (line.value > 0) lines.push_back(line);
    return lines;
}

void PropertyListView::UpdateList(const Battle::ChaProperty& property) {
    GetGameObject().SetActive(true);
    Engine::Transform& list = GetTransform();
    if (list.ChildCount() == 0) return;
    const std::vector<Line> lines = Lines(property);
    Manager::ListUIHelper::CreateListView(list, *list.GetChild(0), int(lines.size()), [&](Engine::Transform& cell, int i) {
        if (Engine::Ref<Engine::Text> text = cell.GetGameObject().GetComponent<Engine::Text>()) text->text = Format(lines[size_t(i)]);
    }, true);
}
