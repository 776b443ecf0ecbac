// The stickers that are used on the board, while it waits for the player's move.
#pragma once

#include "items/Items/Consumables/Sticker.h"

namespace odds {

class Slot;

class Compass : public Sticker {
 public:
  std::string Description() const override { return "Replay the last level if possible"; }

 protected:
  // Only on the board, where no word is scored.
  bool ReachesTheScoredWord() const override { return false; }
  std::string OwnRefusal() const override;

 private:
  void TakeEffect(MatchManager&) override;

  mutable Ref<Slot> _refusedContract;  // an open panel asks on every frame, but the log hears of it once
};

class Stamp : public Sticker {
 public:
  std::string Description() const override { return "Change next two regular spaces\non the board to events"; }

 protected:
  bool ReachesTheScoredWord() const override { return false; }
  std::string OwnRefusal() const override;
  void Start() override;

 private:
  static void LogUsability();
  void TakeEffect(MatchManager&) override;
};

}  // namespace odds
