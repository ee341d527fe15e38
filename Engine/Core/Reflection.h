#pragma once
#include "Engine/Core/Object.h"
#include "Engine/Math/Color.h"

#include <cmath>
#include <deque>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

using Json = nlohmann::ordered_json;

class GameObject;
class Component;
class Asset;

// What a save needs beyond the values: the tree root that in-tree references are relative to.
struct SaveContext {
    const GameObject* treeRoot = nullptr;
};

// Collects errors (with the key path) while JSON is read into fields, and the in-tree
// references that can only be resolved once the whole tree exists.
struct LoadContext {
    std::vector<std::string> errors;
    // Resolves a relative path inside the tree being built; null means no tree (plain assets).
    std::function<GameObject*(std::string_view path)> resolvePath;
    std::vector<std::function<void(LoadContext&)>> deferred;
    // For save files: a key the type does not declare is an error, null where a list belongs is an
    // error, and every declared key the JSON lacks is noted (with its key path) in missingKeys.
    bool strictKeys = false;
    std::vector<std::string> missingKeys;

    void Fail(std::string_view key, std::string_view expected, const Json& got);
    // A value of the right kind outside what the field holds: names the range and the value itself.
    void FailRange(std::string_view key, std::string_view kind, std::string_view range, const Json& got);
    void Fail(std::string_view key, std::string message) { errors.push_back(std::string(key) + ": " + message); }
    bool Ok() const { return errors.empty(); }
    // Runs the deferred reference resolutions (call once the tree is complete).
    void ResolveDeferred();
};

// Maps originals to their copies while Instantiate copies fields; unmapped references are kept.
struct CopyContext {
    const std::unordered_map<const Object*, Object*>* remap = nullptr;
    Object* Map(Object* original) const;
};

// Type-erased list of declared fields of one type, in declaration order, base class first.
class FieldListCore {
public:
    struct Entry {
        std::string name;
        std::function<Json(const void* root, SaveContext&)> save;
        std::function<void(void* root, const Json&, LoadContext&, const std::string& key)> load;
        std::function<void(const void* source, void* target, CopyContext&)> copy;
    };

    const std::vector<Entry>& Entries() const { return _entries; }
    const Entry* FindEntry(std::string_view name) const;

    Json Save(const void* root, SaveContext& context) const;
    // Overwrites: keys present replace the field, absent keys keep it, unknown keys are ignored
    // (or, with context.strictKeys, are errors).
    void Load(void* root, const Json& json, LoadContext& context, const std::string& keyPrefix) const;
    void Copy(const void* source, void* target, CopyContext& context) const;

private:
    template <typename T> friend class FieldList;
    std::vector<Entry> _entries;
    std::deque<std::shared_ptr<void>> _views;
};

template <typename T> class FieldList;

template <typename T>
concept Record = !std::is_base_of_v<Object, T> && requires(FieldList<T>& f) { T::DeclareFields(f); };

template <typename T>
concept DeclaresFields = requires(FieldList<T>& f) { T::DeclareFields(f); };

template <typename T> const FieldListCore& FieldsOf();

