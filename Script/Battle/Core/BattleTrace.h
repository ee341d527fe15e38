#pragma once
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>
#include "Script/Battle/Core/Handles.h"
#include "Script/Battle/Core/ObjectRef.h"

namespace Battle {

class ChaResource;
class ChaState;
class DamageInfo;
class TimelineObj;

// What became of one damage or heal record, as the log tells it.
struct DamageOutcome {
    int value = 0;
    bool heal = false;
    bool critical = false;
    // False when the target's immunity swallowed a harm.
    bool applied = false;
    // Whether a number popped over the target.
    bool popped = false;
    int hpAfter = 0;
    int maxHp = 0;
};

// The battle's event log: one JSON line per event with fixed number formatting, so two runs with
// the same seed give the same text, digested as it grows (64-bit FNV-1a over the lines).
class BattleTrace {
public:
    using Value = std::variant<std::string, int, float, bool, std::vector<int>>;
    struct Field {
        const char* key;
        Value value;
    };

    // Starts a new log; the lines themselves are kept only when asked for (the hash always is).
    // Outside a log nothing is formatted, so a battle nobody traces pays nothing for it.
    static void Begin(bool keepLines);
    static void Close() { _open = false; }
    static void Record(std::string_view event, std::initializer_list<Field> fields);

    static void Cast(const ChaState& caster, const SkillObj& skill);
    static void TimelineStart(const TimelineObj& timeline);
    static void TimelineEnd(const TimelineObj& timeline, bool removed);
    // Written before the health changes, so a death and an end it causes follow it.
    static void Damage(const DamageInfo& record, const DamageOutcome& outcome);
    // A fighter's health and power once it is set up.
    static void Spawn(const ChaState& fighter);
    // A change of health or power that no damage record carries (cause: "timeline", "append", "buff"),
    // written before it is applied with the values it leaves.
    static void Resource(const ChaState& fighter, std::string_view cause, const std::string& id, const ChaResource& change);
    static void BuffAdded(const ChaState& target, const BuffObj& buff);
    static void BuffRestacked(const ChaState& target, const BuffObj& buff, int change);
    static void BuffRemoved(const ChaState& target, const BuffObj& buff);
    static void Death(const ChaState& fighter);
    static void Revive(const ChaState& fighter);
    static void Prompt(const ChaState& fighter, const std::string& skilling, const std::string& skill, int level);
    static void End(bool win);

    static std::uint64_t Hash() { return _hash; }
    // The hash as 16 lower-case hex digits.
    static std::string HashText();
    static const std::vector<std::string>& Lines() { return _lines; }
    static int Count(const std::string& event);
    // Casts by fighters of the player's side.
    static int PlayerCasts() { return _playerCasts; }
    // Writes the kept lines, one JSON object a line; false (logged) when the file cannot be written.
    static bool WriteJsonLines(const std::string& path);

    static std::string FormatNumber(float value);

private:
    static std::string NameOf(const ObjectRef& object);

    inline static bool _open = false;
    inline static std::uint64_t _hash = 14695981039346656037ull;
    inline static bool _keepLines = false;
    inline static std::vector<std::string> _lines;
    inline static std::map<std::string, int, std::less<>> _counts;
    inline static int _playerCasts = 0;
};

} // namespace Battle
