/*
 * Keeps the registry of reflected types and uses it to save, load and copy the declared fields of
 * objects. ToJson, FromJson and CopyFields look up the TypeInfo of the object's dynamic type, cast
 * the object to the pointer its field list expects and let FieldListCore run each entry. The
 * FieldCodec functions convert single values and references between memory and JSON. Bad values
 * met while loading are gathered in the LoadContext, so one bad field does not stop the others.
 * After a load or a copy the object's FieldsWritten hook runs.
 */
#include "Engine/Core/Reflection.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Resources/Asset.h"
#include "Engine/Resources/Resources.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <unordered_set>
#include <cmath>
#include <cstdlib>

namespace Engine {
namespace {

// Owns each TypeInfo through a unique_ptr, so the raw pointers in the lookup tables stay valid
// when the vector grows.
struct Registry {
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::unordered_map<std::string, const TypeInfo*> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
    // By Object::KindIndex; empty where not looked up yet.
    std::vector<std::optional<const TypeInfo*>> byKind;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Path of target below root, or nullopt-like empty flag when it lies outside.
bool RelativePath(const Transform& root, const Transform& target, std::string& path) {
    std::vector<std::string> names;
    // Climbs from the target and collects names leaf first, then joins them in reverse: a Hand
    // under an Arm under root gives "Arm/Hand". The root itself gives an empty path and still
    // returns true.
    for (const Transform* node = &target; node; node = node->Parent()) {
        if (node == &root) {
            path.clear();
            for (auto it = names.rbegin(); it != names.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
            return true;
        }
        names.push_back(node->GetGameObject().Name());
    }
    return false;
}

} // namespace

void LoadContext::Fail(std::string_view key, std::string_view expected, const Json& got) {
    errors.push_back(std::string(key) + ": expected " + std::string(expected) + ", got " +
                     std::string(FieldCodec::KindName(got)));
}

void LoadContext::FailRange(std::string_view key, std::string_view kind, std::string_view range, const Json& got) {
    // The replace handler substitutes invalid UTF-8 in the value, where the default one would
    // throw while the error is being reported.
    errors.push_back(std::string(key) + ": expected " + std::string(kind) + " in range " + std::string(range) + ", got " +
                     got.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void LoadContext::ResolveDeferred() {
    // Moved out first because each resolver receives this context and may defer more work; adding
    // to the list being walked would invalidate the loop. Anything added stays queued for another
    // call.
    auto pending = std::move(deferred);
    deferred.clear();
    for (auto& resolve : pending) resolve(*this);
}

// An object without an entry in the map maps to itself, which keeps references that point outside
// the copied tree.
Object* CopyContext::Map(Object* original) const {
    if (!remap) return original;
    auto it = remap->find(original);
    return it == remap->end() ? original : it->second;
}

const FieldListCore::Entry* FieldListCore::FindEntry(std::string_view name) const {
    for (const Entry& entry : _entries)
        if (entry.name == name) return &entry;
    return nullptr;
}

Json FieldListCore::Save(const void* root, SaveContext& context) const {
    Json json = Json::object();
    for (const Entry& entry : _entries) json[entry.name] = entry.save(root, context);
    return json;
}

// A field whose key is absent keeps its current value, so partial JSON acts as an overlay; only
// strict contexts note the gap. The prefix is joined to the name as it stands, so it must bring
// its own separator.
void FieldListCore::Load(void* root, const Json& json, LoadContext& context, const std::string& keyPrefix) const {
    for (const Entry& entry : _entries) {
        auto it = json.find(entry.name);
        if (it != json.end()) entry.load(root, *it, context, keyPrefix + entry.name);
        else if (context.strictKeys) context.missingKeys.push_back(keyPrefix + entry.name);
    }
    // The strict pass also looks the other way, from the JSON's keys to the declared fields, to
    // catch misspelt ones.
    if (!context.strictKeys || !json.is_object()) return;
    for (const auto& item : json.items())
        if (!FindEntry(item.key())) context.Fail(keyPrefix + item.key(), "a key the type does not declare");
}

void FieldListCore::Copy(const void* source, void* target, CopyContext& context) const {
    for (const Entry& entry : _entries) entry.copy(source, target, context);
}

namespace FieldCodec {

bool ReadInteger(const Json& json, long long& value) {
    // Tested first because the library also counts unsigned numbers as integers, and one above the
    // signed maximum would wrap in the branch below.
    if (json.is_number_unsigned()) {
        auto raw = json.get<unsigned long long>();
        if (raw > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return false;
        value = static_cast<long long>(raw);
        return true;
    }
    if (json.is_number_integer()) {
        value = json.get<long long>();
        return true;
    }
    if (!json.is_number_float()) return false;
    double number = json.get<double>();
    // Accepts a float only when it is whole: 3.0 reads as 3, while 3.5 is refused. The bound lies
    // just under 2^63, so the cast below cannot overflow.
    if (!std::isfinite(number) || std::fabs(number) >= 9.2e18 || number != std::trunc(number)) return false;
    value = static_cast<long long>(number);
    return true;
}

bool ReadFloat(const Json& json, float& value) {
    if (!json.is_number()) return false;
    double number = json.get<double>();
    // The shortest text of the largest float reads as a double a little above it; up to half a step
    // beyond it still rounds to it.
    const double largest = std::numeric_limits<float>::max();
    // For a 32-bit float the added term is 2^103, half of the 2^104 step between the largest
    // floats.
    const double limit = largest + std::ldexp(1.0, std::numeric_limits<float>::max_exponent - std::numeric_limits<float>::digits - 1);
    if (!std::isfinite(number) || std::fabs(number) >= limit) return false;
    // Doubles between the largest float and the limit are set by sign, since casting a value
    // outside the float range is undefined.
    if (std::fabs(number) <= largest) value = static_cast<float>(number);
    else value = number > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
    return true;
}

std::string FloatRangeText() {
    char text[32];
    auto result = std::to_chars(text, text + sizeof(text), std::numeric_limits<float>::max());
    std::string largest(text, result.ptr);
    return "-" + largest + ".." + largest;
}

// JSON has no NaN or infinity, so NaN becomes 0 and an infinity the largest double of its sign.
double FiniteForJson(double value) {
    if (std::isnan(value)) return 0.0;
    if (std::isinf(value)) return std::copysign(std::numeric_limits<double>::max(), value);
    return value;
}

// Goes through the shortest decimal text that reads back as the same float, so 0.1f is saved as
// 0.1; widening it directly would give 0.10000000149011612.
double FloatForJson(float value) {
    if (std::isnan(value)) return 0.0;
    if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
    char text[32];
    // to_chars writes no terminator, and strtod below needs one.
    auto result = std::to_chars(text, text + sizeof(text), value);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}

std::string_view KindName(const Json& json) {
    switch (json.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "int";
    case Json::value_t::number_float: return "float";
    case Json::value_t::string: return "string";
    case Json::value_t::array: return "array";
    case Json::value_t::object: return "object";
    default: return "other";
    }
}

Json Save(const Color& value, SaveContext&) {
    return Json{{"r", FloatForJson(value.r)}, {"g", FloatForJson(value.g)}, {"b", FloatForJson(value.b)},
                {"a", FloatForJson(value.a)}};
}

// Channels missing from the object keep their values, so {"a": 0.5} changes alpha alone. A bad
// channel is reported under its own key, such as "tint.a" for the key "tint".
void Load(Color& value, const Json& json, LoadContext& context, const std::string& key) {
    if (!json.is_object()) return context.Fail(key, "colour object {r, g, b, a}", json);
    float* channels[] = {&value.r, &value.g, &value.b, &value.a};
    const char* names[] = {"r", "g", "b", "a"};
    for (int i = 0; i < 4; ++i) {
        auto it = json.find(names[i]);
        if (it == json.end()) continue;
        Load(*channels[i], *it, context, key + "." + names[i]);
    }
}

// An asset is saved as its resource path, an object inside the tree being saved as its path below
// the root, and one belonging to a loaded template as a {"resource": path} object. Whatever fits
// none of these becomes null.
Json SaveObjectReference(const Object* target, SaveContext& context) {
    if (!target) return nullptr;
    if (auto* asset = dynamic_cast<const Asset*>(target)) return asset->ResourcePath();
    const GameObject* object = dynamic_cast<const GameObject*>(target);
    // A component is saved through its owner, so the text holds the game object's path and not
    // which component was meant.
    if (auto* component = dynamic_cast<const Component*>(target)) object = &component->GetGameObject();
    if (!object) return nullptr;
    std::string path;
    if (context.treeRoot && RelativePath(context.treeRoot->GetTransform(), object->GetTransform(), path)) return path;
    std::string resource = Resources::PathOfTemplate(object->GetTransform().Root().GetGameObject());
    if (!resource.empty()) return Json{{"resource", resource}};
    return nullptr;
}

Object* LoadResource(std::string_view path, const std::function<bool(const Object*)>& accepts, bool wantTemplate) {
    // The accepts filter applies to untyped loads only; a template request ignores it.
    if (wantTemplate) return Resources::LoadTemplate(path);
    return Resources::LoadUntyped(path, accepts);
}

GameObject* AsGameObject(Object* object) { return dynamic_cast<GameObject*>(object); }
Object* AsObject(GameObject* object) { return object; }

// Returns the first match in component order, passing over components already marked destroyed.
Object* FirstComponentOf(GameObject& object, const std::function<Object*(Component*)>& cast) {
    for (const auto& component : object.Components())
        if (!component->IsDestroyed())
            if (Object* match = cast(component.get())) return match;
    return nullptr;
}

} // namespace FieldCodec

void TypeRegistry::Add(TypeInfo info) {
    Registry& registry = TheRegistry();
    // The first registration of a name wins; a second one is logged and dropped.
    if (registry.byName.count(info.name)) {
        Log::Error("Type name registered twice: " + info.name);
        return;
    }
    registry.types.push_back(std::make_unique<TypeInfo>(std::move(info)));
    const TypeInfo* added = registry.types.back().get();
    registry.byName[added->name] = added;
    // emplace keeps an existing entry, so a type registered under two names is found by both,
    // while lookup by type returns the first.
    registry.byType.emplace(added->type, added);
    // The cache also remembers failed lookups, which could hide the type just added.
    registry.byKind.clear();
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& byName = TheRegistry().byName;
    auto it = byName.find(std::string(name));
    return it == byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindFor(const Object& object) {
    auto& byKind = TheRegistry().byKind;
    const auto kind = std::size_t(object.KindIndex());
    if (kind >= byKind.size()) byKind.resize(kind + 1);
    // A filled entry may hold null, meaning the type was looked up and is not registered; that
    // spares repeating the search for it.
    if (!byKind[kind]) byKind[kind] = Find(typeid(object));
    return *byKind[kind];
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) {
    auto& byType = TheRegistry().byType;
    auto it = byType.find(std::type_index(type));
    return it == byType.end() ? nullptr : it->second;
}

namespace Serialization {

Json ToJson(const Object& object, SaveContext* context) {
    SaveContext local;
    const TypeInfo* info = TypeRegistry::FindFor(object);
    if (!info) {
        Log::Error("ToJson: " + TypeNameOf(object) + " is not a registered type");
        return Json::object();
    }
    // The cast function takes a mutable pointer, hence the const_cast; Save receives the result as
    // const.
    return info->fields->Save(info->cast(const_cast<Object*>(&object)), context ? *context : local);
}

std::string ToJsonText(const Object& object) {
    return ToJson(object).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool FromJson(Object& object, const Json& json, LoadContext& context, const std::string& keyPrefix) {
    const TypeInfo* info = TypeRegistry::FindFor(object);
    if (!info) {
        context.Fail(keyPrefix.empty() ? "(object)" : keyPrefix, TypeNameOf(object) + " is not a registered type");
        return false;
    }
    if (!json.is_object()) {
        context.Fail(keyPrefix.empty() ? "(object)" : keyPrefix, "object", json);
        return false;
    }
    // Success means no new errors, so failures left in a shared context by earlier loads do not
    // count against this object. Missing keys go to their own list and do not fail the load by
    // themselves.
    std::size_t before = context.errors.size();
    info->fields->Load(info->cast(&object), json, context, keyPrefix);
    // Runs even after errors, because the fields that did load may have changed values others are
    // derived from.
    object.FieldsWritten();
    return context.errors.size() == before;
}

bool FromJsonText(Object& object, std::string_view text, std::string& error) {
    // With exceptions turned off, malformed text comes back as a discarded value.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "malformed JSON";
        return false;
    }
    LoadContext context;
    bool ok = FromJson(object, json, context);
    // Every failing path adds an error first, so front() exists. Only the first is reported, and
    // fields that loaded correctly stay written.
    if (!ok) error = context.errors.front();
    return ok;
}

Json ParseUniqueKeys(std::string_view text) {
    // One key set per object still open, innermost last, so a repeat counts only within the same
    // object: {"a": {"a": 1}} passes, {"a": 1, "a": 2} throws. Malformed text throws the library's
    // parse error.
    std::vector<std::unordered_set<std::string>> open;
    auto check = [&open](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) open.emplace_back();
        else if (event == Json::parse_event_t::object_end && !open.empty()) open.pop_back();
        else if (event == Json::parse_event_t::key && !open.empty()) {
            std::string key = parsed.get<std::string>();
            if (!open.back().insert(key).second)
                throw std::invalid_argument("the key \"" + key + "\" appears twice in one object");
        }
        return true;
    };
    return Json::parse(text, check);
}

void CopyFields(const Object& source, Object& target, CopyContext& context) {
    const TypeInfo* info = TypeRegistry::FindFor(source);
    // The source's type decides which fields are copied; if it is unregistered or the target does
    // not cast to it, the target is left untouched and its hook does not run.
    if (!info || !info->cast(&target)) return;
    info->fields->Copy(info->cast(const_cast<Object*>(&source)), info->cast(&target), context);
    target.FieldsWritten();
}

} // namespace Serialization

} // namespace Engine
