#include "Engine/Render/DrawList.h"

namespace Engine {

void DrawList::Begin(glm::ivec2 outputSize) {
    _size = outputSize;
    _clip.reset();
    _commands.clear();
    _vertices.clear();
    _indices.clear();
}

void DrawList::Clear(const glm::vec4& color) {
    _clip.reset();  // a clear covers the whole target, as the backends do it
    Command command;
    command.clear = true;
    command.clearColor = color;
    _commands.push_back(std::move(command));
}

void DrawList::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                            BlendMode blend) {
    Command command;
    command.texture = texture;
    if (texture) command.keepAlive = texture->weak_from_this().lock();
    command.firstVertex = _vertices.size();
    command.vertexCount = vertices.size();
    command.firstIndex = _indices.size();
    command.indexCount = indices.size();
    command.blend = blend;
    command.clip = _clip;
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    _indices.insert(_indices.end(), indices.begin(), indices.end());
    _commands.push_back(std::move(command));
    ++_drawCalls;
}

std::span<const Vertex> DrawList::VerticesOf(const Command& command) const {
    return {_vertices.data() + command.firstVertex, command.vertexCount};
}

std::span<const int> DrawList::IndicesOf(const Command& command) const {
    return {_indices.data() + command.firstIndex, command.indexCount};
}

std::size_t DrawList::FirstShown(RenderBackend& target) {
    for (std::size_t at = _commands.size(); at-- > 0;) {
        const Command& command = _commands[at];
        if (command.clear ||
            target.HidesEverythingBelow(command.texture, VerticesOf(command), IndicesOf(command), command.blend, command.clip))
            return at;
    }
    return 0;
}

void DrawList::Play(RenderBackend& target, const Command& command) {
    if (command.clear) {
        target.Clear(command.clearColor);
        return;
    }
    target.SetClip(command.clip);
    target.DrawGeometry(command.texture, VerticesOf(command), IndicesOf(command), command.blend);
}

int DrawList::Replay(RenderBackend& target, bool skipHidden) {
    const std::size_t first = skipHidden ? FirstShown(target) : 0;
    for (std::size_t at = first; at < _commands.size(); ++at) Play(target, _commands[at]);
    return static_cast<int>(first);
}

} // namespace Engine
