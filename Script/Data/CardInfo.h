#pragma once
#include <memory>
#include <string>

#include "Engine/Core/Reflection.h"
#include "Script/Core/GameEvent.h"

namespace Config { class SkillAsset; }

namespace Data {

// An owned card: a skill id and its level 1 to 4. Shared by reference between the library and its views.
class CardInfo {
public:
    CardInfo() = default;
    CardInfo(std::string id, int level) : id(std::move(id)), level(level) {}

    GameUtility::GameEvent<> OnLevelChanged;
    std::string id;
    int level = 1;

    // Empty without an id or with a level outside 1..4.
    bool IsNull() const { return id.empty() || level < 1 || level > 4; }
    Config::SkillAsset* skill() const;
    // Raises the library card of this id unless it is at level 4; nothing calls it.
    void LevelUp();

    static void DeclareFields(Engine::FieldList<CardInfo>& f) { f.Add("id", &CardInfo::id).Add("level", &CardInfo::level); }
};

using CardInfoPtr = std::shared_ptr<CardInfo>;

} // namespace Data
