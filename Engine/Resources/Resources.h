#pragma once
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/ResourceRequest.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

// Registry of everything under the resource folder: data assets, templates and other file kinds,
// addressed by folder + name without extension, case-insensitively, each loaded once.
class Resources {
public:
    static void SetRoot(std::string folder);
    static const std::string& Root();

    // The shared object at path, or absent when there is none of that type (logged when malformed).
    template <typename T> static Ref<T> Load(std::string_view path) {
        if constexpr (std::is_same_v<T, GameObject>) return Ref<GameObject>(LoadTemplate(path));
        else if constexpr (std::is_base_of_v<Component, T>) {
            GameObject* root = LoadTemplate(path);
            return root ? root->GetComponent<T>() : Ref<T>();
        } else {
            auto accepts = [](const Object* o) { return FastCast<const T>(o) != nullptr; };
            return Ref<T>(FastCast<T>(LoadUntyped(path, accepts)));
        }
    }
    // Every object of type T directly in folder, in name order.
    template <typename T> static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<Ref<T>> found;
        for (const std::string& path : ListFolder(folder))
            if (auto loaded = Load<T>(path)) found.push_back(loaded);
        return found;
    }

    // The first object at path that accepts takes (several files may share a name).
    // Starts a load that completes, in request order, at the next frame's continuation point.
    template <typename T> static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        return StartAsync(path, [](std::string_view p) -> Object* {
            if constexpr (std::is_base_of_v<Component, T>) return Load<T>(p).Get();
            else return static_cast<Object*>(Load<T>(p).Get());
        });
    }
    static std::shared_ptr<ResourceRequest> StartAsync(std::string_view path,
                                                       std::function<Object*(std::string_view)> load);

    static Object* LoadUntyped(std::string_view path, const std::function<bool(const Object*)>& accepts);
    static GameObject* LoadTemplate(std::string_view path);
    // Resource paths (folder + name) of the files directly in folder, in name order.
    static std::vector<std::string> ListFolder(std::string_view folder);
    // The file a resource path names (any extension), or empty; wanted picks among same-named files.
    static std::string Resolve(std::string_view path, std::string_view wantedExtension = {});
    // Reads and parses the JSON file at a resource path; false (logged) when missing or malformed.
    static bool ReadJson(std::string_view path, nlohmann::ordered_json& json);
    static std::string PathOfTemplate(const GameObject& root);

    // Loader for a non-JSON file kind ("png", "wav"): makes the object from the file's full path.
    using Loader = std::function<std::unique_ptr<Object>(const std::string& file)>;
    static void RegisterLoader(std::string extension, Loader loader);

    // Forgets every cached object (tests); templates are destroyed, handles become absent.
    static void UnloadAll();
    // Keeps the parsed form of every JSON file read from now on, across unloads, and uses it again
    // while the file's text is the same: for a process that loads the same content over and over,
    // such as a run of many headless battles. Off by default (the parsed files cost memory).
    static void KeepParsedFiles(bool keep);
};

} // namespace Engine
