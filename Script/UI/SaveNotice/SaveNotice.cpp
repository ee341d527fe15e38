/*
 * Fills the box with the pending save report, marks that report as told, and shows the box only
 * when there was something to tell.
 */
#include "Script/UI/SaveNotice/SaveNotice.h"

#include "Engine/Core/GameObject.h"
#include "Script/Data/SaveReport.h"

namespace Manager {

void SaveNotice::ShowReport() {
    const bool any = !SaveReport::Empty();
    if (any && text) text->text = "<color=#F2D18C>" + Title + "</color>\n" + SaveReport::NoticeText();
    SaveReport::Told();
    GetGameObject().SetActive(any);
}

} // namespace Manager

ENGINE_REGISTER_TYPE_AS(Manager::SaveNotice, "SaveNotice")
