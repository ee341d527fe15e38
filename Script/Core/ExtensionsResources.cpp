/*
 * Passes a request's completion event on to the stored continuation for as long as the awaiter
 * lives.
 */
#include "Script/Core/ExtensionsResources.h"

namespace GameUtility {

ResourceRequestAwaiter::ResourceRequestAwaiter(std::shared_ptr<Engine::ResourceRequest> request)
    : _request(std::move(request)) {
    if (_request) _listener = _request->completed.Add([this](Engine::AsyncOperation& operation) { Accomplish(operation); });
}

ResourceRequestAwaiter::~ResourceRequestAwaiter() {
    // The listener captures this, so it must be removed before the object goes.
    if (_request) _request->completed.Remove(_listener);
}

void ResourceRequestAwaiter::Accomplish(Engine::AsyncOperation&) {
    if (_continuation) _continuation();
}

} // namespace GameUtility
