/*
 * Issues listener ids from 1 upward, shared by all event types.
 */
#include "Engine/Core/Event.h"

namespace Engine::EventDetail {

ListenerId NextListenerId() {
    static ListenerId next = 1;
    return next++;
}

} // namespace Engine::EventDetail
