#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/Reflection.h"

// Field codecs for records shared by reference (cards and equipment items move between lists as the same
// object). Found by argument-dependent lookup from the engine's list codecs, so they live in the records'
// own namespace. A missing record is written with its default fields; reading always makes a record.
namespace Data {

template <Engine::Record T>
Engine::Json Save(const std::shared_ptr<T>& value, Engine::SaveContext& context) {
    if (value) return Engine::FieldsOf<T>().Save(value.get(), context);
    T defaults;
    return Engine::FieldsOf<T>().Save(&defaults, context);
}

template <Engine::Record T>
void Load(std::shared_ptr<T>& value, const Engine::Json& json, Engine::LoadContext& context, const std::string& key) {
    value = std::make_shared<T>();
    if (json.is_null()) return;
    Engine::FieldCodec::Load(*value, json, context, key);
}

template <Engine::Record T>
void Copy(const std::shared_ptr<T>& source, std::shared_ptr<T>& target, Engine::CopyContext& context) {
    if (!source) {
        target.reset();
        return;
    }
    target = std::make_shared<T>();
    Engine::FieldsOf<T>().Copy(source.get(), target.get(), context);
}

// A list of shared records as it was: the very objects, and the fields of each, to be put back.
template <Engine::Record T>
class KeptList {
public:
    explicit KeptList(const std::vector<std::shared_ptr<T>>& list) {
        for (const std::shared_ptr<T>& record : list) _entries.emplace_back(record, Fields(record.get()));
    }
    // Puts the objects back in the list and their fields back; changed(record) runs for each record
    // whose fields were put back.
    template <typename Changed>
    void Restore(std::vector<std::shared_ptr<T>>& list, Changed changed) const {
        list.clear();
        for (const auto& entry : _entries) list.push_back(entry.first);
        for (const auto& [record, fields] : _entries) {
            if (!record || Fields(record.get()) == fields) continue;
            Engine::LoadContext context;
            Engine::FieldsOf<T>().Load(record.get(), fields, context, "");
            changed(*record);
        }
    }

private:
    static Engine::Json Fields(const T* record) {
        Engine::SaveContext context;
        return record ? Engine::FieldsOf<T>().Save(record, context) : Engine::Json();
    }
    std::vector<std::pair<std::shared_ptr<T>, Engine::Json>> _entries;
};

} // namespace Data
