#include "engine/platform/sdl/WindowSurface.h"

#include <stdexcept>
#include <string>

#include "engine/platform/Log.h"

namespace odds {
namespace {

struct WindowTexture final : Texture {
  void Write(const Bitmap& pixels, Vec2Int at) override {
    const SDL_Rect place{at.x, at.y, pixels.Size().x, pixels.Size().y};
    SDL_UpdateTexture(Handle.get(), &place, &pixels.At(0, 0), pixels.BytesPerRow());
  }

  Owned<SDL_Texture, SDL_DestroyTexture> Handle;
  Vec2 Size{};
};

}  // namespace

WindowSurface::WindowSurface(SDL_Window& window)
    : _renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC)) {
  if (!_renderer) throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
}

Vec2Int WindowSurface::Size() const {
  Vec2Int size{};
  SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

std::unique_ptr<Texture> WindowSurface::MakeTexture(Vec2Int size) {
  auto texture = std::make_unique<WindowTexture>();
  texture->Size = size;
  texture->Handle.reset(
      SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
  if (!texture->Handle) Log::Error("Cannot make a texture of {} x {}: {}", size.x, size.y, SDL_GetError());
  SDL_SetTextureBlendMode(texture->Handle.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture->Handle.get(), SDL_ScaleModeLinear);
  return texture;
}

void WindowSurface::Clear() {
  SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 255);
  SDL_RenderClear(_renderer.get());
}

void WindowSurface::Draw(const Texture& texture, std::span<const TexturedQuad> quads, const Rect& clip) {
  const auto& source = static_cast<const WindowTexture&>(texture);
  if (!source.Handle) return;
  _vertices.clear();
  for (const TexturedQuad& quad : quads) {
    const Pixel tint = Pixel::From(quad.Tint);
    const Vec2 min = quad.Source.Min / source.Size;
    const Vec2 max = quad.Source.Max / source.Size;
    const SDL_FPoint places[] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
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
