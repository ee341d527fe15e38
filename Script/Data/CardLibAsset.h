#pragma once
#include <string>
#include <vector>

#include "Script/Core/AssetBase.h"
#include "Script/Data/CardInfo.h"
#include "Script/Data/KeptEntries.h"
#include "Script/Data/SharedRecord.h"

namespace Data {

// The player's card library ("卡牌库"): one entry per owned card id.
class CardLibAsset : public GameUtility::AssetBase {
public:
    GameUtility::GameEvent<> OnListChanged;
    std::vector<CardInfoPtr> cardList;

    // Appends a card whose id is not owned yet and saves; an owned id keeps its old entry.
    void AddCard(const CardInfoPtr& cardInfo);
    CardInfoPtr Find(const std::string& id) const;
    // Removes that very card object; does not save; nothing calls it.
    void RemoveCard(const CardInfoPtr& cardInfo);
    // A paid level-up: raises the library card below level 4 and saves what changed.
    void LevelUp(const CardInfoPtr& card);
    std::function<void()> RestorePoint() override;

    // One entry per card id, each at a level of the level table.
    std::string SaveProblem(const GameUtility::AssetBase& current) const override;
    // Cards the content does not know leave the library until a later version knows them.
    std::vector<std::string> KeepAsideUnknown(const Engine::Json& fields) override;
    void WriteKeptAside(Engine::Json& fields) const override { _keptAside.InsertInto(fields["cardList"]); }

    static void DeclareFields(Engine::FieldList<CardLibAsset>& f) {
        AssetBase::DeclareFields(f);
        f.Add("cardList", &CardLibAsset::cardList);
    }

private:
    KeptEntries _keptAside;
};

// A single card as an asset; nothing reads it.
class CardInfoAsset : public GameUtility::AssetBase {
public:
    CardInfo card;

    static void DeclareFields(Engine::FieldList<CardInfoAsset>& f) {
        AssetBase::DeclareFields(f);
        f.Add("card", &CardInfoAsset::card);
    }
};

} // namespace Data
