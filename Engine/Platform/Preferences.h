#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

// Key-value store of ints, floats and strings in one JSON file, rewritten atomically on every
// change. Each key keeps its kind: reading it as another kind gives the default, except that any
// number reads as a float.
class PreferenceStore {
public:
    // Reads the file; one that cannot be read or is not a flat object of single values is set aside
    // under a new name and the store starts empty.
    explicit PreferenceStore(std::string path);

    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);

    const std::string& Path() const { return _path; }

private:
    void Load();
    void Set(const std::string& key, nlohmann::ordered_json value);
    void Save() const;

    std::string _path;
    nlohmann::ordered_json _values = nlohmann::ordered_json::object();
};

// The game's preferences, kept in Paths::PreferencesFile() and opened on first use.
class Preferences {
public:
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0.0f);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);

    // Forgets the open store; the next call reads the file again (after the data folder changed).
    static void Reload();

private:
    static PreferenceStore& Store();
};

} // namespace Engine
