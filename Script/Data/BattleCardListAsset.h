#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Script/Core/AssetBase.h"
#include "Script/Data/CardInfo.h"
#include "Script/Data/KeptEntries.h"

namespace Data {

// One deck build: a card id per slot, empty slots hold "".
class BattleCardCfg {
public:
    // The build size as a constant; nothing reads it.
    inline static int _max = 8;
    int id = 0;
    int max = 8;
    std::vector<std::string> cardList = std::vector<std::string>(8);

    static void DeclareFields(Engine::FieldList<BattleCardCfg>& f) {
        f.Add("id", &BattleCardCfg::id).Add("max", &BattleCardCfg::max).Add("cardList", &BattleCardCfg::cardList);
    }
};

// The deck builds ("出战卡组") and the index of the build taken into battle.
class BattleCardListAsset : public GameUtility::AssetBase {
public:
    GameUtility::GameEvent<bool> editing;
    GameUtility::GameEvent<int> OnSelectedIdChanged;
    GameUtility::GameEvent<> ListChanged;

    int sameMax = 2;
    int _currId = 0;
    bool EditMode = false;
    std::vector<BattleCardCfg> list;

    int currId() const { return _currId; }
    // Saves, then raises OnSelectedIdChanged; an equal id does nothing.
    void currId(int value);
    void ChangeBuildId(int id) { currId(id); }

    int Max() const { return Current().max; }
    int Count() const { return int(list.size()); }
    const std::vector<std::string>& Cards() const { return Current().cardList; }
    bool HasCard() const;
    bool HasEnoughCards() const;
    // The library's card per slot of the current build; null for an empty or unowned slot.
    std::vector<CardInfoPtr> CardInfos() const;
    // The first slot holding a card of that id, -1 when none; nothing calls them.
    int FindIdx(const CardInfoPtr& info) const;
    static int FindIdx(const std::vector<CardInfoPtr>& list, const CardInfoPtr& info);
    int GetCardCount(const std::string& card) const;

    // The deck rule: at most sameMax copies (told by a toast), written into the first free slot; not saved.
    void AddCard(const CardInfoPtr& cardInfo);
    void RemoveCard(const CardInfoPtr& cardInfo, int idx);
    void Edit(bool mode);

    // A build index read from a save that names no build falls back to 0.
    void ValidateCurrentId();
    void AfterSaveLoaded() override { ValidateCurrentId(); }
    // Without a build no battle can deal a card, so a save without one is damage; so are more builds
    // than the content has, a build whose slots are not its max, and more copies than sameMax.
    std::string SaveProblem(const GameUtility::AssetBase& current) const override;
    // A slot naming a card the content does not know is empty until the player fills it.
    std::vector<std::string> KeepAsideUnknown(const Engine::Json& fields) override;
    void WriteKeptAside(Engine::Json& fields) const override;
    // The first write of the fields is the content's: its build count and sameMax bound every save.
    void FieldsWritten() override;

    BattleCardCfg& Current();
    const BattleCardCfg& Current() const;

protected:
    void Restored() override;

public:

    static void DeclareFields(Engine::FieldList<BattleCardListAsset>& f) {
        AssetBase::DeclareFields(f);
        f.Add("sameMax", &BattleCardListAsset::sameMax)
            .Add("_currId", &BattleCardListAsset::_currId)
            .Add("EditMode", &BattleCardListAsset::EditMode)
            .Add("list", &BattleCardListAsset::list);
    }

private:
    // Per build index.
    std::map<std::size_t, KeptEntries> _keptAside;
    struct Shape {
        std::size_t builds;
        int sameMax;
    };
    std::optional<Shape> _content;
};

} // namespace Data
