#pragma once
#include <functional>

#include "Script/Core/AssetBase.h"

namespace Manager {

// One player action over the save files: every file it changes is written, or none is and every
// asset it changed is put back as it was, so what the game holds is always what the disk holds.
// Inside an open one a save is held for the commit; a transaction made inside another joins it.
class SaveTransaction {
public:
    SaveTransaction();
    // An outermost transaction that was not committed (an exception left the action) is rolled back.
    ~SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

    // Writes every asset saved since the transaction opened, all or nothing; false when nothing could be
    // written, and then the changed assets are back as they were (the reason is in SaveManager::Failures).
    // A joined transaction leaves this to the outermost one and returns true.
    bool Commit();

    // Called by a player data asset before it changes, so an action that cannot be saved can be undone.
    static void Changing(GameUtility::AssetBase& asset);
    // Keeps the asset's save for the commit of the open transaction; false when none is open.
    static bool Hold(const GameUtility::AssetBase& asset);
    static bool IsOpen();

private:
    static void RollBack();
    bool _outermost = false;
    bool _finished = false;
};

} // namespace Manager
