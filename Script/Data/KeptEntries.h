#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Reflection.h"

namespace Data {

// Entries of a saved list that this version's content does not know, each as the file held it and
// at the index it had there, so that the next save writes them back for a later version.
class KeptEntries {
public:
    void Clear() { _entries.clear(); }
    bool Empty() const { return _entries.empty(); }
    void Keep(std::size_t index, Engine::Json entry) { _entries[index] = std::move(entry); }
    bool Holds(std::size_t index) const { return _entries.count(index) > 0; }
    // Removes and returns the entry kept for that index.
    std::optional<Engine::Json> Take(std::size_t index);

    // Starts anew from a list just read from the save array `saved` (null when the file held none):
    // the elements that `known` refuses leave the list and are kept as the file held them.
    template <typename T, typename Known>
    std::vector<std::string> TakeUnknown(std::vector<T>& list, const Engine::Json* saved, Known known) {
        Clear();
        if (!saved || saved->size() != list.size()) return {};
        std::vector<T> kept;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (known(list[i])) kept.push_back(std::move(list[i]));
            else Keep(i, (*saved)[i]);
        }
        list = std::move(kept);
        return Names();
    }

    // For a list the game only appends to: each entry goes back in at its old index.
    void InsertInto(Engine::Json& array) const;
    // For fixed slots: each entry fills its slot while the game left that slot empty.
    void FillEmptySlots(Engine::Json& array) const;
    // What the player and the log are told: the entries' ids.
    std::vector<std::string> Names() const;
    // The id of one saved entry: a string itself, an object's "id", else its JSON text.
    static std::string NameOf(const Engine::Json& entry);

    // The array the save file holds under key, or null when it holds none (the field kept its value).
    static const Engine::Json* SavedList(const Engine::Json& fields, const char* key);
    // The slot a game with this many slots writes as empty: null, an empty string, an item without id.
    static bool IsEmptySlot(const Engine::Json& slot);

private:
    std::map<std::size_t, Engine::Json> _entries;
};

} // namespace Data
