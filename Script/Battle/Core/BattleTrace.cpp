/*
 * Writes battle events as JSON lines and folds them into a running hash, so two runs can be
 * compared by one short text. The event methods gather their fields and pass them to Record, which
 * formats, hashes, counts and optionally stores the line. Nothing is recorded until Begin has
 * opened the trace and reset its state. Because the hash covers the exact text, a change to field
 * order, key names or number format changes it for the same battle.
 */
#include "Script/Battle/Core/BattleTrace.h"
#include <cstdio>
#include <nlohmann/json.hpp>
#include "Script/Battle/Buff/BuffObj.h"
#include "Script/Battle/ChaState.h"
#include "Script/Battle/Records/DamageInfo.h"
#include "Script/Battle/Skill/SkillObj.h"
#include "Script/Battle/Timeline/TimelineObj.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Files.h"

namespace Battle {

namespace {
constexpr std::uint64_t FnvOffset = 14695981039346656037ull;
constexpr std::uint64_t FnvPrime = 1099511628211ull;

// FNV-1a: the byte is mixed in before the multiplication, and swapping the two gives a different
// hash. Passing the previous result back in continues it across pieces of text.
std::uint64_t Digest(std::uint64_t hash, std::string_view text) {
    // Read as unsigned, or bytes above 127 in UTF-8 names could be sign-extended and spoil the
    // hash.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= FnvPrime;
    }
    return hash;
}

// Lets the JSON library add the quotes and escapes. Its dump throws on invalid UTF-8, so names and
// ids must be valid.
std::string Quoted(const std::string& text) { return nlohmann::json(text).dump(); }

// Visitor that turns a field's value into JSON text, with one overload per kind of value; a new
// kind of field value needs its own overload here.
struct ValueText {
    std::string operator()(const std::string& v) const { return Quoted(v); }
    std::string operator()(int v) const { return std::to_string(v); }
    std::string operator()(float v) const { return BattleTrace::FormatNumber(v); }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(const std::vector<int>& v) const {
        std::string out = "[";
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i) out += ',';
            out += std::to_string(v[i]);
        }
        out += ']';
        return out;
    }
};

// Tags are logged as their enum numbers, so renumbering the enum changes the hash.
std::vector<int> TagValues(const std::vector<DamageInfoTag>& tags) {
    std::vector<int> values;
    for (DamageInfoTag tag : tags) values.push_back(static_cast<int>(tag));
    return values;
}
} // namespace

// Starts a fresh trace and discards the previous one's lines, counts and hash. With keepLines
// false, hashing and counting still work but no text is held.
void BattleTrace::Begin(bool keepLines) {
    _open = true;
    _hash = FnvOffset;
    _keepLines = keepLines;
    _lines.clear();
    _counts.clear();
    _playerCasts = 0;
}

// Three decimals hide tiny float differences from the hash: 1.50004 and 1.5 both give 1.500, and
// -0.0002 gives 0.000.
std::string BattleTrace::FormatNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
    // "-0.000" and "0.000" are the same moment.
    return std::string(text) == "-0.000" ? "0.000" : text;
}

std::string BattleTrace::NameOf(const ObjectRef& object) { return object ? object->Name() : std::string(); }

// Builds one line in the order given, such as {"t":1.500,"event":"death","who":"A"}.
void BattleTrace::Record(std::string_view event, std::initializer_list<Field> fields) {
    if (!_open) return;
    // Appended piece by piece: g++ 12 warns falsely on chains of string additions here.
    std::string line = "{\"t\":";
    line += FormatNumber(Engine::Time::time());
    line += ",\"event\":";
    line += Quoted(std::string(event));
    for (const Field& field : fields) {
        line += ",\"";
        // Keys are written unescaped, so they must not hold quotes or backslashes.
        line += field.key;
        line += "\":";
        line += std::visit(ValueText{}, field.value);
    }
    line += '}';
    _hash = Digest(_hash, line);
    // Hashing the line break as well marks where events end, and makes the hash match the text
    // WriteJsonLines puts out when lines are kept.
    _hash = Digest(_hash, "\n");
    auto count = _counts.find(event);
    if (count == _counts.end()) _counts.emplace(std::string(event), 1);
    else ++count->second;
    // Comes last because moving the line empties it for the digest above.
    if (_keepLines) _lines.push_back(std::move(line));
}

