/*
 * Looks up commands by executor key and ages them out by tick; a lookup returns copies and leaves
 * the originals waiting, so several executors can read the same command.
 */
#include "Script/Core/Blackboard.h"
#include "Engine/Core/Reflection.h"

#include <algorithm>

#include "Script/Battle/SceneVariants.h"

namespace GameUtility {

std::vector<BlackBoardCommand> Blackboard::GetCommandsByExecutorKey(const std::string& executorKey) const {
    std::vector<BlackBoardCommand> found;
    for (const BlackBoardCommand& command : commands)
        if (std::find(command.executorKeys.begin(), command.executorKeys.end(), executorKey) != command.executorKeys.end())
            found.push_back(command);
    return found;
}

void Blackboard::FixedUpdate() {
    if (Battle::SceneVariants::IsPause() || commands.empty()) return;
    for (BlackBoardCommand& command : commands) --command.tick;
    // Zero still survives: a tick of 1 becomes 0 on the first step and is erased at -1 on the
    // second.
    std::erase_if(commands, [](const BlackBoardCommand& command) { return command.tick < 0; });
}

} // namespace GameUtility

ENGINE_REGISTER_TYPE_AS(GameUtility::Blackboard, "Blackboard")
