#include "engine/platform/Resources.h"

#include <array>
#include <fstream>
#include <map>
#include <optional>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace odds::Resources {
namespace {

std::filesystem::path FileOf(std::string_view name, std::string_view extension) {
  return (World::Current().Settings().AssetFolder / name) += extension;
}

// A PNG file gives its size in its first bytes, so the picture need not be unpacked until it is drawn.
std::optional<SpriteAsset> ReadSprite(std::string_view name) {
  const std::filesystem::path file = FileOf(name, ".png");
  std::array<char, 24> header{};
  if (!std::ifstream(file, std::ios::binary).read(header.data(), header.size())) return std::nullopt;
  const auto numberAt = [&](size_t start) {
    uint32_t number = 0;
    for (size_t i = start; i < start + 4; ++i) number = number << 8 | static_cast<uint8_t>(header[i]);
    return number;
  };
  return SpriteAsset{std::string(name), file, Vec2(numberAt(16), numberAt(20)) / SpriteAsset::kPixelsPerUnit};
}

std::optional<AudioClip> ReadClip(std::string_view name) {
  AudioClip clip{std::string(name), FileOf(name, ".wav")};
  return Files::Exists(clip.File) ? std::optional(clip) : std::nullopt;
}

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

SpriteRef Sprite(std::string_view name) { return sprites.One(name); }
ClipRef Clip(std::string_view name) { return clips.One(name); }
std::vector<SpriteRef> Sprites(std::string_view name) { return sprites.Variants(name); }
std::vector<ClipRef> Clips(std::string_view name) { return clips.Variants(name); }

const std::string* Text(std::string_view name) {
  const std::filesystem::path file = FileOf(name, ".txt");
  if (const auto found = texts.find(file); found != texts.end()) return &found->second;
  if (!Files::Exists(file)) return nullptr;
  return &texts.emplace(file, Files::Read(file)).first->second;
}

}  // namespace odds::Resources
