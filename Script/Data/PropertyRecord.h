#pragma once
#include "Script/Records/ChaProperty.h"
#include "Engine/Core/Reflection.h"

namespace Config {

// A fighter property record as config assets store it: the battle's ChaProperty with its field list.
struct PropertyRecord : Battle::ChaProperty {
    PropertyRecord() = default;
    PropertyRecord(const Battle::ChaProperty& property) : Battle::ChaProperty(property) {}

    static void DeclareFields(Engine::FieldList<PropertyRecord>& f) {
        f.Add("hp", &PropertyRecord::hp)
            .Add("attack", &PropertyRecord::attack)
            .Add("moveSpeed", &PropertyRecord::moveSpeed)
            .Add("actionSpeed", &PropertyRecord::actionSpeed)
            .Add("power", &PropertyRecord::power)
            .Add("bodyRadius", &PropertyRecord::bodyRadius)
            .Add("hitRadius", &PropertyRecord::hitRadius)
            .Add("moveType", &PropertyRecord::moveType);
    }
};

// A pair of whole numbers saved as {x, y}.
struct Vector2Int {
    int x = 0;
    int y = 0;
    static void DeclareFields(Engine::FieldList<Vector2Int>& f) { f.Add("x", &Vector2Int::x).Add("y", &Vector2Int::y); }
};

} // namespace Config
