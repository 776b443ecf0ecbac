// Turns the boss types of a saved board back into bosses.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "items/Boss.h"
#include "words/Singleton.h"

namespace odds {

class BossDB : public Singleton<BossDB> {
 public:
  std::vector<std::shared_ptr<IBoss>> Bosses;

  // Every type but None, in order.
  static std::vector<BossType> AllTypes();

  // Always a new object. An unknown type is logged and gives the Shortener.
  static std::shared_ptr<IBoss> GetBossByType(BossType type);
  static std::shared_ptr<IBoss> GetBossByType(std::string_view typeString);
  std::shared_ptr<IBoss> GetRandomUnusedBoss();
  void Refill();

 protected:
  void HandleAwake() override { Refill(); }

 private:
  std::vector<BossType> _availableBossTypes;
};

}  // namespace odds
