/*
 * Fills the engine's type registry with data assets, configuration assets and components, each
 * under a plain string name. The whole list sits in one function that does its work a single time,
 * however often it is called. A constant at the bottom calls it during static initialisation, so a
 * later explicit call finds the work already done. To make another class known here, include its
 * header and add one line to the list.
 */
#include "Script/Core/GameTypes.h"

#include "Engine/Core/Reflection.h"
#include "Script/Audio/AudioManager.h"
#include "Script/Audio/AudioPlayer.h"
#include "Script/Data/AiAsset.h"
#include "Script/Data/BattleCardListAsset.h"
#include "Script/Data/CardLibAsset.h"
#include "Script/Data/DataAsset.h"
#include "Script/Data/DropGroupAsset.h"
#include "Script/Data/EquipConfig.h"
#include "Script/Data/EquipListData.h"
#include "Script/Data/LevelListConfig.h"
#include "Script/Data/LevelListData.h"
#include "Script/Data/MiscConfigs.h"
#include "Script/Data/MoneyManager.h"
#include "Script/Data/MonsterAsset.h"
#include "Script/Data/SaveManager.h"
#include "Script/Data/SkillAsset.h"
#include "Script/Data/TutorialData.h"
#include "Script/Core/Blackboard.h"
#include "Script/Core/GameStart.h"
#include "Script/Core/Loading.h"
#include "Script/UI/CardView.h"
#include "Script/UI/ToastManager.h"
#include "Script/UI/Tutorial/TutorialManager.h"
#include "Script/UI/UILayer.h"

namespace GameUtility {

// The guard is local to the function, so the order of callers does not matter: whichever comes
// first, the constant below or an explicit call, runs the list and the rest pass through.
void RegisterFoundationTypes() {
    // A function-local static is initialised on the first pass only, and threads arriving
    // meanwhile wait for it. If a registration threw, the static would stay uninitialised and the
    // next call would start the list again.
    static const bool registered = [] {
        using Engine::TypeRegistry;
        // The string is a key that stored data refers to, written out separately from the class.
        // Renaming the class alone leaves such data valid; changing the string does not.
        TypeRegistry::Register<Data::HpAsset>("HpAsset");
        TypeRegistry::Register<Data::PowerAsset>("PowerAsset");
        TypeRegistry::Register<Data::Soul货币Asset>("Soul货币Asset");
        TypeRegistry::Register<Data::CardLibAsset>("CardLibAsset");
        TypeRegistry::Register<Data::CardInfoAsset>("CardInfoAsset");
        TypeRegistry::Register<Data::BattleCardListAsset>("BattleCardListAsset");
        TypeRegistry::Register<Data::EquipListData>("EquipListData");
        TypeRegistry::Register<Data::LevelListData>("LevelListData");
        TypeRegistry::Register<Data::TutorialData>("TutorialData");
        TypeRegistry::Register<Data::SaveDataAsset>("SaveDataAsset");
        // The namespace is not part of the key, so Data, Config, Manager and GameUtility classes
        // share one flat set of names. A new class needs a string that none of the others uses.
        TypeRegistry::Register<Config::SkillAsset>("SkillAsset");
        TypeRegistry::Register<Config::MonsterAsset>("MonsterAsset");
        TypeRegistry::Register<Config::LevelListConfig>("LevelListConfig");
        TypeRegistry::Register<Config::DropGroupAsset>("DropGroupAsset");
        TypeRegistry::Register<Config::EquipAsset>("EquipAsset");
        TypeRegistry::Register<Config::EquipLevelConfig>("EquipLevelConfig");
        TypeRegistry::Register<Config::LevelUpConfig>("LevelUpConfig");
        TypeRegistry::Register<Config::MoneyConfig>("MoneyConfig");
        TypeRegistry::Register<Config::Soul货币ListAsset>("Soul货币ListAsset");
        TypeRegistry::Register<Config::SystemConfig>("SystemConfig");
        TypeRegistry::Register<Config::TutorialInfo>("TutorialInfo");
        TypeRegistry::Register<Config::TutorialTypeCfg>("TutorialTypeCfg");
        TypeRegistry::Register<Config::BuffListAsset>("BuffListAsset");
        TypeRegistry::Register<Config::CardConfig>("CardConfig");
        TypeRegistry::Register<Config::FontListAsset>("FontListAsset");
        TypeRegistry::Register<Config::AiAsset>("AiAsset");
        TypeRegistry::Register<Manager::SaveManager>("SaveManager");
        TypeRegistry::Register<Manager::MoneyManager>("MoneyManager");
        TypeRegistry::Register<Manager::SoundSource>("SoundSource");
        TypeRegistry::Register<Manager::AudioManager>("AudioManager");
        TypeRegistry::Register<Manager::AudioPlayer>("AudioPlayer");
        TypeRegistry::Register<Manager::UIBase>("UIBase");
        TypeRegistry::Register<Manager::UILayer>("UILayer");
        TypeRegistry::Register<Manager::ToastHandler>("ToastHandler");
        TypeRegistry::Register<Manager::ToastManager>("ToastManager");
        TypeRegistry::Register<Manager::CardView>("CardView");
        TypeRegistry::Register<Manager::Loading>("Loading");
        TypeRegistry::Register<Manager::GameStart>("GameStart");
        TypeRegistry::Register<Manager::SaveNotice>("SaveNotice");
        TypeRegistry::Register<Manager::ScreenAdape>("ScreenAdape");
        TypeRegistry::Register<Manager::TutorialManager>("TutorialManager");
        TypeRegistry::Register<GameUtility::Blackboard>("Blackboard");
        // The value carries no result; it only gives the static something to be initialised with.
        return true;
    }();
    (void)registered;
}

namespace {
// Registered before main runs, so scenes and assets can name these types from the first load.
[[maybe_unused]] const bool registeredAtStart = (RegisterFoundationTypes(), true);
} // namespace

} // namespace GameUtility
