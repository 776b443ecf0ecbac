/*
 * Turns clears and batches of textured quads into SDL renderer calls. Clear points the renderer at
 * the canvas, the Draw calls after it paint wherever the renderer then points, and Present shows
 * the result. Draw never picks the target itself, so a Clear has to come first in a frame for its
 * quads to land on the canvas. Where no canvas can be had, the same calls paint straight on the
 * window.
 */
#include "engine/platform/sdl/WindowSurface.h"

#include <stdexcept>
#include <string>

#include "engine/platform/Log.h"

namespace odds {
namespace {

struct WindowTexture final : Texture {
  void Write(const Bitmap& pixels, Vec2Int at) override {
    const SDL_Rect place{at.x, at.y, pixels.Size().x, pixels.Size().y};
    // Only the bitmap's own rectangle is replaced: one of 16 x 8 written at (32, 0) covers columns
    // 32 to 47 and rows 0 to 7.
    SDL_UpdateTexture(Handle.get(), &place, &pixels.At(0, 0), pixels.BytesPerRow());
  }

  Owned<SDL_Texture, SDL_DestroyTexture> Handle;
  Vec2 Size{};
};

}  // namespace

WindowSurface::WindowSurface(SDL_Window& window)
    : _renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC)) {
  if (!_renderer) throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
  SDL_RendererInfo info{};
  _canKeepPicture =
      SDL_GetRendererInfo(_renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE);
}

// Without a canvas the frame is painted on the window itself, in full.
void WindowSurface::UseCanvas() {
  // A target that is already set means that this frame has its canvas. Past this line the window
  // is the target, so Size() gives the window's size and not the canvas's.
  if (!_canKeepPicture || SDL_GetRenderTarget(_renderer.get())) return;
  const Vec2Int size = Size();
  if (!_canvas || size != _canvasSize) {
    _canvas.reset(
        SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    _canvasSize = size;
  }
  // A failure here is final: the flag is not set again, and later frames go to the window.
  if (!_canvas || SDL_SetRenderTarget(_renderer.get(), _canvas.get()) != 0) {
    Log::Warning("Cannot keep the picture between frames, and paints each in full: {}", SDL_GetError());
    _canKeepPicture = false;
    _canvas.reset();
  }
}

// The canvas is let go of in between, so that the window's size is the renderer's own again.
void WindowSurface::Present() {
  if (SDL_GetRenderTarget(_renderer.get())) {
    // The target is reset before the copy, or the canvas would be copied onto itself.
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    SDL_RenderCopy(_renderer.get(), _canvas.get(), nullptr, nullptr);
  }
  SDL_RenderPresent(_renderer.get());
}

Vec2Int WindowSurface::Size() const {
  Vec2Int size{};
  SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
  // SDL refuses a texture without width or height, so a size of 0 x 0 is raised to 1 x 1.
  return glm::max(size, 1);
}

std::unique_ptr<Texture> WindowSurface::MakeTexture(Vec2Int size) {
  auto texture = std::make_unique<WindowTexture>();
  texture->Size = size;
  texture->Handle.reset(
      SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
  // The caller gets a texture even now, with an empty handle that Draw passes over.
  if (!texture->Handle) Log::Error("Cannot make a texture of {} x {}: {}", size.x, size.y, SDL_GetError());
  SDL_SetTextureBlendMode(texture->Handle.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture->Handle.get(), SDL_ScaleModeLinear);
  return texture;
}

void WindowSurface::Clear(const Rect& area) {
  UseCanvas();
  const Vec2Int corner = area.Min;
  const Vec2Int size = area.Size();
  const SDL_Rect place{corner.x, corner.y, size.x, size.y};
  SDL_RenderSetClipRect(_renderer.get(), nullptr);
  SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 255);
  // SDL_RenderClear ignores the rectangle and fills the whole target, so a smaller area must take
  // the path below.
  if (size == Size()) {
    SDL_RenderClear(_renderer.get());
    return;
  }
  SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(_renderer.get(), &place);
}

void WindowSurface::Draw(const Texture& texture, std::span<const TexturedQuad> quads, const Rect& clip) {
  // The cast is unchecked: the texture must come from MakeTexture of this class.
  const auto& source = static_cast<const WindowTexture&>(texture);
  if (!source.Handle) return;
  _vertices.clear();
  for (const TexturedQuad& quad : quads) {
    const Pixel tint = Pixel::From(quad.Tint);
    // SDL wants texture coordinates from 0 to 1. In a texture of 256 x 128, the source corner (64,
    // 32) becomes (0.25, 0.25).
    const Vec2 min = quad.Source.Min / source.Size;
    const Vec2 max = quad.Source.Max / source.Size;
    const SDL_FPoint places[] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
    // Two triangles share the diagonal from corner 0 to corner 2. The quad's corners must run
    // round it in the same order as `places`.
    for (const size_t corner : {0, 1, 2, 0, 2, 3}) {
      const Vec2 at = quad.Corners[corner];
      _vertices.push_back({{at.x, at.y}, {tint.R, tint.G, tint.B, tint.A}, places[corner]});
    }
  }
  const Vec2Int corner = clip.Min;
  const Vec2Int size = clip.Size();
  const SDL_Rect window{corner.x, corner.y, size.x, size.y};
  SDL_RenderSetClipRect(_renderer.get(), &window);
  SDL_RenderGeometry(_renderer.get(), source.Handle.get(), _vertices.data(), static_cast<int>(_vertices.size()),
                     nullptr, 0);
}

}  // namespace odds
