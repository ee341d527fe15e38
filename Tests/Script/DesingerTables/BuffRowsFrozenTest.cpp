/*
 * Compares the live buff table with a recorded text file, one line per row. RowText prints a row
 * through the smaller text helpers, FrozenRows reads the recorded lines, and the test pairs the
 * two by key, then compares the whole line and the order. Because the comparison is on text, any
 * change to a helper's format, even a space, makes recorded lines differ although the table is the
 * same.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <charconv>
#include <fstream>
#include <string>
#include <vector>
#include "Script/Data/SkillAsset.h"
#include "Script/DesignerScripts/Buff.h"
#include "Script/DesingerTables/Buff.h"
#include "Tests/Script/DesingerTables/ScriptIdentity.h"

using Battle::BuffModel;
using Battle::Params;

namespace {

// to_chars writes the shortest text that reads back as the same float and ignores the locale, so
// 1.33f gives "1.33" and 1.0f gives "1". It adds no terminating zero, which is why the string is
// cut at the returned end.
std::string FloatText(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// A parameter with its kind, so an int 1 and a float 1 print apart.
std::string ValueText(const Engine::Any& value) {
    if (value.IsNull()) return "null";
    if (const auto* v = value.TryGet<std::int32_t>()) return "int:" + std::to_string(*v);
    if (const auto* v = value.TryGet<float>()) return "float:" + FloatText(*v);
    if (const auto* v = value.TryGet<bool>()) return *v ? "bool:true" : "bool:false";
    if (const auto* v = value.TryGet<std::string>()) return "str:\"" + *v + "\"";
    if (const auto* v = value.TryGet<Config::SkillType>()) return std::string("type:") + Config::SkillTypeName(*v);
    // Other kinds print their kind name alone, without the value.
    return "unprinted kind " + value.Kind();
}

// Keeps a missing array apart from an empty one: "nullptr" against "[]". An int 1 followed by a
// float 0.5 prints as [int:1, float:0.5].
std::string ParamsText(const Params& params) {
    if (!params) return "nullptr";
    std::string text = "[";
    for (std::size_t i = 0; i < params->size(); ++i) {
        if (i) text += ", ";
        text += ValueText((*params)[i]);
    }
    return text + "]";
}

// The registry key whose script a bound hook holds; "" when unbound.
template <typename Callback>
std::string ScriptName(const DesignerScripts::Registry<Callback>& registry, const Callback& hook) {
    if (!hook) return "";
    for (const std::string& name : registry.Keys())
        if (DesingerTables::Tests::SameScript(hook, *registry.Find(name))) return name;
    // A bound hook that matches no key gets its own marker, so it cannot be mistaken for an
    // unbound one.
    return "<unregistered script>";
}

// Parameters are printed even when the hook is unbound, because a row may carry an array without a
// script. An unbound tick hook with one null parameter gives " tick=[null]".
template <typename Callback>
std::string HookText(const char* slot, const DesignerScripts::Registry<Callback>& registry, const Callback& hook,
                     const Params& params) {
    return std::string(" ") + slot + "=" + ScriptName(registry, hook) + ParamsText(params);
}

std::string PropertyText(const Battle::ChaProperty& p) {
    std::string text = "{";
    // Each integer brings its own comma, so the two radii can follow directly. A property with all
    // values zero prints {0,0,0,0,0,0,0}.
    for (const std::int32_t value : {p.hp, p.attack, p.moveSpeed, p.actionSpeed, p.power}) {
        text += std::to_string(value);
        text += ",";
    }
    text += FloatText(p.bodyRadius);
    text += ",";
    text += FloatText(p.hitRadius);
    text += "}";
    return text;
}

// Every field of one row on one line.
std::string RowText(const std::string& key, const BuffModel& m) {
    using S = DesignerScripts::Buff;
    // The " | " after the key is what the test cuts at and searches for, so a key must not contain
    // it.
    std::string text = key + " | id=" + m.id + " name=" + m.name + " priority=" + std::to_string(m.priority) +
                       " maxStack=" + std::to_string(m.maxStack) + " tickTime=" + FloatText(m.tickTime) + " tags=[";
    // A null tag list and an empty one both print as tags=[].
    if (m.tags)
        for (std::size_t i = 0; i < m.tags->size(); ++i) {
            if (i) text += ",";
            text += (*m.tags)[i];
        }
    // The three permissions become three digits, so a state that forbids only moving prints 011.
    text += "] state=" + std::to_string(m.stateMod.canMove) + std::to_string(m.stateMod.canRotate) +
            std::to_string(m.stateMod.canUseSkill) + " prop=" + PropertyText(m.propMod[0]) + PropertyText(m.propMod[1]);
    text += HookText("occur", S::onOccurFunc(), m.onOccur, m.onOccurParams);
    text += HookText("removed", S::onRemovedFunc(), m.onRemoved, m.onRemovedParams);
    text += HookText("tick", S::onTickFunc(), m.onTick, m.onTickParams);
    text += HookText("cast", S::onCastFunc(), m.onCast, m.onCastParams);
    text += HookText("hit", S::onHitFunc(), m.onHit, m.onHitParams);
    text += HookText("beHurt", S::beHurtFunc(), m.onBeHurt, m.onBeHurtParams);
    text += HookText("kill", S::onKillFunc(), m.onKill, m.onKillParams);
    text += HookText("beKilled", S::beKilledFunc(), m.onBeKilled, m.onBeKilledParams);
    return text;
}

// A file that cannot be opened yields no lines and no error here; the caller's check for an empty
// result reports it. A blank line inside the file would count as a row with an empty key.
std::vector<std::string> FrozenRows() {
    std::ifstream file(std::string(CARDGAME_FIXTURES) + "/DesignRows/buff-rows.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

} // namespace

// Every row the buff table had when it was one list keeps every field and its place among them; rows a
// new card adds may come anywhere.
TEST(BuffRowsFrozen, EveryFieldOfEveryKnownRowIsUnchanged) {
    const std::vector<std::string> frozen = FrozenRows();
    ASSERT_FALSE(frozen.empty()) << "the frozen buff rows are missing";
    std::vector<std::string> rows;
    for (const auto& [key, model] : DesingerTables::Buff::data) rows.push_back(RowText(key, model));
    std::size_t next = 0;
    for (const std::string& line : frozen) {
        const std::string key = line.substr(0, line.find(" | "));
        // The separator is part of the prefix, so the key AddPower does not match the row of
        // AddPower2. rfind with position 0 tests only the start of the row.
        const auto found = std::find_if(rows.begin(), rows.end(),
                                        [&key](const std::string& row) { return row.rfind(key + " | ", 0) == 0; });
        // Stops the test here because the next line dereferences the iterator.
        ASSERT_NE(found, rows.end()) << "the row \"" << key << "\" is gone";
        EXPECT_EQ(*found, line);
        // next is the lowest index the following recorded row may have. Rows found at 0, 2 and 5
        // pass, moving next to 1, 3 and 6, and the gaps are room for added rows; a row found at 1
        // after next became 3 fails.
        const auto at = static_cast<std::size_t>(found - rows.begin());
        EXPECT_GE(at, next) << "the row \"" << key << "\" moved before an earlier row";
        next = at + 1;
    }
}
