/*
 * Fills a list in one pass over the wanted indexes. An index takes the child already at that
 * position or, past the last child, a new cell from NewCell, and the callback fills it once it is
 * active and in the list. Children beyond the count are only switched off, so a later, longer fill
 * finds and reuses them.
 */
#include "Script/UI/ListUIHelper.h"

#include <stdexcept>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"

namespace Manager {
namespace {

// Any script or widget counts; the object's own (rect) transform does not.
bool HasBehaviour(const Engine::GameObject& object) {
    for (const auto& component : object.Components())
        if (!dynamic_cast<const Engine::Transform*>(component.get())) return true;
    return false;
}

Engine::Ref<Engine::GameObject> NewCell(Engine::Transform& templateCell, Engine::Ref<Engine::GameObject>& firstCopy,
                                        bool isTempChild) {
    // The caller keeps firstCopy for the whole pass. With isTempChild the first new cell is stored
    // there and filled before the next is made, so later cells start from its filled state.
    if (!isTempChild || !firstCopy) {
        firstCopy = Engine::Instantiate(templateCell.GetGameObject());
        return firstCopy;
    }
    Engine::Ref<Engine::GameObject> cell = Engine::Instantiate(*firstCopy);
    // Parts with behaviour come back on; plain parts keep what the first copy's fill left.
    for (Engine::Transform* child : cell->GetTransform().Children())
        if (HasBehaviour(child->GetGameObject())) child->GetGameObject().SetActive(true);
    return cell;
}

} // namespace

void ListUIHelper::CreateListView(Engine::Transform& list, Engine::Transform& templateCell, int count,
                                  const ListItemInitCallback& creator, bool isTempChild) {
    if (count < 0) throw std::invalid_argument("CreateListView count " + std::to_string(count));
    Engine::Ref<Engine::GameObject> firstCopy;
    for (int i = 0; i < count; ++i) {
        Engine::Ref<Engine::GameObject> cell;
        // ChildCount grows as cells are appended, so new cell i lands at child i. With 2 children
        // and a count of 4, cells 0 and 1 are reused and 2 and 3 are made.
        if (i < list.ChildCount()) {
            cell = Engine::Ref<Engine::GameObject>(&list.GetChild(i)->GetGameObject());
            cell->SetActive(true);
        } else {
            cell = NewCell(templateCell, firstCopy, isTempChild);
            cell->SetActive(true);
            cell->GetTransform().SetParent(&list, false);
        }
        if (creator && cell) creator(cell->GetTransform(), i);
    }
    for (int i = count; i < list.ChildCount(); ++i) list.GetChild(i)->GetGameObject().SetActive(false);
}

} // namespace Manager
