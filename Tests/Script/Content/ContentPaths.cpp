/*
 * Collects the media names that the designer tables, the configs and the C++ sources refer to, as
 * sets of resource paths, clip names and bind point keys. Table rows are read through Slot, which
 * scans the parameters by value and then by position, using the script name that NameIn recovers
 * from the bound callback. Configs are read field by field, and sources are searched with regular
 * expressions. Each of the three entry points fills a NamedMedia of its own, and the sets merge
 * names that occur more than once.
 */
#include "Tests/Script/Content/ContentPaths.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <vector>

#include "Script/Battle/Core/Params.h"
#include "Script/Battle/Records/DamageEffect.h"
#include "Script/DesignerScripts/AoE.h"
#include "Script/DesignerScripts/Buff.h"
#include "Script/DesignerScripts/Bullet.h"
#include "Script/DesignerScripts/Timeline.h"
#include "Script/DesingerTables/AoE.h"
#include "Script/DesingerTables/Buff.h"
#include "Script/DesingerTables/Bullet.h"
#include "Script/DesingerTables/Timeline.h"
#include "Script/Data/ConfigManager.h"
#include "Script/Data/LevelListConfig.h"
#include "Script/Data/MonsterAsset.h"
#include "Script/Data/SkillAsset.h"

namespace ContentTest {

namespace {

// The registry name of a bound callback, found by the function it wraps; "" when none matches.
template <typename R, typename... A>
std::string NameIn(const DesignerScripts::Registry<std::function<R(A...)>>& registry, const std::function<R(A...)>& bound) {
    using Pointer = R (*)(A...);
    // std::function can't be compared for equality, so the plain function pointer inside it is
    // compared instead. target returns null when the function is empty or wraps something else,
    // such as a lambda, and the result is then "".
    const Pointer* mine = bound.template target<Pointer>();
    if (!mine) return "";
    // Keys are tried in the order the registry lists them, so if two names share one function the
    // first is returned.
    for (const std::string& key : registry.Keys()) {
        const Pointer* theirs = registry.Find(key)->template target<Pointer>();
        if (theirs && *theirs == *mine) return key;
    }
    return "";
}

// Parameter positions that hold a sound or a bind point, by script name; effect templates are
// recognised wherever they stand by their folder, and hit looks and sounds by their record.
const std::map<std::string, std::vector<std::size_t>>& SoundAt() {
    // Positions count from zero: {10} means the eleventh parameter of DoDamageToEnterCha. If a
    // script's parameters are reordered, its entry here has to move with them, or the name is read
    // from the wrong place.
    static const std::map<std::string, std::vector<std::size_t>> at{
        {"PlayAudio", {0}}, {"FireAudio", {0}}, {"DoDamageToEnterCha", {10}}};
    return at;
}

// Uses the same zero-based positions as SoundAt. A script may stand in both tables, as
// DoDamageToEnterCha does with its bind point at 6 and its sound at 10.
const std::map<std::string, std::vector<std::size_t>>& BindPointAt() {
    static const std::map<std::string, std::vector<std::size_t>> at{
        {"PlaySightEffectOnCaster", {0}}, {"PlaySightEffectOnBody", {0}}, {"StopSightEffectOnCaster", {0}},
        {"CreateSightEffect", {4}},       {"OnBuffOccur", {1}},           {"OnBeHurt", {1}},
        {"OnBuffHit", {1}},               {"CommonBulletHit", {3}},       {"DoDamageToEnterCha", {6}},
        {"FireBullet", {1}}};
    return at;
}

// Returns null both when the position is absent and when it holds something other than a string,
// so callers need only one check. The pointer refers into params and is valid only as long as they
// are.
const std::string* TextAt(const Battle::Params& params, std::size_t index) {
    if (!Battle::HasParam(params, index)) return nullptr;
    return (*params)[index].TryGet<std::string>();
}

// Declared ahead because the overload for a whole parameter list calls this one for each element.
void Collect(const Engine::Any& value, NamedMedia& found);

void Collect(const Battle::Params& params, NamedMedia& found) {
    if (!params) return;
    for (const Engine::Any& value : *params) Collect(value, found);
}

// Sorts one value by its held type and descends into nested arrays and maps, so an effect path is
// found at whatever depth it stands. Values of other types add nothing.
void Collect(const Engine::Any& value, NamedMedia& found) {
    if (const auto* text = value.TryGet<std::string>()) {
        // rfind with start 0 can match only at the beginning, which makes this a prefix test.
        // "Effect/Hit" is stored as "Prefabs/Effect/Hit" in both sets, which keeps effects a
        // subset of templates.
        if (text->rfind("Effect/", 0) == 0) {
            found.templates.insert("Prefabs/" + *text);
            found.effects.insert("Prefabs/" + *text);
        }
    } else if (const auto* hit = value.TryGet<Battle::DamageEffect>()) {
        // Wrapped in an Any so that the hit effect goes through the same prefix test as a loose
        // string.
        Collect(Engine::Any(hit->hitFx), found);
        if (!hit->hitAudio.empty()) found.effectSounds.insert(hit->hitAudio);
    } else if (const auto* nested = value.TryGet<Battle::ObjectArray>()) {
        for (const Engine::Any& entry : *nested) Collect(entry, found);
    } else if (const auto* map = value.TryGet<Battle::ParamMapRef>()) {
        // The map is held by reference and may be null. Only its values are scanned, not its keys.
        if (*map)
            for (const auto& entry : **map) Collect(entry.second, found);
    }
}

// One hook or event: everything its parameters name, read by the positions its script uses.
void Slot(const std::string& script, const Battle::Params& params, NamedMedia& found) {
    // This scan doesn't depend on the script name. A callback that NameIn couldn't name arrives as
    // "", matches neither position table and still has its effect paths collected.
    Collect(params, found);
    if (auto it = SoundAt().find(script); it != SoundAt().end())
        for (std::size_t index : it->second)
            if (const std::string* name = TextAt(params, index); name && !name->empty()) found.effectSounds.insert(*name);
    if (auto it = BindPointAt().find(script); it != BindPointAt().end())
        for (std::size_t index : it->second)
            if (const std::string* key = TextAt(params, index); key && !key->empty()) found.bindPoints.insert(*key);
}

void TimelineRows(NamedMedia& found) {
    for (const auto& [id, row] : DesingerTables::Timeline::data)
        for (const Battle::TimelineNode& node : *row.nodes)
            Slot(NameIn(DesignerScripts::Timeline::functions(), node.doEvent), node.eveParams(), found);
}

// Each hook is looked up in the registry of its own kind and paired with its own parameters. A new
// hook on the buff row needs a line here, or the media it names go unnoticed.
void BuffRows(NamedMedia& found) {
    using Scripts = DesignerScripts::Buff;
    for (const auto& [id, row] : DesingerTables::Buff::data) {
        Slot(NameIn(Scripts::onOccurFunc(), row.onOccur), row.onOccurParams, found);
        Slot(NameIn(Scripts::onTickFunc(), row.onTick), row.onTickParams, found);
        Slot(NameIn(Scripts::onRemovedFunc(), row.onRemoved), row.onRemovedParams, found);
        Slot(NameIn(Scripts::onCastFunc(), row.onCast), row.onCastParams, found);
        Slot(NameIn(Scripts::onHitFunc(), row.onHit), row.onHitParams, found);
        Slot(NameIn(Scripts::beHurtFunc(), row.onBeHurt), row.onBeHurtParams, found);
        Slot(NameIn(Scripts::onKillFunc(), row.onKill), row.onKillParams, found);
        Slot(NameIn(Scripts::beKilledFunc(), row.onBeKilled), row.onBeKilledParams, found);
    }
}

void BulletRows(NamedMedia& found) {
    using Scripts = DesignerScripts::Bullet;
    for (const auto& [id, row] : DesingerTables::Bullet::data) {
        // Bullet looks are relative to Prefabs/Bullet/, while the area looks below are relative to
        // Prefabs/ itself. An empty look is passed over in both.
        if (!row.viewTemplate.empty()) found.templates.insert("Prefabs/Bullet/" + row.viewTemplate);
        Slot(NameIn(Scripts::onCreateFunc(), row.onCreate), row.onCreateParam, found);
        Slot(NameIn(Scripts::onHitFunc(), row.onHit), row.onHitParams, found);
        Slot(NameIn(Scripts::onRemovedFunc(), row.onRemoved), row.onRemovedParams, found);
    }
}

void AreaRows(NamedMedia& found) {
    using Scripts = DesignerScripts::AoE;
    for (const auto& [id, row] : DesingerTables::AoE::data) {
        if (!row.viewTemplate.empty()) found.templates.insert("Prefabs/" + row.viewTemplate);
        Slot(NameIn(Scripts::onCreateFunc(), row.onCreate), row.onCreateParams, found);
        Slot(NameIn(Scripts::onTickFunc(), row.onTick), row.onTickParams, found);
        Slot(NameIn(Scripts::onRemovedFunc(), row.onRemoved), row.onRemovedParams, found);
        Slot(NameIn(Scripts::onChaEnterFunc(), row.onChaEnter), row.onChaEnterParams, found);
        Slot(NameIn(Scripts::onChaLeaveFunc(), row.onChaLeave), row.onChaLeaveParams, found);
        Slot(NameIn(Scripts::onBulletEnterFunc(), row.onBulletEnter), row.onBulletEnterParams, found);
        Slot(NameIn(Scripts::onBulletLeaveFunc(), row.onBulletLeave), row.onBulletLeaveParams, found);
    }
}

void Fighter(const Config::MonsterAsset& fighter, NamedMedia& found) {
    // Added without an empty check, unlike the icon and border: a fighter with no look is recorded
    // as the bare folder path instead of being skipped.
    found.templates.insert("Prefabs/Character/" + fighter.viewTemplate);
    if (!fighter.icon.empty()) found.sprites.insert("Icon/Actor/" + fighter.icon);
    if (!fighter.border.empty()) found.sprites.insert("Icon/边框/" + fighter.border);
    for (const std::string* sound : {&fighter.hurtAudio, &fighter.startAudio, &fighter.changeAudio})
        if (!sound->empty()) found.effectSounds.insert(*sound);
}

// Expects Script to lie beside the resource folder. The resource path must not end in a slash,
// because parent_path would then strip only the slash and stay inside that folder.
std::filesystem::path SourceRoot() { return std::filesystem::path(CARDGAME_RESOURCES).parent_path() / "Script"; }

// A file that can't be opened yields an empty string, which the searches treat as a source without
// literals.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Stores capture group 1 of each match, with the prefix in front, so a pattern passed here needs
// at least one group. The iterators point into text, which has to outlive the loop.
void Literals(const std::string& text, const std::regex& pattern, std::set<std::string>& into, const std::string& prefix = "") {
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) into.insert(prefix + (*it)[1].str());
}

} // namespace

