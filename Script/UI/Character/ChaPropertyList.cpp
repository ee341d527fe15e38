/*
 * Lists the fields of a fighter's property record whose names start with "s_", one cell with name
 * and value for each. The fields come from the record's own field list, so a newly declared one
 * with that prefix appears without a change here. The list is rebuilt at start and whenever the
 * asset reports a property change while this component is enabled.
 */
#include "Script/UI/Character/ChaPropertyList.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Script/Data/PropertyRecord.h"
#include "Script/UI/ListUIHelper.h"

ENGINE_REGISTER_TYPE(ChaPropertyList)

namespace {

const std::string kPrefix = "s_";

void SetChildText(Engine::Transform& cell, const char* name, const std::string& text) {
    Engine::Transform* child = cell.Find(name);
    Engine::Ref<Engine::Text> label = child ? child->GetGameObject().GetComponent<Engine::Text>() : Engine::Ref<Engine::Text>();
    if (label) label->text = text;
}

} // namespace

// A name without the prefix comes back whole. A second "s_" cuts the label even inside a word:
// "s_hps_max" gives "hp".
std::string ChaPropertyList::Label(const std::string& fieldName) {
    size_t start = fieldName.find(kPrefix);
    if (start == std::string::npos) return fieldName;
    start += kPrefix.size();
    size_t end = fieldName.find(kPrefix, start);
    return fieldName.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void ChaPropertyList::OnEnable() {
    if (!propertyAsset) return;
    propertyAsset->OnPropChanged.Remove(this, &ChaPropertyList::OnPropChanged);
    propertyAsset->OnPropChanged.Add(this, &ChaPropertyList::OnPropChanged);
}

void ChaPropertyList::Start() {
    if (button)
        if (Engine::Ref<Engine::Button> press = button->GetGameObject().GetComponent<Engine::Button>()) {
            press->onClick.Clear();
            press->onClick.Add(this, &ChaPropertyList::OnClickLevelUp);
        }
    SetupList();
}

void ChaPropertyList::OnDisable() {
    if (propertyAsset) propertyAsset->OnPropChanged.Remove(this, &ChaPropertyList::OnPropChanged);
}

void ChaPropertyList::OnPropChanged(const Battle::ChaProperty&) { SetupList(); }

void ChaPropertyList::SetupList() {
    // The first child serves as the cell template, so a list without children cannot be built.
    if (!listTransform || !propertyAsset || listTransform->ChildCount() == 0) return;
    // The cells read from a copy, so they all show the same state of the record.
    const Config::PropertyRecord copy = propertyAsset->prop;
    Engine::SaveContext context;
    const Engine::FieldListCore& fields = Engine::FieldsOf<Config::PropertyRecord>();
    std::vector<const Engine::FieldListCore::Entry*> listed;
    // Searching backwards from position 0 can match only at the start, so a name with "s_" further
    // in is not listed.
    for (const auto& entry : fields.Entries())
        if (entry.name.rfind(kPrefix, 0) == 0) listed.push_back(&entry);
    propList.clear();
    for (const auto* entry : listed) propList.push_back(entry->name);
    Manager::ListUIHelper::CreateListView(*listTransform, *listTransform->GetChild(0), int(listed.size()),
                                          [&](Engine::Transform& cell, int i) {
        const auto& entry = *listed[size_t(i)];
        SetChildText(cell, "name", Label(entry.name));
        SetChildText(cell, "value", entry.save(&copy, context).dump());
    }, true);
}
