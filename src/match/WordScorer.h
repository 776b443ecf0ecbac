// Scores the word in the field, one contribution at a time, and adds it to the match's score and the run's
// statistics. There is one for each word.
#pragma once

#include "engine/Math.h"
#include "engine/time/Routine.h"
#include "match/Tally.h"
#include "match/TileGroup.h"

namespace odds {

class MatchManager;

class WordScorer {
 public:
  explicit WordScorer(MatchManager& match);

  Routine Run();

 private:
  Routine ApplyPassiveKnickKnacks();
  Routine CountTiles();
  Routine CountTile(Ref<Tile> tile, Ref<Tile> left, Ref<Tile> right);
  Routine CountKnickKnacks();
  Routine PunishLength();
  void ApplyKnickKnack(Item& knickKnack);
  bool ApplyEdition(Item& knickKnack);
  void RedeemVoucher();
  void Record(uint64_t wordScore) const;

  void Count(ScoreModification effect, Vec2 popUpAt);
  void ShowPoints() const;
  void ShowMult() const;
  bool IsHeld(const Item* knickKnack) const;
  float NextPause();

  MatchManager& _match;
  TileGroup _word;
  Tally _tally;
  int _addedTiles = 0;  // by knick-knacks, for this word only
  int _pauses = 0;
  float _firstPause;
};

}  // namespace odds
