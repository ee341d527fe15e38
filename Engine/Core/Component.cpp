/*
 * Implements the component calls that need the game object, World or Scheduler behind them.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Core/World.h"

namespace Engine {

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

const std::string& Component::Name() const { return _gameObject->Name(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // An unattached component only stores the flag; AddComponentInstance syncs it on attachment.
    if (_gameObject && !_destroyed) World::SyncComponent(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // This tests whether OnEnable was dispatched, so an enabled component on an inactive object is
    // refused too.
    if (!_enableDispatched) {
        Log::Warning("StartCoroutine on '" + Name() + "' refused: " + TypeName() + " is inactive or disabled");
        return {};
    }
    return Scheduler::StartOwned(this, std::move(routine));
}

std::string Component::TypeName() const { return TypeNameOf(*this); }

} // namespace Engine
