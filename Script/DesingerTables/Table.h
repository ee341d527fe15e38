#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace DesingerTables {

// A key that no row of a table defines: a fault of the content.
class MissingRowError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// A string-keyed table of design records that keeps the order its rows were added in.
template <typename Record>
class Table {
public:
    using Entry = std::pair<std::string, Record>;

    // A key added twice is a content fault and stops the build.
    void Add(std::string key, Record record) {
        if (_index.count(key)) throw std::logic_error("design row added twice: \"" + key + "\"");
        _index.emplace(key, _rows.size());
        _rows.emplace_back(std::move(key), std::move(record));
    }

    const Record& operator[](const std::string& key) const {
        if (const Record* record = Find(key)) return *record;
        throw MissingRowError("no design row \"" + key + "\"");
    }
    const Record* Find(const std::string& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_rows[it->second].second;
    }
    bool Contains(const std::string& key) const { return _index.count(key) > 0; }
    std::size_t size() const { return _rows.size(); }

    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        keys.reserve(_rows.size());
        for (const auto& row : _rows) keys.push_back(row.first);
        return keys;
    }
    auto begin() const { return _rows.cbegin(); }
    auto end() const { return _rows.cend(); }

private:
    std::vector<Entry> _rows;
    std::unordered_map<std::string, std::size_t> _index;
};

// A table built by its builder on the first touch and published only once complete; a build that
// fails leaves the table unset, so every later touch fails the same way.
template <typename Record, Table<Record> (*Build)()>
class LazyTable {
public:
    constexpr LazyTable() = default;

    const Table<Record>& Get() const {
        static const Table<Record> table = Build();
        return table;
    }
    const Record& operator[](const std::string& key) const { return Get()[key]; }
    const Record* Find(const std::string& key) const { return Get().Find(key); }
    bool Contains(const std::string& key) const { return Get().Contains(key); }
    std::size_t size() const { return Get().size(); }
    std::vector<std::string> Keys() const { return Get().Keys(); }
    auto begin() const { return Get().begin(); }
    auto end() const { return Get().end(); }
};

} // namespace DesingerTables
