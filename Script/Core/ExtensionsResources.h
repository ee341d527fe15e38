#pragma once
#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/Routine.h"
#include "Engine/Resources/Resources.h"

namespace GameUtility {

// Wraps an asynchronous resource request so a callback runs when it completes (main thread); nothing uses it.
class ResourceRequestAwaiter {
public:
    explicit ResourceRequestAwaiter(std::shared_ptr<Engine::ResourceRequest> request);
    ~ResourceRequestAwaiter();
    ResourceRequestAwaiter(const ResourceRequestAwaiter&) = delete;
    ResourceRequestAwaiter& operator=(const ResourceRequestAwaiter&) = delete;

    bool IsCompleted() const { return _request && _request->isDone(); }
    // Keeps one continuation; a second call replaces the first.
    void OnCompleted(std::function<void()> continuation) { _continuation = std::move(continuation); }
    void Accomplish(Engine::AsyncOperation& operation);
    void GetResult() const {}
    const std::shared_ptr<Engine::ResourceRequest>& resourceRequest() const { return _request; }

private:
    std::function<void()> _continuation;
    std::shared_ptr<Engine::ResourceRequest> _request;
    Engine::ListenerId _listener = 0;
};

// Awaitable loading of resources by path.
class ExtensionsResources {
public:
    // A new awaiter for the request; nothing calls it.
    static std::unique_ptr<ResourceRequestAwaiter> GetAwaiter(std::shared_ptr<Engine::ResourceRequest> request) {
        return std::make_unique<ResourceRequestAwaiter>(std::move(request));
    }

    // Completes on the main thread with the asset, or absent when there is none of type T at the path.
    template <typename T>
    static Engine::Task<Engine::Ref<T>> LoadResourcesAsync(std::string path) {
        std::shared_ptr<Engine::ResourceRequest> request = Engine::Resources::LoadAsync<T>(path);
        // The named request keeps the load alive; awaiting it by reference avoids a temporary that
        // g++ 12 would destroy twice.
        co_await *request;
        co_return request->template Asset<T>();
    }
};

} // namespace GameUtility
