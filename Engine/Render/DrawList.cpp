/*
 * Records a frame's draws and later plays them onto a real backend without the hidden ones.
 * DrawGeometry appends to shared vertex and index arrays, and each command remembers its slice.
 * Replay plans from the last command to the first, so that the covers describe what later draws
 * hide; PlanCommand turns a command into pieces, by quad through PlanQuads where the backend can
 * describe them, and Play then runs the pieces in drawing order. Begin has to start each frame, as
 * it empties the recording.
 */
#include "Engine/Render/DrawList.h"

namespace Engine {

void DrawList::Begin(glm::ivec2 outputSize) {
    _size = outputSize;
    _clip.reset();
    // Dropping the commands releases the textures they kept alive, so those last until the next
    // Begin and not just through Replay.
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
    // The lock gives null for a texture that no shared_ptr owns; its owner must then keep it alive
    // until the replay is done.
    if (texture) command.keepAlive = texture->weak_from_this().lock();
    // Offsets, not pointers: the shared arrays may move when a later draw is appended.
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

namespace {
// A quad cut into more parts than this is drawn whole: each part is a draw of its own.
constexpr std::size_t MostParts = 64;
// Nor is a quad cut when the parts save less than an eighth of it, or a few pixels: each part costs
// a draw of its own, more than the pixels it leaves out (a frame's edges round a cover).
constexpr long long LeastSaving = 64;

long long Area(const ClipRect& rect) { return rect.IsEmpty() ? 0 : (long long)rect.width * rect.height; }
constexpr std::size_t QuadIndices = 6;
} // namespace

ClipRect DrawList::Bounds(const Command& command) const {
    const std::span<const Vertex> vertices = VerticesOf(command);
    glm::vec2 low(0.0f), high(0.0f);
    bool any = false;
    for (int index : IndicesOf(command)) {
        if (index < 0 || std::size_t(index) >= vertices.size()) continue;  // the backend skips it
        const glm::vec2 p = vertices[std::size_t(index)].position;
        low = any ? glm::min(low, p) : p;
        high = any ? glm::max(high, p) : p;
        any = true;
    }
    // With no valid index, or with coordinates too large to convert to int, the whole output is
    // taken. The range test is negated so that a NaN in the bounds fails it as well.
    if (!any || !(low.x > -1e8f && high.x < 1e8f && low.y > -1e8f && high.y < 1e8f)) return {0, 0, _size.x, _size.y};
    // A span from 10.2 to 19.5 becomes 9 to 21, a width of 12.
    const glm::ivec2 from = glm::ivec2(glm::floor(low)) - 1, to = glm::ivec2(glm::ceil(high)) + 1;
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

void DrawList::AddPiece(std::size_t at, std::size_t firstIndex, std::size_t indexCount, const std::optional<ClipRect>& clip) {
    if (!_commandPieces.empty()) {
        Piece& last = _commandPieces.back();
        // Neighbouring quads under one clip become one draw: runs at 0 and 6 join into 12 indices.
        // A hidden quad between two others leaves a gap, so the second starts a new piece.
        if (last.clip == clip && last.firstIndex + last.indexCount == firstIndex) {
            last.indexCount += indexCount;
            return;
        }
    }
    _commandPieces.push_back({at, firstIndex, indexCount, clip});
}

bool DrawList::PlanQuads(RenderBackend& target, std::size_t at, const ClipRect& limit) {
    const Command& command = _commands[at];
    const std::span<const Vertex> vertices = VerticesOf(command);
    const std::span<const int> indices = IndicesOf(command);
    if (indices.empty() || indices.size() % QuadIndices != 0) return false;
    _footprints.clear();
    for (std::size_t first = 0; first < indices.size(); first += QuadIndices) {
        const Vertex* corners = QuadCorners(vertices, indices, first);
        std::optional<QuadFootprint> footprint = corners ? target.FootprintOf(command.texture, corners, command.blend) : std::nullopt;
        // All footprints are gathered before anything is planned, so giving up here leaves neither
        // pieces nor covers behind.
        if (!footprint) return false;
        _footprints.push_back(*footprint);
    }
    for (std::size_t quad = 0; quad < _footprints.size(); ++quad) {
        const ClipRect reach = _footprints[quad].reach.Intersection(limit);
        _covers.Uncovered(reach, _parts);
        const std::size_t first = quad * QuadIndices;
        if (_parts.empty()) continue;
        if (_parts.size() == 1) {
            // Clipped to the one rectangle that shows, no extra draw.
            AddPiece(at, first, QuadIndices, _parts[0] == reach ? command.clip : std::optional<ClipRect>(_parts[0]));
            continue;
        }
        long long shown = 0;
        for (const ClipRect& part : _parts) shown += Area(part);
        const long long saved = Area(reach) - shown;
        // For a reach of 100x100, parts that save 1000 pixels are not worth it (8000 is below
        // 10000), while a saving of 2000 is. Drawing the quad whole is still correct, because the
        // covers are painted over it later.
        if (_parts.size() > MostParts || saved < LeastSaving || saved * 8 < Area(reach)) {
            AddPiece(at, first, QuadIndices, command.clip);
            continue;
        }
        for (const ClipRect& part : _parts) AddPiece(at, first, QuadIndices, part);
    }
    // The covers are added after the loop, since a quad's opaque area would otherwise hide the
    // quad itself and quads of the same draw that lie over it.
    for (const QuadFootprint& footprint : _footprints) _covers.Add(footprint.opaque.Intersection(limit));
    return true;
}

bool DrawList::PlanCommand(RenderBackend& target, std::size_t at) {
    const Command& command = _commands[at];
    const ClipRect output{0, 0, _size.x, _size.y};
    _commandPieces.clear();
    if (command.clear) {
        // A clear cannot be clipped, so it is either left out whole or played whole, and it then
        // covers the full output for the commands before it.
        _covers.Uncovered(output, _parts);
        if (_parts.empty()) return false;
        AddPiece(at, 0, 0, std::nullopt);
        _covers.Add(output);
    } else {
        const ClipRect limit = command.clip ? command.clip->Intersection(output) : output;
        // Most of a scrolled list lies outside its clip: nothing to ask the backend about.
        if (Bounds(command).Intersection(limit).IsEmpty()) return false;
        if (!PlanQuads(target, at, limit)) {
            _commandPieces.clear();
            // Without footprints the draw is kept whole if any of its bounds shows, and it adds no
            // cover because its opaque pixels are unknown.
            _covers.Uncovered(Bounds(command).Intersection(limit), _parts);
            if (!_parts.empty()) AddPiece(at, 0, command.indexCount, command.clip);
        }
    }
    // The pieces go in reversed, and Replay walks the whole list backwards, so the quads of a
    // command come out in their own order. Overlapping blended quads depend on that.
    _pieces.insert(_pieces.end(), _commandPieces.rbegin(), _commandPieces.rend());
    return !_commandPieces.empty();
}

void DrawList::Play(RenderBackend& target, const Piece& piece) {
    const Command& command = _commands[piece.command];
    if (command.clear) {
        target.Clear(command.clearColor);
        return;
    }
    // Set even when the piece has no clip, since the previous piece's clip may still be in force.
    target.SetClip(piece.clip);
    target.DrawGeometry(command.texture, VerticesOf(command), IndicesOf(command).subspan(piece.firstIndex, piece.indexCount),
                        command.blend);
}

int DrawList::Replay(RenderBackend& target, bool skipHidden) {
    if (!skipHidden) {
        for (std::size_t at = 0; at < _commands.size(); ++at) Play(target, {at, 0, _commands[at].indexCount, _commands[at].clip});
        return 0;
    }
    _covers.Clear();
    _pieces.clear();
    int left = 0;
    for (std::size_t at = _commands.size(); at-- > 0;) left += PlanCommand(target, at) ? 0 : 1;
    for (auto piece = _pieces.rbegin(); piece != _pieces.rend(); ++piece) Play(target, *piece);
    return left;
}

} // namespace Engine
