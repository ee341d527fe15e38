#pragma once
#include <string>
#include <unordered_map>
#include <vector>
#include "Script/Battle/ChaState.h"
#include "Script/Battle/Core/ObjectRef.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/UI/RectTransform.h"
#include "Script/Data/MiscConfigs.h"

// A display widget listing a fighter's buffs, read from the fighter every frame; the cells are
// rebuilt when the rows or their stacks change.
class BuffListUI : public Engine::Component {
public:
    using Rows = std::vector<Config::BuffInfo*>;

    Battle::ObjectRef playerObject;
    Engine::Ref<Battle::ChaState> playerState;
    // The records of the buffs worth showing; a row is the asset's own record with its stack filled in.
    Engine::Ref<Config::BuffListAsset> buffListAsset;
    // The cell container; its first child is the cell template.
    Engine::Ref<Engine::RectTransform> list;

    const Rows& buffList() const { return _buffList; }
    // Storing a list other than the current one rebuilds the cells.
    void buffList(Rows rows);

    void UpdateList();
    Rows FormatBuffList();
    void UpdateListUI();
    void ItemCallback(Engine::Transform& node, int index);

    static void DeclareFields(Engine::FieldList<BuffListUI>& f) {
        f.Add("playerObject", &BuffListUI::playerObject).Add("buffListAsset", &BuffListUI::buffListAsset);
        f.Add("list", &BuffListUI::list);
    }

protected:
    void Update() override;

private:
    Config::BuffInfo* FindRecord(const std::string& id) const;

    Rows _buffList;
    bool _reportedNoTemplate = false;
    // What the cells show now (each row with its stack), so an unchanged list leaves them alone.
    std::vector<std::pair<const Config::BuffInfo*, int>> _shown;
    bool _everShown = false;
    // The fighter's buffs (each with its stack and id) and the source the rows were last made from:
    // while they stay the same the rows and the stacks they show do too.
    struct ReadBuff {
        const Battle::BuffObj* buff;
        int stack;
        std::string id;
    };
    bool SameBuffsAsBefore() const;
    void RememberBuffs();
    std::vector<ReadBuff> _readBuffs;
    const Battle::ChaState* _readFighter = nullptr;
    const Config::BuffListAsset* _readAsset = nullptr;
    // The asset's records by id (the first of each), rebuilt when the asset or its list is replaced.
    mutable std::unordered_map<std::string, std::size_t> _recordIndex;
    mutable const Config::BuffListAsset* _indexedAsset = nullptr;
    mutable const Config::BuffInfo* _indexedList = nullptr;
    mutable std::size_t _indexedSize = 0;
};
