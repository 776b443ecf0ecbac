// Paints on a window through SDL's renderer.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/platform/paint/Surface.h"
#include "engine/platform/sdl/Owned.h"

namespace odds {

class WindowSurface final : public Surface {
 public:
  explicit WindowSurface(SDL_Window& window);

  void Present() { SDL_RenderPresent(_renderer.get()); }

  Vec2Int Size() const override;
  std::unique_ptr<Texture> MakeTexture(Vec2Int size) override;
  void Clear() override;
  void Draw(const Texture& texture, std::span<const TexturedQuad> quads, const Rect& clip) override;

 private:
  Owned<SDL_Renderer, SDL_DestroyRenderer> _renderer;
  std::vector<SDL_Vertex> _vertices;
};

}  // namespace odds
