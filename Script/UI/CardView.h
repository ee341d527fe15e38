#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Script/Data/CardInfo.h"

namespace Manager {

// The face of a skill card: its icon, type, rank, name and power cost at its level.
class CardView : public Engine::Component {
public:
    Data::CardInfoPtr cardInfo;
    Engine::Ref<Engine::Image> iconImg;
    Engine::Ref<Engine::Image> typeImg;
    Engine::Ref<Engine::Image> levelImg;
    Engine::Ref<Engine::Text> powerText;
    Engine::Ref<Engine::Text> nameText;

    // Nothing for an empty card; a card whose skill config is missing is a content fault and throws.
    void Setup(const Data::CardInfoPtr& card);
    // The same, with the three sprites loaded in the background; each is set only if the view still exists.
    void SetupAsync(const Data::CardInfoPtr& card);
    void SetName(const Data::CardInfoPtr& card);
    void SetPower(int power);

    static std::string IconPath(const Data::CardInfo& card);
    static std::string TypePath(const Data::CardInfo& card);
    static std::string RankPath(const Data::CardInfo& card);

    static void DeclareFields(Engine::FieldList<CardView>&) {}

private:
    // Stores the card, names the view after it and binds the parts; returns the power cost.
    int Prepare(const Data::CardInfoPtr& card);
    void SyncTransforms();
};

} // namespace Manager