NamedMedia FromDesignRows() {
    NamedMedia found;
    TimelineRows(found);
    BuffRows(found);
    BulletRows(found);
    AreaRows(found);
    return found;
}

// Fighters are reached through the levels, so one that no level lists is not covered here. A
// missing level list only leaves out the environments and fighters; the cards and ranks are still
// gathered.
NamedMedia FromConfigs() {
    NamedMedia found;
    auto* levels = Manager::ConfigManager::Get<Config::LevelListConfig>("关卡列表", "Config/");
    if (levels)
        for (const Config::LevelCfg& level : levels->list) {
            if (!level.envPath.empty()) found.templates.insert("Prefabs/environment/" + level.envPath);
            for (const auto* side : {&level.actors, &level.enemys})
                for (const auto& fighter : *side)
                    if (fighter) Fighter(*fighter, found);
        }
    for (const std::string& card : Manager::ConfigManager::Cards()) {
        // The card face follows from the name alone and is added even when the skill behind it
        // can't be found; the type icon needs the skill.
        found.sprites.insert("Icon/Card/" + card);
        if (const Config::SkillAsset* skill = Manager::ConfigManager::GetSkill(card))
            found.sprites.insert(std::string("Icon/CardType/") + Config::SkillTypeName(skill->type));
    }
    for (int rank = 1; rank <= 4; ++rank) found.sprites.insert("Icon/CardRank/" + std::to_string(rank));
    return found;
}

