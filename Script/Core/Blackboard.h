#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Any.h"
#include "Script/Core/PersistentSingleton.h"

namespace GameUtility {

// A command waiting on the blackboard for the executors named by its keys.
struct BlackBoardCommand {
    std::vector<std::string> executorKeys;
    int tick = 1;
    Engine::Any command;
};

// Shared commands that count down one fixed step at a time while the battle runs; nothing uses it.
class Blackboard : public PersistentSingleton<Blackboard> {
public:
    Engine::Any runtimeData;
    std::vector<BlackBoardCommand> commands;

    std::vector<BlackBoardCommand> GetCommandsByExecutorKey(const std::string& executorKey) const;

    static void DeclareFields(Engine::FieldList<Blackboard>&) {}

protected:
    // A command with tick 1 lives through two steps.
    void FixedUpdate() override;
};

} // namespace GameUtility
