// The stickers that act on the tiles selected in the field: eight that enhance them, Trash and Mirror.
#pragma once

#include <vector>

#include "items/Enhancement.h"
#include "items/Items/Consumables/Sticker.h"

namespace odds {

class Tile;

class TileSticker : public Sticker {
 public:
  bool IsUsable() const override { return Item::IsUsable() && Objection().empty(); }
  // Its objection includes the word being scored, and a silent one gives no reason for that either.
  std::string NotUsableReason() const override;

 protected:
  // Whether it says why it cannot be used, or merely opens no use target.
  enum class Refusal { Explained, Silent };

  explicit TileSticker(Refusal refusal) : _refusal(refusal) {}

  // Empty when it can work on that many tiles.
  virtual std::string_view ObjectionToCount(int selected) const;
  virtual void Change(const std::vector<Tile*>& selected, MatchManager& match) = 0;

 private:
  std::string_view Objection() const;
  void TakeEffect(MatchManager& match) final;

  Refusal _refusal;
};

class TileConverter : public TileSticker {
 public:
  std::string Description() const override { return "Converts two tiles to " + _material; }

 protected:
  TileConverter(EnhancementType type, std::string material, Refusal refusal)
      : TileSticker(refusal), _type(type), _material(std::move(material)) {}

 private:
  void Change(const std::vector<Tile*>& selected, MatchManager&) override;

  EnhancementType _type;
  std::string _material;
};

class Bust : public TileConverter {
 public:
  Bust() : TileConverter(EnhancementType::Marble, "marble", Refusal::Explained) {}
};

// The plain name is the logger's.
class LogSticker : public TileConverter {
 public:
  LogSticker() : TileConverter(EnhancementType::Wooden, "Wood", Refusal::Explained) {}
};

class Chalk : public TileConverter {
 public:
  Chalk() : TileConverter(EnhancementType::Blackboard, "Blackboard", Refusal::Silent) {}
};

class Crown : public TileConverter {
 public:
  Crown() : TileConverter(EnhancementType::Gold, "Gold", Refusal::Silent) {}
};

class Jacket : public TileConverter {
 public:
  Jacket() : TileConverter(EnhancementType::Leather, "Leather", Refusal::Silent) {}
};

class Pillow : public TileConverter {
 public:
  Pillow() : TileConverter(EnhancementType::Velvet, "Velvet", Refusal::Silent) {}
};

class Ring : public TileConverter {
 public:
  Ring() : TileConverter(EnhancementType::Diamond, "Diamond", Refusal::Silent) {}
};

class Screw : public TileConverter {
 public:
  Screw() : TileConverter(EnhancementType::Rust, "Rusty", Refusal::Silent) {}
};

class Trash : public TileSticker {
 public:
  Trash() : TileSticker(Refusal::Silent) {}
  std::string Description() const override { return "Destroys up to two selected tiles"; }

 private:
  void Change(const std::vector<Tile*>& selected, MatchManager& match) override;
};

class Mirror : public TileSticker {
 public:
  Mirror() : TileSticker(Refusal::Explained) {}
  std::string Description() const override {
    return "Converts the left selected tile\ninto the right selected tile.";
  }

 private:
  std::string_view ObjectionToCount(int selected) const override;
  void Change(const std::vector<Tile*>& selected, MatchManager&) override;
};

}  // namespace odds