NamedMedia FromScriptLiterals() {
    // A whole literal only: a path that code extends with "+" is a folder, not a template.
    static const std::regex effect(R"re("(Effect/[^"/][^"]*[^"/])")re");
    // The literal must be followed by a comma, semicolon or closing parenthesis.
    // Load("Prefabs/UI/A") matches, while "Prefabs/UI/A" + name does not, since only part of that
    // path is written out.
    static const std::regex prefab(R"re("(Prefabs/[^"]*[^"/])"\s*[,;)])re");
    // Matches only when a single literal is the whole argument list; a name passed in a variable
    // is not seen.
    static const std::regex effectSound(R"re(PlayEffect\("([^"]+)"\))re");
    // Group 2 takes the whole second argument up to the next comma, because it may be an
    // expression. From won ? "a" : "b" the inner search then picks out both a and b.
    static const std::regex played(R"re(SoundType::(UI|Effect),\s*([^,{}]+),)re");
    static const std::regex literal(R"re("([^"]+)")re");
    NamedMedia found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceRoot())) {
        if (!entry.is_regular_file() || (entry.path().extension() != ".cpp" && entry.path().extension() != ".h")) continue;
        const std::string text = ReadAll(entry.path());
        // Held in a set of its own first because the same paths go into both effects and
        // templates.
        std::set<std::string> effects;
        Literals(text, effect, effects, "Prefabs/");
        found.effects.insert(effects.begin(), effects.end());
        found.templates.insert(effects.begin(), effects.end());
        std::set<std::string> prefabs;
        Literals(text, prefab, prefabs);
        found.templates.insert(prefabs.begin(), prefabs.end());
        // A full path into the effect folder counts as an effect too, just like the short
        // "Effect/..." form.
        for (const std::string& path : prefabs)
            if (path.rfind("Prefabs/Effect/", 0) == 0) found.effects.insert(path);
        Literals(text, effectSound, found.effectSounds);
        for (std::sregex_iterator it(text.begin(), text.end(), played), end; it != end; ++it) {
            // Group 1 is either UI or Effect, so whatever isn't UI belongs to the effect sounds.
            std::set<std::string>& into = (*it)[1].str() == "UI" ? found.uiSounds : found.effectSounds;
            const std::string argument = (*it)[2].str();
            Literals(argument, literal, into);
        }
    }
    return found;
}

} // namespace ContentTest
