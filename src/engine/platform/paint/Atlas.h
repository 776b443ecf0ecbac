// Packs pictures onto shared textures as they are first needed, so that draws batch. Large ones get a texture
// each. When there are too many, the textures that have gone unused for longest are dropped.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/paint/Surface.h"

namespace odds {

class Atlas {
  struct Page;

 public:
  // A sprite with a material at one level of detail, or a face's character at one size.
  struct Key {
    uintptr_t Source = 0;
    uintptr_t Variant = 0;
    int Detail = 0;
    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    Page* Home = nullptr;  // null for a picture without pixels
    Rect Place;            // on the texture
    Rect Frame;            // the sprite without its spill, or the glyph's em, on the texture

    const Texture& Pixels() const { return *Home->Pixels; }
  };

  explicit Atlas(Surface& surface) : _surface(surface) {}

  // Entries stay good until the next EndFrame.
  const Entry* Find(const Key& key);
  // The picture comes with its gutter, and the frame is measured inside that.
  const Entry& Add(const Key& key, const Bitmap& padded, const Rect& frame);
  void EndFrame();
  void Clear();
  size_t Bytes() const;

 private:
  struct Shelf {
    Vec2Int Next;
    int Height;
  };
  struct Page {
    std::unique_ptr<Texture> Pixels;
    Vec2Int Size;
    std::vector<Shelf> Shelves;
    uint64_t LastUsed = 0;

    std::optional<Vec2Int> Reserve(Vec2Int size);
  };

  std::pair<Page*, Vec2Int> Reserve(Vec2Int size);

  Surface& _surface;
  std::vector<std::unique_ptr<Page>> _pages;
  std::map<Key, Entry> _entries;
  uint64_t _frame = 0;
};

}  // namespace odds
