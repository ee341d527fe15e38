/*
 * Holds raw JSON entries set aside from a saved list, keyed by their index there, and puts them
 * back into an array. InsertInto makes room for each entry, while FillEmptySlots uses places that
 * were left empty. Both copy the entries and keep them for the next write, whereas Take moves one
 * out.
 */
#include "Script/Data/KeptEntries.h"

#include <algorithm>

namespace Data {

std::optional<Engine::Json> KeptEntries::Take(std::size_t index) {
    auto found = _entries.find(index);
    if (found == _entries.end()) return std::nullopt;
    Engine::Json entry = std::move(found->second);
    _entries.erase(found);
    return entry;
}

void KeptEntries::InsertInto(Engine::Json& array) const {
    if (!array.is_array()) return;
    // Ascending indices: every earlier entry is back in place before a later one goes in.
    for (const auto& [index, entry] : _entries) {
        // With [A, C] and B kept at index 1, the result is [A, B, C]. An index beyond a shortened
        // array is clamped to its end.
        std::size_t at = std::min(index, array.size());
        array.insert(array.begin() + std::ptrdiff_t(at), entry);
    }
}

void KeptEntries::FillEmptySlots(Engine::Json& array) const {
    if (!array.is_array()) return;
    // A slot that is occupied keeps its content, and an index past the end is passed over.
    for (const auto& [index, entry] : _entries)
        if (index < array.size() && IsEmptySlot(array[index])) array[index] = entry;
}

std::vector<std::string> KeptEntries::Names() const {
    std::vector<std::string> names;
    for (const auto& [index, entry] : _entries) names.push_back(NameOf(entry));
    return names;
}

std::string KeptEntries::NameOf(const Engine::Json& entry) {
    if (entry.is_string()) return entry.get<std::string>();
    if (entry.is_object() && entry.contains("id") && entry["id"].is_string()) return entry["id"].get<std::string>();
    // An entry without a string id is named by its JSON text; the replace handler keeps invalid
    // UTF-8 from throwing.
    return entry.dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
}

const Engine::Json* KeptEntries::SavedList(const Engine::Json& fields, const char* key) {
    auto found = fields.find(key);
    // The pointer leads into `fields`, so it is valid only while that object lives unchanged.
    return found != fields.end() && found->is_array() ? &*found : nullptr;
}

bool KeptEntries::IsEmptySlot(const Engine::Json& slot) {
    if (slot.is_null()) return true;
    if (slot.is_string()) return slot.get_ref<const std::string&>().empty();
    // Whatever is not recognisably empty, such as a number, counts as taken and is not
    // overwritten.
    if (!slot.is_object()) return false;
    auto id = slot.find("id");
    return id == slot.end() || id->is_null() || (id->is_string() && id->get_ref<const std::string&>().empty());
}

} // namespace Data
