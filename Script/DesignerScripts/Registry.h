#pragma once
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace DesignerScripts {

// A name that no registry holds: a fault of the content.
class MissingScriptError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// A name-keyed set of callbacks that keeps its registration order.
template <typename Callback>
class Registry {
public:
    using mapped_type = Callback;

    void Add(std::string key, Callback callback) {
        _index.emplace(key, _entries.size());
        _entries.emplace_back(std::move(key), std::move(callback));
    }
    const Callback* Find(const std::string& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    bool Contains(const std::string& key) const { return _index.count(key) > 0; }
    std::size_t size() const { return _entries.size(); }
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& entry : _entries) keys.push_back(entry.first);
        return keys;
    }

private:
    std::vector<std::pair<std::string, Callback>> _entries;
    std::unordered_map<std::string, std::size_t> _index;
};

// Looks a name up without a presence check: a missing key throws.
template <typename Callback>
const Callback& Lookup(const Registry<Callback>& registry, const std::string& key) {
    if (const Callback* callback = registry.Find(key)) return *callback;
    throw MissingScriptError("script not registered: \"" + key + "\"");
}

// The callback a design row names, or none for "": a name no registry holds throws.
template <typename Callback>
Callback Bind(const Registry<Callback>& registry, const std::string& name) {
    if (name.empty()) return {};
    return Lookup(registry, name);
}

// Registered for a name whose script body is not written yet: does nothing and yields nothing.
template <typename Result, typename... Args>
Result Unwritten(Args...) {
    return Result{};
}

} // namespace DesignerScripts
