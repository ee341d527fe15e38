#pragma once
#include <string>
#include <vector>

#include "Script/Records/ChaProperty.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"

// Lists a property record's positive amounts, one "label  value" line each under its own object; nothing uses it.
class PropertyListView : public Engine::Component {
public:
    struct Line {
        std::string label;
        int value = 0;
    };

    // Lists the given record; nothing calls it.
    void SetProperty(const Battle::ChaProperty& property) { UpdateList(property); }
    void UpdateList(const Battle::ChaProperty& property);

    // The amounts above 0, in the record's order; sizes and the move kind are not amounts and stay out.
    static std::vector<Line> Lines(const Battle::ChaProperty& property);
    static std::string Format(const Line& line) { return line.label + "  " + std::to_string(line.value); }

    static void DeclareFields(Engine::FieldList<PropertyListView>&) {}
};
