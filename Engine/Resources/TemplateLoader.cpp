/*
 * Builds GameObject trees from JSON, either one template or all the root objects of a scene.
 * TreeBuilder makes each node plain or as a copy of another template, attaches it, applies its
 * settings and goes on to its children. Errors are gathered in the LoadContext with the place they
 * occurred, and building mostly goes on after one, so a single load can report several. References
 * by path wait until the whole tree stands: each entry point sets resolvePath, builds, calls
 * ResolveDeferred and then clears resolvePath.
 */
#include "Engine/Resources/TemplateLoader.h"

#include "Engine/Core/Instantiate.h"
#include "Engine/Core/World.h"
#include "Engine/Resources/Resources.h"

namespace Engine {
namespace {

// Extends the location shown in errors: "objects" and 2 give "objects[2]".
std::string Index(const std::string& key, std::size_t i) { return key + "[" + std::to_string(i) + "]"; }

// The component of the given registered type name on object (first match).
Component* FindComponentByType(GameObject& object, std::string_view typeName) {
    const TypeInfo* info = TypeRegistry::Find(typeName);
    if (!info) return nullptr;
    // A destroyed component can still be in the list, so it must be passed over.
    for (const auto& component : object.Components())
        if (!component->IsDestroyed() && info->cast(component.get())) return component.get();
    return nullptr;
}

// Holds the context by reference, so the context must outlive the builder.
class TreeBuilder {
public:
    explicit TreeBuilder(LoadContext& context) : _context(context) {}

    // The key says where the node stands in the file, such as "(root).children[0]". The object is
    // attached before Apply, so its settings and children are read with it already in its place.
    // Null means that the object could not be made at all; errors inside Apply still return it and
    // show only in the context.
    GameObject* Node(const Json& json, Transform* parent, Scene* scene, const std::string& key) {
        if (!json.is_object()) {
            _context.Fail(key, "object", json);
            return nullptr;
        }
        GameObject* object = json.contains("template") ? Nested(json, key) : Plain(json, key);
        if (!object) return nullptr;
        if (parent) object->GetTransform().SetParent(parent, false);
        else World::AttachRoot(*object, scene);
        Apply(*object, json, key);
        return object;
    }

private:
    // The kind of transform has to be settled first because the object is created around it. Only
    // "type" is used here; Apply reads the values.
    GameObject* Plain(const Json& json, const std::string& key) {
        std::unique_ptr<Transform> transform;
        auto found = json.find("transform");
        if (found != json.end() && found->is_object() && found->contains("type")) {
            const Json& type = (*found)["type"];
            const TypeInfo* info = type.is_string() ? TypeRegistry::Find(type.get<std::string>()) : nullptr;
            std::unique_ptr<Object> made = info && info->create ? info->create() : nullptr;
            if (!made || !dynamic_cast<Transform*>(made.get())) {
                _context.Fail(key + ".transform.type", "a registered transform type", type);
                return nullptr;
            }
            // The dynamic_cast above has proved the type, so ownership can move across with a
            // static_cast.
            transform.reset(static_cast<Transform*>(made.release()));
        } else {
            transform = std::make_unique<Transform>();
        }
        // This name stands unless the JSON has a "name" of its own.
        return &World::NewObject("GameObject", std::move(transform), nullptr);
    }

    GameObject* Nested(const Json& json, const std::string& key) {
        const Json& path = json["template"];
        if (!path.is_string()) {
            _context.Fail(key + ".template", "template path string", path);
            return nullptr;
        }
        // May build the other template first, with its own context. A template that is still being
        // built gives null, so nesting in a circle ends as an error here instead of endless
        // recursion.
        GameObject* original = Resources::LoadTemplate(path.get<std::string>());
        if (!original) {
            _context.Fail(key + ".template", "no template at \"" + path.get<std::string>() + "\"");
            return nullptr;
        }
        std::unordered_map<const Object*, Object*> remap;
        // A copy is used so that the settings applied next leave the shared original unchanged.
        // The map is there for the cloning and is not needed afterwards.
        return CloneInactive(*original, remap);
    }

    // The order matters. Overrides run after components, so they can change one added by the same
    // node. Children come last, so an override path reaches the objects of the nested template but
    // not the children listed beside it.
    void Apply(GameObject& object, const Json& json, const std::string& key) {
        if (auto it = json.find("name"); it != json.end()) {
            if (it->is_string()) object.SetName(it->get<std::string>());
            else _context.Fail(key + ".name", "string", *it);
        }
        if (auto it = json.find("active"); it != json.end()) {
            if (it->is_boolean()) object.SetActive(it->get<bool>());
            else _context.Fail(key + ".active", "bool", *it);
        }
        if (auto it = json.find("transform"); it != json.end())
            Serialization::FromJson(object.GetTransform(), *it, _context, key + ".transform.");
        if (auto it = json.find("components"); it != json.end()) Components(object, *it, key + ".components");
        if (auto it = json.find("overrides"); it != json.end()) Overrides(object, *it, key + ".overrides");
        if (auto it = json.find("children"); it != json.end()) {
            if (!it->is_array()) return _context.Fail(key + ".children", "array", *it);
            // The result can be ignored, since a child that fails has recorded its error and the
            // others are still built.
            for (std::size_t i = 0; i < it->size(); ++i)
                Node((*it)[i], &object.GetTransform(), nullptr, Index(key + ".children", i));
        }
    }

