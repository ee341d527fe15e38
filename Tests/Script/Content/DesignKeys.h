#pragma once
#include <algorithm>
#include <set>
#include <string>

#include "Script/DesingerTables/Buff.h"
#include "Script/DesingerTables/Skill.h"

namespace ContentTest {

// The designer tables' keys that content may name, and the buff rows content has to get right.
inline std::set<std::string> SkillKeys() {
    std::vector<std::string> keys = DesingerTables::Skill::data.Keys();
    return {keys.begin(), keys.end()};
}

inline bool IsBuffKey(const std::string& key) { return DesingerTables::Buff::data.Contains(key); }

inline bool BuffHasTag(const std::string& key, const std::string& tag) {
    const Battle::BuffModel* model = DesingerTables::Buff::data.Find(key);
    return model && model->tags && std::find(model->tags->begin(), model->tags->end(), tag) != model->tags->end();
}

// Equipment sets act only at full stacks, one stack per worn piece.
inline bool IsMultiPieceSet(const std::string& key) {
    return BuffHasTag(key, "套装") && DesingerTables::Buff::data[key].maxStack > 1;
}

inline int SetPieces(const std::string& key) { return DesingerTables::Buff::data[key].maxStack; }

// Buffs that tick power into their carrier; a side without one never regains power.
inline bool GivesPower(const std::string& key) { return BuffHasTag(key, "+Power"); }

} // namespace ContentTest
