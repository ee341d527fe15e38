/*
 * Snapshots an asset's fields as JSON and returns a callback that writes them back, then calls
 * Restored; it does nothing if the asset reference is empty.
 */
#include "Script/Core/AssetBase.h"

namespace GameUtility {

std::function<void()> AssetBase::RestorePoint() {
    Engine::Json fields = Engine::Serialization::ToJson(*this);
    Engine::Ref<AssetBase> self(this);
    return [self, fields = std::move(fields)] {
        if (!self) return;
        Engine::LoadContext context;
        Engine::Serialization::FromJson(*self, fields, context);
        self->Restored();
    };
}

} // namespace GameUtility
