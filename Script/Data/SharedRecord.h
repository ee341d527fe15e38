#pragma once
#include <memory>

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

} // namespace Data
