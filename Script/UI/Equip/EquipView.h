#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Script/Data/EquipData.h"

// The face of an equipment item: icon, name, rank sprite and the slot-and-rank text; it follows the item's level.
class EquipView : public Engine::Component {
public:
    Engine::Ref<Engine::Image> iconImg;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::Image> levelImg;
    Data::EquipDataPtr data;

    // Shows the view exactly for a real item and redraws it on that item's level-ups.
    void Setup(const Data::EquipDataPtr& item);
    void SyncTransforms();
    void UpdateView(Data::EquipData& item);
    // The text at once; the rank sprite when its load completes, if the view still exists.
    void SetLevel(const Data::EquipData& item);
    void SetName(const std::string& name);
    void SetIcon(const Engine::Ref<Engine::Sprite>& icon);

    static std::string RankPath(int level) { return "Icon/CardRank/" + std::to_string(level); }

    static void DeclareFields(Engine::FieldList<EquipView>&) {}

protected:
    void OnDisable() override;

private:
    void Unsubscribe();
};
