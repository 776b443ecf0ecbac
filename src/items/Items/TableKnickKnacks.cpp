/*
 * Works out bonuses from the state of the table: tray, field, bag, money, used pool balls and held
 * items. Each Bonus reads that state anew when asked, so no running total has to be kept in step.
 * Piano also listens to the persistent zone, but only to refresh its panel.
 */
#include "items/Items/TableKnickKnacks.h"

#include <fmt/format.h>

#include "items/Enhancement.h"
#include "items/Items/Spelling.h"
#include "items/Items/WordKnickKnacks.h"
#include "match/GameManager.h"
#include "match/MatchManager.h"
#include "match/PersistentZone.h"
#include "match/TileZone.h"

namespace odds {
namespace {

// Goes through all the match's tiles, not just those on the field, and compares each one's
// enhancement type with the given one.
int CountTiles(EnhancementType type) {
  return static_cast<int>(std::ranges::count(MatchManager::Instance().AllTiles(), type,
                                             [](const Tile* tile) { return tile->Data.Enhancement->Type(); }));
}

}  // namespace

ScoreEffect Sphinx::Bonus() const { return When(MatchManager::Instance().tray->IsEmpty(), TimesMult(Mult)); }

ScoreEffect BlankKeyboard::Bonus() const {
  // The first test matters for an empty field, which has no letters either and would otherwise
  // earn the X3.
  return When(CountBlanksInField() > 0 && CountLettersInField() == 0, TimesMult(3));
}

// Three blanks give +15; with none there is no effect.
ScoreEffect UnusedFilm::Bonus() const { return IfPositive(PlusMult(5 * CountBlanksInField())); }

int Axe::CountAllWoodenTiles() { return CountTiles(EnhancementType::Wooden); }

int Pickaxe::CountAllMarbleTiles() { return CountTiles(EnhancementType::Marble); }

// The run's tiles are made for its first match. Until then none is missing.
int Chip::MissingTiles() const {
  const int tiles = MatchManager::Instance().BagSize();
  // With the default size of 21, a bag of 18 is 3 short. A bag that has grown to 25 counts as 0,
  // not as -4.
  return tiles == 0 ? 0 : std::max(0, StartingBagSize - tiles);
}

std::string Chip::Description() const {
  return fmt::format("+{} Mult per missing tile\nif you have fewer than {} tiles\n\nCurrently +{} Mult",
                     Shortest(MultPer), StartingBagSize, Shortest(Mult()));
}

std::string Purse::Description() const {
  return fmt::format("+1 mult for every dollar you have.\n\nCurrently +{} mult",
                     std::max(0, GameManager::Instance().Money));
}

ScoreEffect Purse::Bonus() const { return IfPositive(PlusMult(GameManager::Instance().Money)); }

// The 1 keeps an unused rack neutral: no balls give X1, and three give 0.25 * 3 + 1 = X1.75.
float PoolRack::Mult() const { return MultPer * static_cast<float>(GameManager::Instance().BallUseCount) + 1; }

std::string PoolRack::Description() const {
  return fmt::format("Gains X{} Mult for\nevery Pool Ball used.\n\n Currently X{}", Shortest(MultPer),
                     Shortest(Mult()));
}

int Piano::CountClefItems() {
  // The cast accepts any class derived from Clef, so different clefs count alike.
  return static_cast<int>(std::ranges::count_if(PersistentZone::Instance().draggables, [](const Item* item) {
    return dynamic_cast<const Clef*>(item) != nullptr;
  }));
}

std::string Piano::Description() const {
  return fmt::format("Earn X{} mult\nfor every Treble or Bass Clef\nknick-knack\n\nCurrently X{} mult",
                     Shortest(MultPerClef), Shortest(CurrentMultiplier()));
}

void Piano::HandleActivate() {
  PersistentZone::Instance().TilesChangedEvent.Add(this, &Piano::OnItemZoneChanged);
}

void Piano::HandleDeactivate() {
  // The zone may already be gone when the Piano is deactivated.
  if (PersistentZone* zone = PersistentZone::TryGetInstance()) zone->TilesChangedEvent.Remove(this);
}

}  // namespace odds
