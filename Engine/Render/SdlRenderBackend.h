#pragma once
#include "Engine/Render/RenderBackend.h"
#include "Engine/Render/SoftwareBlit.h"

#include <SDL_blendmode.h>
#include <SDL_rect.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace Engine {

// SDL renderer backend: a window's renderer (hardware where available) or a software one on a surface.
class SdlRenderBackend : public RenderBackend {
public:
    // Null (and logged) when no renderer can be made for the window. The accelerated renderer is
    // tried only where the machine has a graphics device.
    static std::unique_ptr<SdlRenderBackend> ForWindow(SDL_Window* window, bool preferAccelerated);
    // Whether a GPU render node exists (Linux /dev/dri/renderD*).
    static bool HasGraphicsDevice();
    // Software rendering into an owned RGBA surface; used for screenshots, tests and benchmarks.
    static std::unique_ptr<SdlRenderBackend> Software(int width, int height);

    ~SdlRenderBackend() override;

    glm::ivec2 OutputSize() const override;
    void Clear(const glm::vec4& color) override;
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      BlendMode blend) override;
    void SetClip(const std::optional<ClipRect>& clip) override;
    void Present() override;
    std::optional<QuadFootprint> FootprintOf(const Texture* texture, const Vertex* corners, BlendMode blend) override;

    bool IsSoftware() const { return _surface != nullptr || _softwareWindow; }
    // The software target; null for a window renderer.
    SDL_Surface* Target() const { return _surface; }
    // Copy of what was drawn, as RGBA32 (caller frees); null on failure.
    SDL_Surface* ReadPixels() const;
    bool SavePng(const std::string& path) const;

private:
    SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window);
    SDL_Texture* Upload(const Texture& texture);
    // Axis-aligned quads in one colour go through the blitters, far faster than the triangle filler.
    bool DrawAsRectangles(const Texture* texture, SDL_Texture* sdlTexture, std::span<const Vertex> vertices,
                          std::span<const int> indices, BlendMode blend);
    // Rotated or sheared one-colour quads drawn by our own blitter in software; false when the mesh
    // has anything else.
    bool DrawAsParallelograms(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices,
                              BlendMode blend);
    // One rectangle of one colour: replaced, blended or added.
    void FillRectangle(const SDL_FRect& target, BlitTint colour, SDL_BlendMode mode);
    // The surface a software renderer draws into; null for a GPU renderer.
    SDL_Surface* SoftwareTarget() const;
    // Runs a draw of our own blitter on the software target (which the caller checked it can
    // take), after what the renderer has queued, with the current clip and the surface locked.
    void DrawInSoftware(const std::function<void(SDL_Surface*, const SDL_Rect&)>& draw);
    // A scaled, tinted or flipped copy done by our own blitter in software; false when it is not.
    bool CopyInSoftware(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target, int flip,
                        BlitTint tint, BlendMode blend);
    // The columns a scaled copy of this texture shows, once it is drawn the same way on a second
    // frame; null before, or when not worth keeping.
    const SoftwareBlit::PickedColumns* PickedColumnsFor(const Texture& texture, const SDL_Rect& source, int width,
                                                        bool flipX);
    void DropDeadTextures();

    struct Uploaded {
        std::weak_ptr<const Texture> owner;
        SDL_Texture* texture = nullptr;
    };

    SDL_Renderer* _renderer;
    SDL_Surface* _surface;
    SDL_Window* _window;
    std::optional<SDL_Rect> _clip;  // what SetClip last asked, in output pixels
    bool _softwareWindow = false;
    std::unordered_map<std::uint64_t, Uploaded> _uploaded;
    std::uint64_t _lastUploadedId = 0;
    SDL_Texture* _lastUploaded = nullptr;
    struct ColumnsKey {
        std::uint64_t texture = 0;
        SDL_Rect from{};
        int width = 0;
        bool flipX = false;
        bool operator==(const ColumnsKey& other) const {
            return texture == other.texture && SDL_RectEquals(&from, &other.from) && width == other.width &&
                   flipX == other.flipX;
        }
    };
    struct ColumnsKeyHash {
        std::size_t operator()(const ColumnsKey& key) const;
    };
    struct Picked {
        std::weak_ptr<const Texture> owner;
        SoftwareBlit::PickedColumns columns;
        std::uint64_t lastFrame = 0;  // the last frame a copy used them
    };
    std::unordered_map<ColumnsKey, Picked, ColumnsKeyHash> _picked;
    std::uint64_t _frame = 0;  // frames presented
    std::vector<unsigned char> _scratch;
};

// Writes an RGBA surface as PNG; false (and logged) on failure.
bool SaveSurfacePng(SDL_Surface* surface, const std::string& path);

} // namespace Engine
