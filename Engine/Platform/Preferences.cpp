#include "Engine/Platform/Preferences.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>

namespace Engine {

PreferenceStore::PreferenceStore(std::string path) : _path(std::move(path)) { Load(); }

namespace {

// Preferences are one flat object of scalars; anything nested is damage (and would cost stack to walk).
std::string ShapeProblem(const nlohmann::ordered_json& parsed) {
    if (parsed.is_discarded()) return "not JSON";
    if (!parsed.is_object()) return "not an object";
    for (const auto& item : parsed.items())
        if (item.value().is_structured()) return "the value of \"" + item.key() + "\" is not a single value";
    return {};
}

} // namespace

void PreferenceStore::Load() {
    if (!Files::Exists(_path)) return;
    std::string problem;
    std::optional<std::string> text = Files::ReadText(_path, &problem);
    if (text) {
        nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(*text, nullptr, false);
        problem = ShapeProblem(parsed);
        if (problem.empty()) {
            _values = std::move(parsed);
            return;
        }
    }
    // A file that exists but cannot be used is kept under a new name, never overwritten by the defaults.
    std::optional<std::string> aside = Files::SetAside(_path);
    Log::Warning("Preferences: " + _path + " is damaged (" + problem + "); " +
                 (aside ? "set aside as " + *aside : "could not be set aside") + ", defaults used");
}

bool PreferenceStore::HasKey(const std::string& key) const { return _values.contains(key); }

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    auto it = _values.find(key);
    if (it == _values.end() || !it->is_number_integer()) return fallback;
    // A hand-edited value beyond the int range reads as absent rather than wrapping.
    if (it->is_number_unsigned()) {
        auto value = it->get<std::uint64_t>();
        return value <= std::uint64_t(INT_MAX) ? int(value) : fallback;
    }
    auto value = it->get<std::int64_t>();
    return value >= INT_MIN && value <= INT_MAX ? int(value) : fallback;
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
    auto it = _values.find(key);
    // A hand-edited 1 is as good as 1.0; a value beyond the float range reads as absent.
    // The shortest text of the largest float reads as a double just above it and still counts.
    float value = 0;
    return it != _values.end() && FieldCodec::ReadFloat(*it, value) ? value : fallback;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = _values.find(key);
    return it != _values.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void PreferenceStore::SetInt(const std::string& key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("Preferences: ignored non-finite value for " + key);
        return;
    }
    // The float's own shortest text (0.8), not that of the double it widens to (0.800000011920929).
    Set(key, FieldCodec::FloatForJson(value));
}
void PreferenceStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void PreferenceStore::DeleteKey(const std::string& key) {
    if (_values.erase(key) > 0) Save();
}

void PreferenceStore::Set(const std::string& key, nlohmann::ordered_json value) {
    auto it = _values.find(key);
    if (it != _values.end() && it->type() == value.type() && *it == value) return;
    _values[key] = std::move(value);
    Save();
}

void PreferenceStore::Save() const {
    std::string dir = std::filesystem::path(_path).parent_path().string();
    if (!dir.empty() && !Files::CreateDirectories(dir)) return;
    // A failed write keeps the values in memory; the next change tries again.
    Files::WriteAtomic(_path, _values.dump(2) + "\n");
}

namespace {
std::unique_ptr<PreferenceStore>& Open() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}
} // namespace

PreferenceStore& Preferences::Store() {
    auto& store = Open();
    if (!store) store = std::make_unique<PreferenceStore>(Paths::PreferencesFile());
    return *store;
}

bool Preferences::HasKey(const std::string& key) { return Store().HasKey(key); }
int Preferences::GetInt(const std::string& key, int fallback) { return Store().GetInt(key, fallback); }
float Preferences::GetFloat(const std::string& key, float fallback) { return Store().GetFloat(key, fallback); }
std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    return Store().GetString(key, fallback);
}
void Preferences::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
void Preferences::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
void Preferences::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
void Preferences::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void Preferences::Reload() { Open().reset(); }

} // namespace Engine