// Value codecs, one overload set per field kind.
namespace FieldCodec {

// A whole number (2 or 2.0) that fits a long long.
bool ReadInteger(const Json& json, long long& value);
// A finite number within single precision; anything else would be undefined to convert.
bool ReadFloat(const Json& json, float& value);
// Stores floats by their shortest decimal text so 0.1f saves as 0.1. JSON has no infinity or NaN
// (they would be written as null): NaN saves as 0 and an infinity as the largest float.
double FloatForJson(float value);
double FiniteForJson(double value);
std::string_view KindName(const Json& json);

template <typename T> bool FitsIn(long long read) {
    return read >= static_cast<long long>(std::numeric_limits<T>::min()) &&
           (read <= 0 || static_cast<unsigned long long>(read) <= static_cast<unsigned long long>(std::numeric_limits<T>::max()));
}
template <typename T> std::string RangeText() {
    return std::to_string(std::numeric_limits<T>::min()) + ".." + std::to_string(std::numeric_limits<T>::max());
}
std::string FloatRangeText();

inline Json Save(bool value, SaveContext&) { return value; }
inline void Load(bool& value, const Json& json, LoadContext& context, const std::string& key) {
    if (json.is_boolean()) value = json.get<bool>();
    else context.Fail(key, "bool", json);
}
inline void Copy(const bool& source, bool& target, CopyContext&) { target = source; }

template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
Json Save(T value, SaveContext&) { return value; }
template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
void Load(T& value, const Json& json, LoadContext& context, const std::string& key) {
    long long read = 0;
    if (!ReadInteger(json, read)) return context.Fail(key, "int", json);
    if (!FitsIn<T>(read)) return context.FailRange(key, "int", RangeText<T>(), json);
    value = static_cast<T>(read);
}

template <typename T>
    requires std::is_enum_v<T>
Json Save(T value, SaveContext&) { return static_cast<long long>(value); }
template <typename T>
    requires std::is_enum_v<T>
void Load(T& value, const Json& json, LoadContext& context, const std::string& key) {
    using Underlying = std::underlying_type_t<T>;
    long long read = 0;
    if (!ReadInteger(json, read)) return context.Fail(key, "enum (int)", json);
    // Wider values would wrap into another member.
    if (!FitsIn<Underlying>(read)) return context.FailRange(key, "enum", RangeText<Underlying>(), json);
    value = static_cast<T>(read);
}

inline Json Save(float value, SaveContext&) { return FloatForJson(value); }
inline void Load(float& value, const Json& json, LoadContext& context, const std::string& key) {
    if (ReadFloat(json, value)) return;
    if (json.is_number()) context.FailRange(key, "float", FloatRangeText(), json);
    else context.Fail(key, "float", json);
}
inline Json Save(double value, SaveContext&) { return FiniteForJson(value); }
inline void Load(double& value, const Json& json, LoadContext& context, const std::string& key) {
    if (json.is_number() && std::isfinite(json.get<double>())) value = json.get<double>();
    else context.Fail(key, "finite double", json);
}

inline Json Save(const std::string& value, SaveContext&) { return value; }
inline void Load(std::string& value, const Json& json, LoadContext& context, const std::string& key) {
    if (json.is_string()) value = json.get<std::string>();
    else if (json.is_null()) value.clear();
    else context.Fail(key, "string", json);
}

template <typename T>
    requires(std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>)
void Copy(const T& source, T& target, CopyContext&) { target = source; }

// Vectors and colours are objects keyed by component name; missing keys keep their value.
template <int N> Json SaveVector(const glm::vec<N, float>& value) {
    static constexpr const char* keys[] = {"x", "y", "z", "w"};
    Json json = Json::object();
    for (int i = 0; i < N; ++i) json[keys[i]] = FloatForJson(value[i]);
    return json;
}
template <int N> void LoadVector(glm::vec<N, float>& value, const Json& json, LoadContext& context, const std::string& key) {
    static constexpr const char* keys[] = {"x", "y", "z", "w"};
    if (!json.is_object()) return context.Fail(key, "vector object {x, y...}", json);
    for (int i = 0; i < N; ++i) {
        auto it = json.find(keys[i]);
        if (it == json.end()) continue;
        Load(value[i], *it, context, key + "." + keys[i]);
    }
}
template <int N> Json Save(const glm::vec<N, float>& value, SaveContext&) { return SaveVector<N>(value); }
template <int N> void Load(glm::vec<N, float>& value, const Json& json, LoadContext& context, const std::string& key) {
    LoadVector<N>(value, json, context, key);
}
template <int N> void Copy(const glm::vec<N, float>& source, glm::vec<N, float>& target, CopyContext&) { target = source; }

Json Save(const Color& value, SaveContext&);
void Load(Color& value, const Json& json, LoadContext& context, const std::string& key);
inline void Copy(const Color& source, Color& target, CopyContext&) { target = source; }

template <Record T> Json Save(const T& value, SaveContext& context) { return FieldsOf<T>().Save(&value, context); }
template <Record T> void Load(T& value, const Json& json, LoadContext& context, const std::string& key) {
    if (!json.is_object()) return context.Fail(key, "object", json);
    FieldsOf<T>().Load(&value, json, context, key + ".");
}
template <Record T> void Copy(const T& source, T& target, CopyContext& context) {
    FieldsOf<T>().Copy(&source, &target, context);
}

template <typename T> Json Save(const std::vector<T>& values, SaveContext& context);
template <typename T> void Load(std::vector<T>& values, const Json& json, LoadContext& context, const std::string& key);
template <typename T> void Copy(const std::vector<T>& source, std::vector<T>& target, CopyContext& context);

// References: scene objects and components by path inside the tree being loaded (a string),
// templates by {"resource": path}; data assets by their resource path string.
Json SaveObjectReference(const Object* target, SaveContext& context);
Object* LoadResource(std::string_view path, const std::function<bool(const Object*)>& accepts, bool wantTemplate);
GameObject* AsGameObject(Object* object);
Object* AsObject(GameObject* object);
Object* FirstComponentOf(GameObject& object, const std::function<Object*(Component*)>& cast);

template <typename T> Json Save(const Ref<T>& ref, SaveContext& context) { return SaveObjectReference(ref.Get(), context); }

template <typename T> void Load(Ref<T>& ref, const Json& json, LoadContext& context, const std::string& key) {
    if (json.is_null()) {
        ref.Reset();
        return;
    }
    constexpr bool inTree = std::is_base_of_v<GameObject, T> || std::is_base_of_v<Component, T>;
    if constexpr (inTree) {
        auto castComponent = [](Component* c) -> Object* {
            if constexpr (std::is_base_of_v<Component, T>) return dynamic_cast<T*>(c);
            else return nullptr;
        };
        auto pick = [castComponent](Object* object) -> T* {
            if (!object) return nullptr;
            if constexpr (std::is_base_of_v<GameObject, T>) return dynamic_cast<T*>(object);
            else {
                GameObject* owner = AsGameObject(object);
                return owner ? dynamic_cast<T*>(FirstComponentOf(*owner, castComponent)) : nullptr;
            }
        };
        if (json.is_object() && json.contains("resource") && json["resource"].is_string()) {
            std::string path = json["resource"].get<std::string>();
            T* found = pick(LoadResource(path, nullptr, true));
            if (!found) context.Fail(key, "no template with the wanted component at \"" + path + "\"");
            ref = Ref<T>(found);
            return;
        }
        if (!json.is_string()) return context.Fail(key, "reference path string or {\"resource\": path}", json);
        if (!context.resolvePath) return context.Fail(key, "object references are only allowed inside a template or scene");
        std::string path = json.get<std::string>();
        context.deferred.push_back([&ref, path, key, pick](LoadContext& ctx) {
            T* found = pick(AsObject(ctx.resolvePath(path)));
            if (!found) ctx.Fail(key, "nothing of the wanted kind at the path \"" + path + "\"");
            ref = Ref<T>(found);
        });
    } else {
        if (!json.is_string()) return context.Fail(key, "resource path string", json);
        std::string path = json.get<std::string>();
        T* found = dynamic_cast<T*>(
            LoadResource(path, [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; }, false));
        if (!found) context.Fail(key, "no asset of the wanted type at \"" + path + "\"");
        ref = Ref<T>(found);
    }
}

template <typename T> void Copy(const Ref<T>& source, Ref<T>& target, CopyContext& context) {
    T* original = source.Get();
    target = Ref<T>(original ? dynamic_cast<T*>(context.Map(original)) : nullptr);
}

template <typename T> Json Save(const std::vector<T>& values, SaveContext& context) {
    Json json = Json::array();
    for (const T& value : values) json.push_back(Save(value, context));
    return json;
}
// An array replaces the whole list; null reads as empty, except in a save file, where the game
// never writes it.
template <typename T> void Load(std::vector<T>& values, const Json& json, LoadContext& context, const std::string& key) {
    if (json.is_null() && !context.strictKeys) {
        values.clear();
        return;
    }
    if (!json.is_array()) return context.Fail(key, "array", json);
    values.clear();
    values.resize(json.size());  // sized first: deferred references keep element addresses
    for (std::size_t i = 0; i < json.size(); ++i) {
        T element{};
        if constexpr (std::is_same_v<T, bool>) {
            Load(element, json[i], context, key + "[" + std::to_string(i) + "]");
            values[i] = element;
        } else {
            Load(values[i], json[i], context, key + "[" + std::to_string(i) + "]");
        }
    }
}
template <typename T> void Copy(const std::vector<T>& source, std::vector<T>& target, CopyContext& context) {
    target.clear();
    target.resize(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        if constexpr (std::is_same_v<T, bool>) target[i] = source[i];
        else Copy(source[i], target[i], context);
    }
}

} // namespace FieldCodec

