/*
 * Supplies the small assets and components that the resource tests save, load and copy. A type's
 * DeclareFields lists the members that reflection reads and writes, and the order of the calls is
 * the order in the saved text. Member initialisers matter as well, because a key absent from the
 * JSON leaves the value as it was. Between them the types cover plain values, lists, nested
 * structs, enums, inheritance and references.
 */
#pragma once
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Resources/Asset.h"

#include <string>
#include <vector>

namespace EngineTest {

enum class SkillKind { Melee = 0, Ranged = 1, Magic = 2 };

struct TestSkill : Engine::Asset {
    int cost = 0;
    float time = 0.0f;
    std::string title;
    std::vector<int> levels;
    SkillKind kind = SkillKind::Melee;
    // A reference to another asset of the same type, which lets one skill file point at another.
    Engine::Ref<TestSkill> combo;

    static void DeclareFields(Engine::FieldList<TestSkill>& f) {
        f.Add("cost", &TestSkill::cost)
            .Add("time", &TestSkill::time)
            .Add("title", &TestSkill::title)
            .Add("levels", &TestSkill::levels)
            .Add("kind", &TestSkill::kind)
            .Add("combo", &TestSkill::combo);
    }
};

struct ValueAsset : Engine::Asset {
    int _value = 0;
    static void DeclareFields(Engine::FieldList<ValueAsset>& f) { f.Add("_value", &ValueAsset::_value); }
};

struct CappedAsset : ValueAsset {
    int maxHp = 100;
    static void DeclareFields(Engine::FieldList<CappedAsset>& f) {
        // Calling the base first puts _value ahead of maxHp. Without this call the inherited field
        // would be neither saved nor loaded.
        ValueAsset::DeclareFields(f);
        f.Add("maxHp", &CappedAsset::maxHp);
    }
};

struct CardInfo {
    std::string id;
    // Not zero, so a list element read without a level can be told from one that was merely
    // zeroed.
    int level = 1;
    static void DeclareFields(Engine::FieldList<CardInfo>& f) { f.Add("id", &CardInfo::id).Add("level", &CardInfo::level); }
};

struct DeckAsset : Engine::Asset {
    bool EditMode = false;
    std::vector<CardInfo> cardList;
    glm::vec3 offset{0.0f};
    Engine::Color tint;
    std::vector<std::string> tags;
    static void DeclareFields(Engine::FieldList<DeckAsset>& f) {
        f.Add("EditMode", &DeckAsset::EditMode)
            .Add("cardList", &DeckAsset::cardList)
            .Add("offset", &DeckAsset::offset)
            .Add("tint", &DeckAsset::tint)
            .Add("tags", &DeckAsset::tags);
    }
};

struct TestMarker : Engine::Component {};

// A transform subclass with its own field, as interface objects carry.
struct TestRectTransform : Engine::Transform {
    glm::vec2 size{0.0f};
    static void DeclareFields(Engine::FieldList<TestRectTransform>& f) {
        // Keeps the fields of the base transform in the list next to size.
        Engine::Transform::DeclareFields(f);
        f.Add("size", &TestRectTransform::size);
    }
};

// References inside and outside its tree, plus a field left undeclared on purpose.
struct TestUnitView : Engine::Component {
    int hits = 0;
    // -1 means Awake has not run, which a default of 0 could not show apart from zero hits.
    int hitsSeenInAwake = -1;
    bool started = false;
    int undeclared = 0;
    Engine::Ref<Engine::GameObject> body;
    Engine::Ref<Engine::Transform> bar;
    Engine::Ref<TestMarker> marker;
    Engine::Ref<Engine::GameObject> outside;
    Engine::Ref<TestSkill> skill;

    // The members recording Awake and Start are left out too, since they describe what happened to
    // one instance and are not content.
    static void DeclareFields(Engine::FieldList<TestUnitView>& f) {
        f.Add("hits", &TestUnitView::hits)
            .Add("body", &TestUnitView::body)
            .Add("bar", &TestUnitView::bar)
            .Add("marker", &TestUnitView::marker)
            .Add("outside", &TestUnitView::outside)
            .Add("skill", &TestUnitView::skill);
    }

protected:
    // Copies hits at this moment, so a test can tell whether loading had filled the field before
    // Awake ran.
    void Awake() override { hitsSeenInAwake = hits; }
    void Start() override { started = true; }
};

} // namespace EngineTest
