/*
 * Finds assets under the current world's folder and remembers them, so that callers can hold plain
 * pointers. Sprites and clips go through a Library, which calls its reader on the first request
 * for a name and remembers a miss as well as a find. A sprite costs a read of its file's first
 * bytes, from which PictureSize works out its size, and a clip costs only a check that the file
 * exists. Texts are read whole and kept in a map of their own.
 */
#include "engine/platform/Resources.h"

#include <map>
#include <optional>
#include <utility>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace odds::Resources {
namespace {

// The extension is appended rather than replaced, so a name that has a dot in it keeps all of its
// parts.
std::filesystem::path FileOf(std::string_view name, std::string_view extension) {
  return (World::Current().Settings().AssetFolder / name) += extension;
}

// A PNG file gives its size in its first bytes, so the picture need not be unpacked until it is drawn. One that
// is not a PNG, or larger than any picture of the game's, counts as missing.
std::optional<SpriteAsset> ReadSprite(std::string_view name) {
  const std::filesystem::path file = FileOf(name, ".png");
  std::string start;
  try {
    start = Files::ReadStart(file, kPngStart);
  } catch (const std::runtime_error& failure) {
    // A file that does not exist is passed over here, because Library reports the missing name
    // itself.
    if (Files::Exists(file)) Log::Warning("{}", failure.what());
    return std::nullopt;
  }
  if (start.empty()) return std::nullopt;
  const std::optional<Vec2Int> size = PictureSize(start);
  if (!size) {
    Log::Warning("{} is no picture of at most {} pixels a side", file.string(), kLargestPicture);
    return std::nullopt;
  }
  return SpriteAsset{std::string(name), file, Vec2(*size) / SpriteAsset::kPixelsPerUnit};
}

std::optional<AudioClip> ReadClip(std::string_view name) {
  AudioClip clip{std::string(name), FileOf(name, ".wav")};
  return Files::Exists(clip.File) ? std::optional(clip) : std::nullopt;
}

// Keeps what a reader made of each name, with an empty optional for a miss. The pointers it gives
// out stay good as names are added, because a map does not move its elements.
template <class Asset>
class Library {
 public:
  using Reader = std::optional<Asset> (*)(std::string_view name);
  Library(std::string_view kind, Reader read) : _kind(kind), _read(read) {}

  // A missing one is logged when it is first asked for, however often that happens.
  const Asset* One(std::string_view name) {
    bool isNew = false;
    const Asset* asset = Find(name, isNew);
    if (!asset && isNew) Log::Error("There is no {} named {}", _kind, name);
    return asset;
  }

  // Counts up from 1 and stops at the first gap: with Cash1, Cash2 and Cash4 it gives two. If the
  // list is empty, the last lookup was that of the first variant, so isNew tells whether this miss
  // has been logged before.
  std::vector<const Asset*> Variants(std::string_view name) {
    std::vector<const Asset*> variants;
    bool isNew = false;
    while (const Asset* next = Find(fmt::format("{}{}", name, variants.size() + 1), isNew)) {
      variants.push_back(next);
    }
    if (variants.empty() && isNew) Log::Error("There is no {} named {}1", _kind, name);
    return variants;
  }

 private:
  // Kept by folder, since each world may have assets of its own.
  const Asset* Find(std::string_view name, bool& isNew) {
    auto& assets = _folders[World::Current().Settings().AssetFolder.native()];
    // The map's std::less<> lets a string_view be looked up without making a string of it.
    auto found = assets.find(name);
    isNew = found == assets.end();
    if (isNew) found = assets.emplace(name, _read(name)).first;
    return found->second ? &*found->second : nullptr;
  }

  std::string_view _kind;
  Reader _read;
  std::map<std::string, std::map<std::string, std::optional<Asset>, std::less<>>> _folders;
};

Library<SpriteAsset> sprites("sprite", ReadSprite);
Library<AudioClip> clips("sound", ReadClip);
std::map<std::filesystem::path, std::string> texts;

}  // namespace

std::optional<Vec2Int> PictureSize(std::string_view start) {
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR";
  // The signature holds zero bytes, at which a string_view made from a literal stops, so its
  // length of 16 is given by hand.
  if (start.size() < kPngStart || !start.starts_with(std::string_view(kSignature.data(), 16)))
    return std::nullopt;
  const auto numberAt = [&](size_t at) {
    uint32_t number = 0;
    // The highest byte comes first: 00 00 07 80 gives 7 * 256 + 128 = 1920. Without the cast, a
    // char of 0x80 or more could be negative and spoil the bits above it.
    for (size_t i = at; i < at + 4; ++i) number = number << 8 | static_cast<uint8_t>(start[i]);
    return number;
  };
  const uint32_t width = numberAt(16);
  const uint32_t height = numberAt(20);
  // Compared by value while still unsigned, so a huge side cannot turn negative and pass. What
  // passes fits an int.
  const auto fits = [](uint32_t side) { return side > 0 && std::cmp_less_equal(side, kLargestPicture); };
  if (!fits(width) || !fits(height)) return std::nullopt;
  return Vec2Int(static_cast<int>(width), static_cast<int>(height));
}

SpriteRef Sprite(std::string_view name) { return sprites.One(name); }
ClipRef Clip(std::string_view name) { return clips.One(name); }
std::vector<SpriteRef> Sprites(std::string_view name) { return sprites.Variants(name); }
std::vector<ClipRef> Clips(std::string_view name) { return clips.Variants(name); }

// Kept by full path, so worlds with different folders do not mix. A miss is neither logged nor
// remembered, and the next request looks for the file again.
const std::string* Text(std::string_view name) {
  const std::filesystem::path file = FileOf(name, ".txt");
  if (const auto found = texts.find(file); found != texts.end()) return &found->second;
  if (!Files::Exists(file)) return nullptr;
  return &texts.emplace(file, Files::Read(file)).first->second;
}

}  // namespace odds::Resources
