// Watches a run for things that must never be true, and throws a Violation when one is.
#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/Ref.h"

namespace odds {

class Driver;
class GameManager;
class Tile;

class Violation : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Auditor {
 public:
  // The items held or used, bosses and events that the run has met.
  std::set<std::string> Met;
  int FurthestBoard = 0;

  // Between any two moves.
  void Check();
  // Once the run is over: loads every save that it wrote, and saves that again.
  void CheckSaves(Driver& game);

 private:
  struct KnownTile {
    Ref<Tile> What;
    bool MayVanish;
  };

  void WatchNewScene();
  void CheckLog();
  void CheckStages() const;
  void CheckTileCauses();
  static void CheckTilesAtRest();
  void CheckItems();
  static void CheckNoBossRule();

  Log::Capture _log{Log::Severity::Error};
  Ref<GameManager> _game;
  std::map<int, KnownTile> _tiles;
  std::vector<std::string> _saves;
  bool _eventIsRunning = false;
  bool _tilesMayAppear = false;
  bool _tilesMayVanish = false;
};

}  // namespace odds
