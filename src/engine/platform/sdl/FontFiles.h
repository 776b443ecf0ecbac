// The typefaces' files: their measures, and their glyphs at any size. A face is opened when first used, and
// throws std::runtime_error then if it cannot be.
#pragma once

#include <array>
#include <filesystem>
#include <memory>

#include "engine/draw/Font.h"
#include "engine/platform/paint/Bitmap.h"

namespace odds {

class FontFiles final : public FontMetrics {
 public:
  struct Glyph {
    Bitmap Picture;    // white, with a clear border
    Vec2Int Origin{};  // on the baseline, from the picture's top left
  };

  explicit FontFiles(const std::filesystem::path& assetFolder);
  ~FontFiles() override;

  float Advance(FontFace face, char32_t character) override;
  float Kerning(FontFace face, char32_t left, char32_t right) override;
  float CapHeight(FontFace face) override;
  Glyph Rasterise(FontFace face, char32_t character, int pixelSize);

  static size_t IndexOf(FontFace face) { return 2 * static_cast<size_t>(face.Family) + face.Bold; }

 private:
  struct OpenFace;
  OpenFace& Open(FontFace face);

  std::filesystem::path _folder;
  std::array<std::unique_ptr<OpenFace>, 4> _faces;
};

}  // namespace odds
