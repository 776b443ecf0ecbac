/*
 * Runs the stew as one timed routine: the tiles of the bag and the discard pile are gathered,
 * thrown into the pot, stirred, changed halfway through the stirring, and tossed to the bag.
 * ReturnTiles then hands each tile back to the zone it came from. The steps overlap in time and
 * are held in order by fixed waits, so a tween's length and the wait after it must change
 * together. _isStirring keeps a second click from starting another routine, and
 * _originalSortOrders carries draw orders from ThrowIn to FishOut.
 */
#include "run/events/TileStewEvent.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Numbers.h"
#include "engine/draw/Label.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "items/Enhancement.h"
#include "match/MatchManager.h"
#include "match/Tile.h"
#include "match/TileZone.h"
#include "presentation/TileVisual.h"
#include "run/events/TileStew.h"
#include "run/events/Toss.h"
#include "words/ExtensionMethods.h"
#include "words/Letters.h"

namespace odds {
namespace {

// A tile uses its base order and the two above it, so steps of ten keep flying tiles from
// interleaving: index 3 takes 1030 to 1032, and index 4 starts at 1040.
int FlyingOrder(int index) { return 1000 + 10 * index; }

}  // namespace

void TileStewEvent::Connect() {
  StirButton->OnClick.Add(this, &TileStewEvent::StirTiles);
  // Skipping goes straight to Finish, without the Commit that stirring makes.
  SkipButton->OnClick.Add(this, &TileStewEvent::Finish);
}

std::string TileStewEvent::GetBody() {
  return fmt::format("Your tiles get a random new letter and gain {} points each.", PointsToAdd);
}

void TileStewEvent::Setup() {
  Log::Info("[TileStewEvent] Setup called. TilePot active={}", TrueFalse(TilePot->Owner().IsActiveSelf()));
  QuestionMarkLevel::Setup();
  TilePot->SetActive(true);
  EnableAfter(SlideIn(TilePot, *PotEndPosition, *PotStartPosition), *StirButton, [this] {
    Log::Info("[TileStewEvent] Setup animation completed");
    _isStirring = false;
  });
}

Tween TileStewEvent::Teardown() {
  Log::Info("[TileStewEvent] Teardown called. _isStirring={}, TilePot active={}", TrueFalse(_isStirring),
            TrueFalse(TilePot->Owner().IsActiveSelf()));
  QuestionMarkLevel::Teardown();
  _isStirring = false;
  return SlideOut(TilePot, *PotEndPosition).OnComplete(this, [this] {
    TilePot->SetActive(false);
    Log::Info("[TileStewEvent] Teardown animation completed");
  });
}

void TileStewEvent::StirTiles() {
  Log::Info("[TileStewEvent] StirTiles called. _isStirring={}", TrueFalse(_isStirring));
  // The exchange sets the flag and tests its old value in one step, so a repeated click leaves
  // before it can commit or gather again.
  if (std::exchange(_isStirring, true)) return;
  Commit();
  StartRoutine(StirTilesSequence());
}

// With n tiles this takes about 3.5 + 0.25n seconds, so 40 tiles need 13.5. With no tiles the
// loops do nothing, but the waits still pass and the event finishes. The ingredients live in the
// routine's own frame, which keeps the loop references valid across each co_await.
Routine TileStewEvent::StirTilesSequence() {
  Log::Info("[TileStewEvent] Starting StirTilesSequence");
  const std::vector<Ingredient> ingredients = GatherTiles();
  TilePot->ResetTileCount();
  Log::Info("Processing {} tiles in stew", ingredients.size());

  for (int index = 0; const Ingredient& ingredient : ingredients) {
    ThrowIn(*ingredient.What, index++);
    co_await Seconds(0.1f);
  }
  // The last tile needs a full second for its two tosses, which this wait covers.
  co_await Seconds(1);

  for (const Ingredient& ingredient : ingredients) Stir(*ingredient.What);
  co_await Seconds(1.5f);

  for (int index = 0; const Ingredient& ingredient : ingredients) {
    FishOut(*ingredient.What, index++);
    co_await Seconds(0.15f);
  }
  // The last toss lasts 0.75 seconds. It has to land before ReturnTiles runs, because its
  // completion adds the tile to the bag and ReturnTiles takes it out again.
  co_await Seconds(1);

  Finish();
  ReturnTiles(ingredients);
  Log::Info("[TileStewEvent] StirTilesSequence completed");
  _isStirring = false;
}

std::vector<TileStewEvent::Ingredient> TileStewEvent::GatherTiles() {
  const MatchManager& match = MatchManager::Instance();
  Log::Info("[TileStewEvent] Initial counts - Bag: {}, Discard: {}", match.bag->Count(),
            match.discardZone->Count());
  std::vector<Ingredient> ingredients;
  for (TileZone* zone : {match.bag, match.discardZone}) {
    // The index restarts for each zone, so it is a tile's place within its own zone.
    for (int index = 0; Tile * tile : zone->draggables) ingredients.push_back({tile, zone, index++});
  }
  // Removal has a pass of its own, so that the loops above don't walk lists that are being
  // changed.
  for (const Ingredient& ingredient : ingredients) ingredient.From->RemoveDraggable(ingredient.What);
  return ingredients;
}

void TileStewEvent::ThrowIn(Tile& tile, int index) {
  // The orders must be stored before the next line overwrites them, or FishOut would restore the
  // flying ones.
  StoreSortOrder(tile);
  SetTileSortingOrder(tile, FlyingOrder(index));
  tile.BoxCollider->SetEnabled(false);

  const Vec2 entrance = TilePot->GetEntrancePosition();
  const Vec2 landing = TilePot->GetEntryPoint();
  // Keeps the landing point's offset from the target. With the target at (0, 0), a landing at (1,
  // 0.5) and the deposit at (0, -3), the tile rests at (1, -2.5).
  const Vec2 rest = TilePot->GetDepositPosition() + landing - TilePot->GetTargetPosition();
  tile.SetPosition(entrance);
  tile.visual->Snap();
  Sequence().Append(Toss(tile, entrance, landing, 10, 0.5f)).Append(Toss(tile, landing, rest, 5, 0.5f));
}

void TileStewEvent::Stir(Tile& tile) {
  const Vec2 start = tile.Position();
  float angle = Random::Range(0.f, 360.f);
  const Tween stirring = Sequence().Target(&tile);
  const auto swirlTo = [&](Vec2 place) { stirring.Append(Move(tile, place, 0.5f).Ease(Easing::InOutSine)); };
  for (int turn = 0; turn < 3; ++turn) {
    // Turning by 100 to 260 degrees keeps successive headings at least 100 degrees apart either
    // way round, so the tile doesn't linger on one side. Just the heading's x is used; the height
    // is drawn separately.
    if (turn > 0) angle += Random::Range(100.f, 260.f);
    const float radius = Random::Range(0.5f, 1.f);
    swirlTo(start + Vec2(radius * Heading(angle).x, Random::Range(-0.5f, 0.5f)));
    // Falls after two swirls of half a second, so the tile changes one second in, before the
    // routine's 1.5 second wait ends and the first tile is fished out.
    if (turn == 1) stirring.AppendCallback(this, [this, &tile] { Cook(tile); });
  }
  swirlTo(start);
}

// A Blackboard tile keeps its letter and its present points, so bonuses add up: 19 points become
// 34 with the default 15. Other tiles start afresh from a random letter, which may be the old one
// again, and lose their earlier points. The enhancement is copied before Set replaces the data it
// is read from.
void TileStewEvent::Cook(Tile& tile) const {
  const bool keepsLetter = tile.Data.Enhancement->Type() == EnhancementType::Blackboard;
  TileData cooked =
      keepsLetter ? TileData{tile.Data.Letter, tile.Data.Points} : TileData::Of(GetRandomLetter());
  // Saturating, so that repeated bonuses stop at the limit instead of overflowing.
  cooked.Points = SaturatingAdd(cooked.Points, PointsToAdd);
  cooked.Enhancement = tile.Data.Enhancement;
  tile.Set(std::move(cooked));
  tile.ClearDebuff();
}

// Tiles of the discard pile land in the bag too; ReturnTiles sorts that out afterwards. The draw
// order and the collider that ThrowIn changed are put back on landing.
void TileStewEvent::FishOut(Tile& tile, int index) {
  SetTileSortingOrder(tile, FlyingOrder(index));
  const Ref<TileZone> bag = MatchManager::Instance().bag;
  Toss(tile, TilePot->GetExitPosition(), bag->Position(), 10, 0.75f).OnComplete(this, [this, &tile, bag] {
    RestoreSortOrder(tile);
    tile.BoxCollider->SetEnabled(true);
    bag->AddDraggable(tile);
  });
}

void TileStewEvent::ReturnTiles(std::vector<Ingredient> ingredients) {
  // Bag and discard tiles share index values, and a stable sort leaves the bag's first among
  // equals. Bag tiles A, B and discard tile C go back as A, C, B, so each zone receives its own
  // tiles in the order they were gathered.
  std::ranges::stable_sort(ingredients, {}, &Ingredient::Index);
  for (const Ingredient& ingredient : ingredients) {
    MatchManager::Instance().bag->RemoveDraggable(ingredient.What);
    ingredient.From->AddDraggable(ingredient.What);
  }
}

char TileStewEvent::GetRandomLetter() { return PickRandom(Letters::ALL_LETTERS); }

void TileStewEvent::SetTileSortingOrder(Tile& tile, int baseOrder) {
  const std::string& name = tile.Owner().Name;
  Log::Info("Setting sort order {} for tile {}", baseOrder, name);
  // The cast also fails for a null visual, which is why the message tests the pointer before it
  // reads a name.
  if (!dynamic_cast<TileVisual*>(tile.visual.Get())) {
    return Log::Error("No TileVisual found on {} (visual is {})", name,
                      tile.visual ? tile.visual->Owner().Name : "");
  }
  tile.ShadowSpriteRenderer->Order = baseOrder;
  tile.SpriteRenderer->Order = baseOrder + 1;
  tile.letterText->Order = tile.pointsText->Order = baseOrder + 2;
  // Each visual is sorted as a whole, so it is its place among the others that puts it on top.
  Object& visual = tile.visual->Owner();
  visual.SetSiblingIndex(visual.Parent()->ChildCount());
  Log::Info("Set sorting orders for {}: shadow={}, sprite={}, text={}", name, baseOrder, baseOrder + 1,
            baseOrder + 2);
}

// Orders are kept by renderer name, so names must be unique within one tile's visual; of two
// alike, the later would overwrite the earlier.
void TileStewEvent::StoreSortOrder(const Tile& tile) {
  auto& orders = _originalSortOrders[tile.InstanceId()];
  for (const Renderer* renderer : tile.visual->Owner().GetAllBelow<Renderer>()) {
    orders[renderer->Owner().Name] = renderer->Order;
    Log::Info("Stored {} sort order: {}", renderer->Owner().Name, renderer->Order);
  }
}

void TileStewEvent::RestoreSortOrder(const Tile& tile) {
  // Extracting removes the entry as it is read, so a second restore finds nothing and returns.
  const auto stored = _originalSortOrders.extract(tile.InstanceId());
  if (!stored) return;
  for (Renderer* renderer : tile.visual->Owner().GetAllBelow<Renderer>()) {
    const auto order = stored.mapped().find(renderer->Owner().Name);
    if (order == stored.mapped().end()) continue;
    renderer->Order = order->second;
    Log::Info("Restored {} sort order to {}", order->first, order->second);
  }
}

void TileStewEvent::LogChildrenRecursively(const Object& parent, const std::string& indent) {
  std::vector<std::string> types;
  for (const auto& component : parent.Components()) types.push_back(component->TypeName());
  Log::Info("{}Object: {} ({})", indent, parent.Name, fmt::join(types, ", "));
  for (const auto& child : parent.Children()) LogChildrenRecursively(*child, indent + "  ");
}

}  // namespace odds
