#pragma once
#include "Engine/Core/AsyncOperation.h"

#include <string>

namespace Engine {

// An asynchronous resource load; completes at the next frame's continuation point.
class ResourceRequest : public AsyncOperation {
public:
    explicit ResourceRequest(std::string path) : _path(std::move(path)) {}

    const std::string& Path() const { return _path; }
    // The loaded object once done; absent when nothing of the wanted type is at the path.
    Object* AssetObject() const { return _asset.Get(); }
    template <typename T> Ref<T> Asset() const { return Ref<T>(FastCast<T>(_asset.Get())); }

private:
    friend class Resources;
    void Finish(Object* asset) {
        _asset = Ref<Object>(asset);
        Complete();
    }

    std::string _path;
    Ref<Object> _asset;
};

} // namespace Engine
