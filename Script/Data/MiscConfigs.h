#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Render/Sprite.h"
#include "Script/Core/AssetBase.h"
#include "Script/Data/DataAsset.h"
#include "Script/Data/PropertyRecord.h"
#include "Script/Data/TutorialType.h"

namespace Config {

// Card level-up prices ("Config/卡牌升级配置"): raising a card of level n costs cost[n-1].
class LevelUpConfig : public GameUtility::AssetBase {
public:
    PropertyRecord prop = Battle::ChaProperty::zero;
    std::vector<int> cost;
    std::vector<int> equipCost;

    static void DeclareFields(Engine::FieldList<LevelUpConfig>& f) {
        AssetBase::DeclareFields(f);
        f.Add("prop", &LevelUpConfig::prop).Add("cost", &LevelUpConfig::cost).Add("equipCost", &LevelUpConfig::equipCost);
    }
};

enum class E货币类型 : std::int32_t { 魂石 = 0, 钱币 = 1, 魂魄 = 2 };

// The look of one currency in price widgets.
class MoneyConfig : public GameUtility::AssetBase {
public:
    E货币类型 type = E货币类型::魂石;
    Engine::Ref<Engine::Sprite> icon;

    static void DeclareFields(Engine::FieldList<MoneyConfig>& f) {
        AssetBase::DeclareFields(f);
        f.Add("type", &MoneyConfig::type).Add("icon", &MoneyConfig::icon);
    }
};

// One currency entry of the menu bar.
struct Soul货币 {
    E货币类型 type = E货币类型::魂石;
    Engine::Ref<Engine::Sprite> icon;
    Engine::Ref<Data::Soul货币Asset> asset;

    static void DeclareFields(Engine::FieldList<Soul货币>& f) {
        f.Add("type", &Soul货币::type).Add("icon", &Soul货币::icon).Add("asset", &Soul货币::asset);
    }
};

// The currencies in display order ("Config/货币列表").
class Soul货币ListAsset : public GameUtility::AssetBase {
public:
    std::vector<Soul货币> list;

    static void DeclareFields(Engine::FieldList<Soul货币ListAsset>& f) {
        AssetBase::DeclareFields(f);
        f.Add("list", &Soul货币ListAsset::list);
    }
};

// System settings ("Config/系统配置"). The online service settings ship empty and are never read or shown.
class SystemConfig : public GameUtility::AssetBase {
public:
    float DragTimeScale = 0.2f;
    float qteTime = 2;
    std::string ClientID;
    std::string ClientToken;
    std::string ServerURL;

    static void DeclareFields(Engine::FieldList<SystemConfig>& f) {
        AssetBase::DeclareFields(f);
        f.Add("DragTimeScale", &SystemConfig::DragTimeScale).Add("qteTime", &SystemConfig::qteTime);
        f.Add("ClientID", &SystemConfig::ClientID).Add("ClientToken", &SystemConfig::ClientToken);
        f.Add("ServerURL", &SystemConfig::ServerURL);
    }
};

// One designer tutorial step ("Config/教程/<type name>").
class TutorialInfo : public GameUtility::AssetBase {
public:
    Data::TutorialType type = Data::TutorialType::None;
    bool IsShowBg = false;
    std::string text;
    Engine::Ref<Engine::Sprite> img;
    glm::vec2 pos{0, 0};
    glm::vec2 targetPos{0, 0};
    glm::vec2 targetSize{0, 0};
    Data::TutorialType nextId = Data::TutorialType::None;
    bool pauseGame = false;
    Data::TutorialType needFinishTutorial = Data::TutorialType::None;

    static void DeclareFields(Engine::FieldList<TutorialInfo>& f) {
        AssetBase::DeclareFields(f);
        f.Add("type", &TutorialInfo::type).Add("IsShowBg", &TutorialInfo::IsShowBg).Add("text", &TutorialInfo::text);
        f.Add("img", &TutorialInfo::img).Add("pos", &TutorialInfo::pos).Add("targetPos", &TutorialInfo::targetPos);
        f.Add("targetSize", &TutorialInfo::targetSize).Add("nextId", &TutorialInfo::nextId);
        f.Add("pauseGame", &TutorialInfo::pauseGame).Add("needFinishTutorial", &TutorialInfo::needFinishTutorial);
    }
};

// The tutorial step names, kept for the editor; the game does not use it.
class TutorialTypeCfg : public GameUtility::AssetBase {
public:
    std::vector<std::string> types;

    static void DeclareFields(Engine::FieldList<TutorialTypeCfg>& f) {
        AssetBase::DeclareFields(f);
        f.Add("types", &TutorialTypeCfg::types);
    }
};

// One buff of the glossary; stack is a run-time counter of the buff list display and is not saved.
struct BuffInfo {
    std::string id;
    Engine::Ref<Engine::Sprite> icon;
    int stack = 0;
    std::string desc;

    static void DeclareFields(Engine::FieldList<BuffInfo>& f) {
        f.Add("id", &BuffInfo::id).Add("icon", &BuffInfo::icon).Add("desc", &BuffInfo::desc);
    }
};

// The buff glossary ("Config/Buff说明").
class BuffListAsset : public GameUtility::AssetBase {
public:
    std::vector<BuffInfo> list;

    static void DeclareFields(Engine::FieldList<BuffListAsset>& f) {
        AssetBase::DeclareFields(f);
        f.Add("list", &BuffListAsset::list);
    }
};

// Every card id of the game ("Config/Card/卡牌列表").
class CardConfig : public GameUtility::AssetBase {
public:
    std::vector<std::string> cards;

    static void DeclareFields(Engine::FieldList<CardConfig>& f) {
        AssetBase::DeclareFields(f);
        f.Add("cards", &CardConfig::cards);
    }
};

// A font by resource path.
struct FontAsset {
    std::string font;
    static void DeclareFields(Engine::FieldList<FontAsset>& f) { f.Add("font", &FontAsset::font); }
};

// The fonts of the floating texts ("Config/字体列表").
class FontListAsset : public GameUtility::AssetBase {
public:
    std::vector<FontAsset> list;

    static void DeclareFields(Engine::FieldList<FontListAsset>& f) {
        AssetBase::DeclareFields(f);
        f.Add("list", &FontListAsset::list);
    }
};

} // namespace Config
