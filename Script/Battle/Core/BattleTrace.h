#pragma once
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>
#include "Battle/Core/Handles.h"
#include "Battle/Core/ObjectRef.h"

namespace Battle {

class ChaState;
class DamageInfo;
class TimelineObj;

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
    static void Damage(const DamageInfo& record, int value, bool heal, bool critical, bool applied, int hpAfter);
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
