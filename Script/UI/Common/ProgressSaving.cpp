#include "Script/UI/Common/ProgressSaving.h"

#include <stdexcept>
#include <string>

#include "Engine/Core/Log.h"
#include "Script/Data/SaveManager.h"
#include "Script/Data/SaveTransaction.h"
#include "Script/UI/ToastManager.h"

namespace Manager {

bool ProgressSaving::Apply(const std::function<void()>& change) {
    SaveTransaction action;
    change();
    if (action.Commit()) return true;
    TellFailure();
    return false;
}

void ProgressSaving::TellFailure() {
    // The toast is a courtesy: a scene without a toast layer must not undo the change's caller.
    try {
        ToastManager::Instance()->CreatToast(SaveManager::SaveFailedText, FailureToastSeconds);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("the save failure could not be shown: ") + e.what());
    }
}

} // namespace Manager