    void Components(GameObject& object, const Json& list, const std::string& key) {
        if (!list.is_array()) return _context.Fail(key, "array", list);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Json& entry = list[i];
            std::string where = Index(key, i);
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                _context.Fail(where + ".type", "component type name string", entry.is_object() ? entry.value("type", Json()) : entry);
                continue;
            }
            std::string typeName = entry["type"].get<std::string>();
            const TypeInfo* info = TypeRegistry::Find(typeName);
            if (!info || !info->isComponent || !info->create) {
                _context.Fail(where + ".type", "unknown component type \"" + typeName + "\"");
                continue;
            }
            // Relies on the isComponent check above; without it the static_cast could turn some
            // other object into a Component.
            std::unique_ptr<Component> made(static_cast<Component*>(info->create().release()));
            // Set before the component is added, so that it joins the object already in the wanted
            // state.
            if (auto enabled = entry.find("enabled"); enabled != entry.end() && enabled->is_boolean())
                made->SetEnabled(enabled->get<bool>());
            Component* added = object.AddComponentInstance(std::move(made));
            // Read after adding, when the component belongs to its object. AddComponentInstance
            // may give null, in which case the fields are skipped.
            if (auto fields = entry.find("fields"); added && fields != entry.end())
                Serialization::FromJson(*added, *fields, _context, where + ".fields.");
        }
    }

    // Changes to the objects of a nested template: {"path", "type", "fields"} or {"path", "active"}.
    void Overrides(GameObject& object, const Json& list, const std::string& key) {
        if (!list.is_array()) return _context.Fail(key, "array", list);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Json& entry = list[i];
            std::string where = Index(key, i);
            if (!entry.is_object()) {
                _context.Fail(where, "object", entry);
                continue;
            }
            std::string path = entry.value("path", std::string());
            // An empty or absent path means the copied root itself.
            Transform* target = path.empty() ? &object.GetTransform() : object.GetTransform().Find(path);
            if (!target) {
                _context.Fail(where + ".path", "no object at \"" + path + "\"");
                continue;
            }
            if (auto active = entry.find("active"); active != entry.end() && active->is_boolean())
                target->GetGameObject().SetActive(active->get<bool>());
            // One entry may set "active" and change a component as well, so only an entry without
            // "type" ends here.
            if (!entry.contains("type")) continue;
            std::string typeName = entry.value("type", std::string());
            // "Transform" gives the object's transform whatever its actual type, including one
            // chosen through "transform.type".
            Component* component = typeName == "Transform" ? &target->GetGameObject().GetTransform()
                                                            : FindComponentByType(target->GetGameObject(), typeName);
            if (!component) {
                _context.Fail(where + ".type", "no component \"" + typeName + "\" at \"" + path + "\"");
                continue;
            }
            if (auto fields = entry.find("fields"); fields != entry.end())
                Serialization::FromJson(*component, *fields, _context, where + ".fields.");
        }
    }

    LoadContext& _context;
};

} // namespace

GameObject* TemplateLoader::BuildTemplate(const Json& json, LoadContext& context) {
    GameObject* root = nullptr;
    // Captures root by reference because it is still null at this point. Lookups made during the
    // build find nothing; those made by ResolveDeferred see the finished tree.
    context.resolvePath = [&root](std::string_view path) -> GameObject* {
        if (!root) return nullptr;
        if (path.empty() || path == ".") return root;
        Transform* found = root->GetTransform().Find(path);
        return found ? &found->GetGameObject() : nullptr;
    };
    root = TreeBuilder(context).Node(json, nullptr, nullptr, "(root)");
    context.ResolveDeferred();
    // The lambda refers to a local variable and must not stay in the context after the return.
    context.resolvePath = nullptr;
    // A template is all or nothing: one error anywhere, unresolved references included, destroys
    // the tree, so a half-built one is never returned.
    if (!context.Ok() && root) {
        World::Destroy(*root);
        root = nullptr;
    }
    return root;
}

// On false, the objects built so far stay in the scene, and the caller has to unload it.
bool TemplateLoader::BuildScene(const Json& json, Scene& scene, LoadContext& context) {
    if (!json.is_object()) {
        context.Fail("(scene)", "object", json);
        return false;
    }
    // The first part names a root object and the rest is looked up below it: "Board/Slots/Left"
    // finds the root "Board", then "Slots/Left". If several roots share the name, the search moves
    // on until one has the rest; a path without a slash takes the first.
    context.resolvePath = [&scene](std::string_view path) -> GameObject* {
        std::size_t slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        for (const Ref<GameObject>& root : scene.RootObjects()) {
            if (root->Name() != rootName) continue;
            if (slash == std::string_view::npos) return root.Get();
            Transform* found = root->GetTransform().Find(path.substr(slash + 1));
            if (found) return &found->GetGameObject();
        }
        return nullptr;
    };
    auto objects = json.find("objects");
    if (objects == json.end() || !objects->is_array()) {
        context.Fail("objects", "array", objects == json.end() ? Json() : *objects);
    } else {
        TreeBuilder builder(context);
        for (std::size_t i = 0; i < objects->size(); ++i) builder.Node((*objects)[i], nullptr, &scene, Index("objects", i));
    }
    // Runs after all the roots are built, so an object can refer to one that comes later in the
    // array.
    context.ResolveDeferred();
    context.resolvePath = nullptr;
    return context.Ok();
}

} // namespace Engine
