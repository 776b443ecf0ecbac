// The starting sets of a run: the letters that fill the bag, two pictures and one rule.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/draw/Sprite.h"

namespace odds {

struct SaveData;

struct TrayData {
  std::string Name;  // also its key in saved files
  std::string Description;
  SpriteRef Image = nullptr;
  SpriteRef InGameImage = nullptr;
  std::string LetterDistribution;  // one letter for each tile
};

class ITray {
 public:
  static constexpr std::string_view StarterLetters = "aaeeiooubcfghlmnpkrstvqwy";

  virtual ~ITray() = default;

  const TrayData& Data() const { return _data; }
  // The meta progress, not this, decides whether the tray can be chosen.
  bool Unlocked() const { return _unlocked; }
  void SetUnlocked(bool unlocked) { _unlocked = unlocked; }
  virtual void ApplyRule(SaveData& newRun) const = 0;

 protected:
  ITray(TrayData data, bool unlocked) : _data(std::move(data)), _unlocked(unlocked) {}

 private:
  TrayData _data;
  bool _unlocked;
};

class StarterTray : public ITray {
 public:
  static constexpr const char* kName = "Starter";

  StarterTray(SpriteRef image, SpriteRef inGameImage);
  void ApplyRule(SaveData& newRun) const override;
};

class VoltTray : public ITray {
 public:
  VoltTray(SpriteRef image, SpriteRef inGameImage);
  void ApplyRule(SaveData& newRun) const override;
};

class CheckerboardTray : public ITray {
 public:
  CheckerboardTray(SpriteRef image, SpriteRef inGameImage);
  void ApplyRule(SaveData& newRun) const override;
};

}  // namespace odds
