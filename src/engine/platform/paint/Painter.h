// Paints a draw list on a surface, in batches. The window and screenshots both go through it.
#pragma once

#include <chrono>
#include <future>
#include <map>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/platform/paint/Atlas.h"
#include "engine/platform/paint/Prints.h"

namespace odds {

class FontFiles;

class Painter {
 public:
  Painter(Surface& surface, FontFiles& fonts) : _surface(surface), _fonts(fonts), _atlas(surface) {}

  // A large picture takes several frames to unpack, which other threads do. A smooth frame does not wait for
  // that: it makes do with another level of detail, or leaves the picture out.
  enum class Pace { Complete, Smooth };

  // Paints nothing, and returns false, when the surface already shows exactly this list in full. On a surface
  // that keeps its picture, a list like the one shown is painted only where the two differ.
  bool Paint(const DrawList& list, Pace pace = Pace::Complete);
  // Whether the surface shows the list painted last in full.
  bool IsShowing() const { return _isShowing; }
  // For when the surface's pixels can no longer be trusted: it was uncovered, or its contents were lost.
  void Repaint() { _isShowing = false; }
  // For when the surface has lost its textures.
  void ForgetTextures() {
    _atlas.Clear();
    Repaint();
  }

 private:
  // Where the surface's pixels may differ once `next` is painted over `shown`, on whole pixels.
  std::vector<Rect> ChangedAreas(const DrawList& shown, const DrawList& next);
  Rect ReachOf(const SpriteQuad& quad);
  Rect ReachOf(const GlyphQuad& quad);
  void PaintArea(const DrawList& list, const Rect& area);
  void Add(const SpriteQuad& quad);
  void Add(const GlyphQuad& quad);
  const Atlas::Entry* PictureFor(const SpriteQuad& quad);
  const Atlas::Entry& PictureFor(const GlyphQuad& quad);
  void Order(const SpriteQuad& quad, int wantedLevel);
  void CollectPrints();
  void Shelve(Atlas::Key key, std::future<std::vector<Print>>& prints);
  // `piece` is measured in the entry's frame, which `place` carries to the screen as the unit square.
  void Batch(const Atlas::Entry& entry, const Rect& piece, const Affine& place, Color tint, const Rect& clip);
  void Flush();

  Surface& _surface;
  FontFiles& _fonts;
  Atlas _atlas;
  Rect _view;
  Rect _stage;
  // The view and the stage within the area being painted.
  Rect _viewClip;
  Rect _stageClip;

  // What the surface shows, and whether it shows all of it: a smooth frame may have made do without a picture.
  DrawList _shown;
  Vec2Int _shownSize{};
  bool _isShowing = false;
  bool _isMissingPictures = false;

  std::map<Atlas::Key, std::future<std::vector<Print>>> _orders;
  std::chrono::steady_clock::time_point _waitsUntil;

  std::vector<TexturedQuad> _batch;
  const Texture* _batchTexture = nullptr;
  const Rect* _batchClip = nullptr;
};

}  // namespace odds
