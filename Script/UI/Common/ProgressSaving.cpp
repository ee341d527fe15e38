#include "Script/UI/Common/ProgressSaving.h"

#include <stdexcept>
#include <string>

#include "Engine/Core/Log.h"
#include "Script/Data/SaveManager.h"
#include "Script/UI/ToastManager.h"

namespace Manager {

bool ProgressSaving::Apply(const std::function<void()>& change) {
    SaveManager::FailureScope saving;
    change();
    if (!saving.Failed()) return true;
    // The toast is a courtesy: a scene without a toast layer must not undo the change's caller.
    try {
        ToastManager::Instance()->CreatToast(SaveManager::SaveFailedText);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("the save failure could not be shown: ") + e.what());
    }
    return false;
}

} // namespace Manager
