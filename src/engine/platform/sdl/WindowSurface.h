// Paints on a window through SDL's renderer. The picture is painted on a canvas of the window's size, which
// keeps it between frames, and each frame presented copies the canvas to the window.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/platform/paint/Surface.h"
#include "engine/platform/sdl/Owned.h"

namespace odds {

class WindowSurface final : public Surface {
 public:
  explicit WindowSurface(SDL_Window& window);

  void Present();
  // For when the renderer has lost its textures, the canvas among them.
  void ForgetCanvas() { _canvas.reset(); }

  Vec2Int Size() const override;
  std::unique_ptr<Texture> MakeTexture(Vec2Int size) override;
  bool KeepsPicture() const override { return _canKeepPicture; }
  void Clear(const Rect& area) override;
  void Draw(const Texture& texture, std::span<const TexturedQuad> quads, const Rect& clip) override;

 private:
  // Paints on the canvas from now until the frame is presented.
  void UseCanvas();

  Owned<SDL_Renderer, SDL_DestroyRenderer> _renderer;
  Owned<SDL_Texture, SDL_DestroyTexture> _canvas;
  Vec2Int _canvasSize{};
  bool _canKeepPicture = false;
  std::vector<SDL_Vertex> _vertices;
};

}  // namespace odds