void BattleTrace::Cast(const ChaState& caster, const SkillObj& skill) {
    // Tested here as well as in Record, so casts outside an open trace do not raise the player's
    // count.
    if (!_open) return;
    if (caster.HasTag("主角")) ++_playerCasts;
    Record("cast", {{"who", caster.Name()}, {"skill", skill.model.id}, {"level", skill.level}, {"cost", skill.cost()->power}});
}

void BattleTrace::TimelineStart(const TimelineObj& timeline) {
    Record("timeline-start", {{"who", NameOf(timeline.caster)}, {"id", timeline.model.id}});
}

void BattleTrace::TimelineEnd(const TimelineObj& timeline, bool removed) {
    Record(removed ? "timeline-removed" : "timeline-end", {{"who", NameOf(timeline.caster)}, {"id", timeline.model.id}});
}

void BattleTrace::Damage(const DamageInfo& record, const DamageOutcome& outcome) {
    if (!_open) return;
    // Qualified because inside this method the plain name Damage means the method itself.
    const Battle::Damage& parts = record.damage;
    Record(outcome.heal ? "heal" : "damage",
           {{"from", NameOf(record.attacker)}, {"to", NameOf(record.defender)}, {"value", outcome.value},
            {"base", parts.Overall(outcome.heal)}, {"parts", std::vector<int>{parts.physics, parts.magic, parts.bullet}},
            {"critRate", record.criticalRate}, {"critical", outcome.critical}, {"applied", outcome.applied},
            {"popped", outcome.popped}, {"hp", outcome.hpAfter}, {"maxHp", outcome.maxHp}, {"tags", TagValues(record.tags)}});
}

void BattleTrace::Spawn(const ChaState& fighter) {
    if (!_open) return;
    Record("spawn", {{"who", fighter.Name()}, {"hp", fighter.resource->hp}, {"maxHp", fighter.property().hp},
                     {"power", fighter.resource->power}});
}

void BattleTrace::Resource(const ChaState& fighter, std::string_view cause, const std::string& id, const ChaResource& change) {
    if (!_open) return;
    // The totals are worked out in advance, so call this before applying the change; afterwards it
    // would be counted twice.
    const ChaResource after = fighter.ResourceAfter(change);
    Record("resource", {{"who", fighter.Name()}, {"cause", std::string(cause)}, {"id", id}, {"hpChange", change.hp},
                        {"powerChange", change.power}, {"hp", after.hp}, {"maxHp", fighter.property().hp},
                        {"power", after.power}});
}

void BattleTrace::BuffAdded(const ChaState& target, const BuffObj& buff) {
    Record("buff-add", {{"on", target.Name()}, {"buff", buff.model.id}, {"stack", buff.stack}, {"from", NameOf(buff.caster)}});
}

void BattleTrace::BuffRestacked(const ChaState& target, const BuffObj& buff, int change) {
    Record("buff-stack", {{"on", target.Name()}, {"buff", buff.model.id}, {"stack", buff.stack}, {"change", change}});
}

void BattleTrace::BuffRemoved(const ChaState& target, const BuffObj& buff) {
    Record("buff-remove", {{"on", target.Name()}, {"buff", buff.model.id}});
}

void BattleTrace::Death(const ChaState& fighter) { Record("death", {{"who", fighter.Name()}}); }

void BattleTrace::Revive(const ChaState& fighter) {
    if (!_open) return;
    Record("revive", {{"who", fighter.Name()}, {"hp", fighter.resource->hp}, {"maxHp", fighter.property().hp}});
}

void BattleTrace::Prompt(const ChaState& fighter, const std::string& skilling, const std::string& skill, int level) {
    Record("prompt", {{"who", fighter.Name()}, {"skilling", skilling}, {"skill", skill}, {"level", level}});
}

void BattleTrace::End(bool win) { Record("end", {{"result", std::string(win ? "win" : "loss")}}); }

std::string BattleTrace::HashText() {
    // Sixteen hex digits and the terminator. Zero padding keeps the width fixed, so a hash of 255
    // reads 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(_hash));
    return text;
}

// An event that has not occurred since Begin counts as 0 and adds no entry.
int BattleTrace::Count(const std::string& event) {
    auto found = _counts.find(event);
    return found == _counts.end() ? 0 : found->second;
}

// Writes only the stored lines, so a trace begun without keepLines yields an empty file and can
// still return true.
bool BattleTrace::WriteJsonLines(const std::string& path) {
    std::string text;
    for (const std::string& line : _lines) {
        text += line;
        text += '\n';
    }
    if (Engine::Files::WriteAtomic(path, text)) return true;
    Engine::Log::Error("BattleTrace: the log could not be written to " + path);
    return false;
}

} // namespace Battle