// Typed builder of a field list: `fields.Add("cost", &SkillAsset::cost)`. A derived type's
// DeclareFields calls its base's first: `Base::DeclareFields(fields);`.
template <typename T> class FieldList {
public:
    FieldList(FieldListCore& core, std::function<T*(void*)> toSelf) : _core(&core), _toSelf(std::move(toSelf)) {}

    template <typename M, typename C>
        requires std::is_base_of_v<C, T>
    FieldList& Add(std::string name, M C::*member) {
        auto toSelf = _toSelf;
        FieldListCore::Entry entry;
        entry.name = std::move(name);
        entry.save = [toSelf, member](const void* root, SaveContext& context) {
            const T* self = toSelf(const_cast<void*>(root));
            return FieldCodec::Save(self->*member, context);
        };
        entry.load = [toSelf, member](void* root, const Json& json, LoadContext& context, const std::string& key) {
            FieldCodec::Load(toSelf(root)->*member, json, context, key);
        };
        entry.copy = [toSelf, member](const void* source, void* target, CopyContext& context) {
            FieldCodec::Copy(toSelf(const_cast<void*>(source))->*member, toSelf(target)->*member, context);
        };
        _core->_entries.push_back(std::move(entry));
        return *this;
    }

    // Lets `Base::DeclareFields(fields)` add the base's fields to this list.
    template <typename B>
        requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>)
    operator FieldList<B>&() {
        auto toSelf = _toSelf;
        auto view = std::make_shared<FieldList<B>>(*_core, [toSelf](void* root) -> B* { return toSelf(root); });
        _core->_views.push_back(view);
        return *view;
    }

