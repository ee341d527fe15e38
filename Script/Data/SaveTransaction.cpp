/*
 * Groups the saves of one action so that they are written together or undone together. Nested
 * objects share one static OpenAction, and only the outermost one commits or rolls back. Changing
 * must run before an asset is altered, Hold queues its save, and Commit passes the queue to
 * SaveManager::SaveTogether.
 */
#include "Script/Data/SaveTransaction.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Script/Data/SaveManager.h"

namespace Manager {
namespace {

struct OpenAction {
    int depth = 0;
    // In the order the assets first changed; undone backwards.
    std::vector<std::pair<const GameUtility::AssetBase*, std::function<void()>>> restorePoints;
    std::vector<Engine::Ref<GameUtility::AssetBase>> held;
};

OpenAction& Open() {
    static OpenAction action;
    return action;
}

} // namespace

// The initializer reads the depth before the body raises it, so only the object that finds 0
// becomes outermost.
SaveTransaction::SaveTransaction() : _outermost(Open().depth == 0) { ++Open().depth; }

SaveTransaction::~SaveTransaction() {
    // Lowered before the rollback, so saves and changes started by the restores find no open
    // transaction and are not queued here.
    --Open().depth;
    if (!_outermost) return;
    if (!_finished) RollBack();
    Open() = OpenAction{};
}

bool SaveTransaction::IsOpen() { return Open().depth > 0; }

void SaveTransaction::Changing(GameUtility::AssetBase& asset) {
    if (!IsOpen()) return;
    auto& points = Open().restorePoints;
    // Only the first restore point counts: an asset going from 1 to 2 to 3 must return to 1.
    if (std::any_of(points.begin(), points.end(), [&asset](const auto& point) { return point.first == &asset; })) return;
    points.emplace_back(&asset, asset.RestorePoint());
}

bool SaveTransaction::Hold(const GameUtility::AssetBase& asset) {
    if (!IsOpen()) return false;
    auto& held = Open().held;
    if (std::none_of(held.begin(), held.end(), [&asset](const auto& ref) { return ref.Get() == &asset; }))
        held.emplace_back(const_cast<GameUtility::AssetBase*>(&asset));
    return true;
}

bool SaveTransaction::Commit() {
    if (!_outermost || _finished) return true;
    std::vector<const GameUtility::AssetBase*> assets;
    for (const Engine::Ref<GameUtility::AssetBase>& asset : Open().held)
        if (asset) assets.push_back(asset.Get());
    const bool saved = SaveManager::SaveTogether(assets);
    if (!saved) RollBack();
    _finished = true;
    // The depth is still above zero while a failed commit rolls back, so the restores may have
    // queued new entries; these are dropped here.
    Open().restorePoints.clear();
    Open().held.clear();
    return saved;
}

void SaveTransaction::RollBack() {
    // Taken out first: the views that the restores notify may start saves of their own.
    auto points = std::exchange(Open().restorePoints, {});
    Open().held.clear();
    for (auto point = points.rbegin(); point != points.rend(); ++point) point->second();
}

} // namespace Manager
