#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Script/UI/Common/ISelectAble.h"
#include "Script/UI/Common/SelectAble.h"

// Base of a list that keeps at most one of its cells selected. The list adds OnItemSelect to each
// cell's OnSelected (removing it first, so a refilled cell holds it once).
template <typename T>
class SelectorList : public Engine::Component, public ISelectAble<T> {
public:
    // The cell selected last through this list, or none.
    Engine::Ref<SelectAble<T>> lastSelected;

    // Selects the clicked cell and deselects the previous one; the selected cell clicked again
    // is deselected and the list is left with none.
    void OnItemSelect(T* view) override {
        SelectAble<T>* cell = view;
        if (SelectAble<T>* last = lastSelected.Get()) {
            if (last == cell) {
                last->Toggle();
                lastSelected = nullptr;
                return;
            }
            last->Select(false);
        }
        lastSelected = Engine::Ref<SelectAble<T>>(cell);
        if (cell) cell->Select(true);
    }

    static void DeclareFields(Engine::FieldList<SelectorList>&) {}
};