private:
    FieldListCore* _core;
    std::function<T*(void*)> _toSelf;
};

template <typename T> const FieldListCore& FieldsOf() {
    static FieldListCore core;
    [[maybe_unused]] static const bool built = [] {
        if constexpr (DeclaresFields<T>) {
            FieldList<T> list(core, [](void* root) { return static_cast<T*>(root); });
            T::DeclareFields(list);
        }
        return true;
    }();
    return core;
}

// A registered type: created from JSON by name, with its field list.
struct TypeInfo {
    std::string name;
    std::type_index type;
    std::function<std::unique_ptr<Object>()> create;
    std::function<void*(Object*)> cast;  // to the pointer the field list works on; null if not this type
    const FieldListCore* fields = nullptr;
    bool isComponent = false;
    std::size_t size = 0;  // of one object of the type
};

// Registry of serialisable object types by name and by C++ type.
class TypeRegistry {
public:
    static void Add(TypeInfo info);
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& type);
    // The object's dynamic type, kept per kind of object (instantiating a template asks for every part).
    static const TypeInfo* FindFor(const Object& object);

    template <typename T> static bool Register(std::string name) {
        static_assert(std::is_base_of_v<Object, T>, "only engine objects are registered by name");
        TypeInfo info{std::move(name), std::type_index(typeid(T)), nullptr, nullptr, &FieldsOf<T>(),
                      std::is_base_of_v<Component, T>, sizeof(T)};
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info.create = [] {
                auto* made = new T();
                if constexpr (std::is_base_of_v<Component, T>) made->_frameHooks = T::template FrameHooksOf<T>();
                return std::unique_ptr<Object>(made);
            };
        }
        info.cast = [](Object* object) -> void* { return FastCast<T>(object); };
        Add(std::move(info));
        return true;
    }
};

// Saving, loading and copying whole objects through their registered field lists.
namespace Serialization {

Json ToJson(const Object& object, SaveContext* context = nullptr);
// Compact UTF-8 text, fields in declaration order, base class first.
std::string ToJsonText(const Object& object);
// Overwrites the fields whose keys are present; false (errors in context) on a kind mismatch.
bool FromJson(Object& object, const Json& json, LoadContext& context, const std::string& keyPrefix = "");
bool FromJsonText(Object& object, std::string_view text, std::string& error);
// Parses text in which no object holds a key twice (the parser would keep only the last); throws
// std::invalid_argument naming the key, or the parser's own error for malformed text.
Json ParseUniqueKeys(std::string_view text);
void CopyFields(const Object& source, Object& target, CopyContext& context);

template <Record T> Json RecordToJson(const T& record) {
    SaveContext context;
    return FieldsOf<T>().Save(&record, context);
}
template <Record T> bool RecordFromJson(T& record, const Json& json, std::string& error) {
    LoadContext context;
    FieldCodec::Load(record, json, context, "");
    if (!context.Ok()) error = context.errors.front();
    return context.Ok();
}

} // namespace Serialization

} // namespace Engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
// Registers a type under its own name (use at namespace scope in the type's .cpp).
#define ENGINE_REGISTER_TYPE(Type) ENGINE_REGISTER_TYPE_AS(Type, #Type)
#define ENGINE_REGISTER_TYPE_AS(Type, Name)                                                                  \
    namespace {                                                                                             \
    [[maybe_unused]] const bool ENGINE_CONCAT(registered_, __LINE__) = ::Engine::TypeRegistry::Register<Type>(Name); \
    }
