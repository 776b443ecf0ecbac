// A lasting property of one letter tile, and its nine kinds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace odds {

class Tile;
class TileGroup;
struct TileData;

// Saved by number.
enum class EnhancementType { None, Wooden, Marble, Velvet, Diamond, Rust, Gold, Leather, Blackboard };

// Gives "Rust" for the type that RustEnhancement::Name calls "Rusty", so the two names cannot
// stand in for each other.
std::string_view NameOf(EnhancementType type);

// The hooks do nothing by default, so a kind overrides only the moments it cares about.
// WasJustUsed belongs to one tile's object, so tiles must not share an enhancement.
class Enhancement {
 public:
  virtual ~Enhancement() = default;

  // Whether a rusty tile has been played since it was drawn.
  bool WasJustUsed = false;

  virtual std::string Name() const { return ""; }
  virtual std::string Description() const { return ""; }
  virtual EnhancementType Type() const { return EnhancementType::None; }
  // What this adds to the tile stays, even under a later enhancement.
  virtual void OnInit(TileData&) {}
  // Can come many times in a tile's life, unlike the changes of OnInit, which are made once for
  // each enhancement given.
  virtual void OnDraw(Tile&) {}
  virtual void OnBeforePlay(Tile&) {}
  virtual void OnPlay(Tile&) {}
  // None of the kinds below overrides this.
  virtual void Apply(const TileGroup&) {}
  // What the tile to the left or right of this one scores.
  virtual uint64_t ModifyAdjacentPoints(uint64_t points) const { return points; }

 protected:
  // Protected, so that a bare Enhancement cannot be made. A tile with no enhancement gets a
  // NoEnhancement.
  Enhancement() = default;
};

class NoEnhancement final : public Enhancement {};

// All its work is done in OnInit. From then on the bonus is part of the tile's points and cannot
// be told apart from them.
class WoodenEnhancement final : public Enhancement {
 public:
  static constexpr int BonusPoints = 10;

  std::string Name() const override { return "Wooden"; }
  std::string Description() const override;
  EnhancementType Type() const override { return EnhancementType::Wooden; }
  void OnInit(TileData& data) override;
};

// Like the wooden kind, but for mult: a tile with a mult of 1 goes to 6.
class MarbleEnhancement final : public Enhancement {
 public:
  static constexpr int BonusMult = 5;

  std::string Name() const override { return "Marble"; }
  std::string Description() const override;
  EnhancementType Type() const override { return EnhancementType::Marble; }
  void OnInit(TileData& data) override;
};

// Leaves its own tile's data alone. The effect lies only in the value returned for a neighbour, so
// 3 points next to it count as 6.
class VelvetEnhancement final : public Enhancement {
 public:
  // Has the type of the points, so the product is worked out in 64 bits.
  static constexpr uint64_t MultBonus = 2;

  std::string Name() const override { return "Velvet"; }
  std::string Description() const override;
  EnhancementType Type() const override { return EnhancementType::Velvet; }
  uint64_t ModifyAdjacentPoints(uint64_t points) const override;
};

// Has two separate parts: the mult is added once at init, while the letter changes at every draw.
class DiamondEnhancement final : public Enhancement {
 public:
  static constexpr int BonusMult = 10;

  std::string Name() const override { return "Diamond"; }
  std::string Description() const override;
  EnhancementType Type() const override { return EnhancementType::Diamond; }
  void OnInit(TileData& data) override;
  void OnDraw(Tile& tile) override;
};

// Keeps the record of use and nothing more. This class does not destroy the tile itself.
class RustEnhancement final : public Enhancement {
 public:
  static constexpr int TimesMult = 2;

  std::string Name() const override { return "Rusty"; }
  std::string Description() const override;
  EnhancementType Type() const override { return EnhancementType::Rust; }
  void OnInit(TileData& data) override;
  // Starts each draw as unused, or a play from an earlier draw would still count for the tile.
  void OnDraw(Tile&) override { WasJustUsed = false; }
  void OnPlay(Tile&) override { WasJustUsed = true; }
};

// Pays for each tile and each play, so three gold tiles in one word earn $3.
class GoldEnhancement final : public Enhancement {
 public:
  static constexpr int Amount = 1;

  std::string Name() const override { return "Gold"; }
  std::string Description() const override;
  EnhancementType Type() const override { return EnhancementType::Gold; }
  void OnPlay(Tile& tile) override;
};

// Keeps no count here. The gain sits in the tile's data, so it outlasts this object if the tile
// gets another enhancement.
class LeatherEnhancement final : public Enhancement {
 public:
  std::string Name() const override { return "Leather"; }
  std::string Description() const override { return "Gains +2 points when played."; }
  EnhancementType Type() const override { return EnhancementType::Leather; }
  void OnBeforePlay(Tile& tile) override;
};

// The tile's former letter is overwritten and kept nowhere in this class, so replacing the
// enhancement does not bring it back.
class BlackboardEnhancement final : public Enhancement {
 public:
  // The least that the tile is worth, not an amount added to it.
  static constexpr int BasePoints = 4;

  std::string Name() const override { return "Blackboard"; }
  std::string Description() const override { return "Blank tile. Can be any letter."; }
  EnhancementType Type() const override { return EnhancementType::Blackboard; }
  void OnInit(TileData& data) override;
};

}  // namespace odds
