/*
 * Drives the running game through scripted chapters and stops at named sights. A chapter prepares
 * a save or a scene, moves the pointer as a player would and calls See, the one place that calls
 * the visitor. Helpers that take SaveData shape a run before it starts, while DealEnhanced and
 * Stock change the one in progress. Chapters share the game that the base class holds, so each
 * begins by launching it or starting its own run, and references to items or tiles should not be
 * kept past the next start.
 */
#include "gallery/Tour.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/platform/Files.h"
#include "gallery/Sheets.h"
#include "items/BossDB.h"
#include "items/EnhancementDB.h"
#include "items/ItemDB.h"
#include "match/ConsumableZone.h"
#include "match/PersistentZone.h"
#include "run/MacroSaveManager.h"
#include "run/Slot.h"
#include "run/events/QuestionMarkLevel.h"
#include "run/events/RandomEventDB.h"
#include "run/shop/ShopBoard.h"
#include "run/shop/ShopManager.h"
#include "run/shop/ShopSlot.h"
#include "run/tutorial/TutorialSaveData.h"
#include "scenes/ItemTables.h"
#include "scenes/Kit.h"

namespace odds {
namespace {

constexpr uint64_t kNineDigits = 888'888'888;
// In seconds, for sights taken while one screen gives way to another.
constexpr float kMidSlide = 0.15f;
constexpr auto kEnhancements = EnhancementDB::ALL_ENHANCEMENTS;

ItemSaveState KnickKnack(std::string_view name, EditionType edition = EditionType::None) {
  // The search result is used as it is, so the name must match a row of KnickKnackTable exactly.
  const ItemTemplate& row = *std::ranges::find(KnickKnackTable(), name, &ItemTemplate::Name);
  return {row.Name, edition, row.Rarity};
}

void FillShelves(SaveData& save) {
  using enum EditionType;
  // Tooltips sells the first item of the persistent zone and uses the last of the consumable zone
  // as its sticker, so a change to these lists can change what it shows.
  save.PersistentItemStates = {KnickKnack("Piano", Radioactive), KnickKnack("Gumball Machine", Antique),
                               KnickKnack("Sphinx", Digital), KnickKnack("Salt", Shiny), KnickKnack("Easel")};
  save.ConsumableItemStates = {{"Compass"}, {"8-Ball"}, {"Pillow"}};
}

// Full shelves, a debt, high levels, sixty tiles and a long history.
void Overload(SaveData& save) {
  FillShelves(save);
  save.Money = -188;
  OrderedMap<int, WordLengthLevel> levels = GameManager::StartingWordLengthLevels();
  // Gives length 8 the level 88. The loop binds by reference, so the levels change in the map that
  // is saved below.
  for (auto& [length, level] : levels) level.level = 11 * length;
  save.WordLengthLevels = SerializableDictionary<int, WordLengthLevel>(levels);
  save.WordPlayedCount = SerializableDictionary<std::string, int>({{"mammoths", 3}});
  save.EndRoundData = {"mammoths", kNineDigits, 88, 88, 8, 88, 18, 8888, 24};
  // The remainders mix the properties without any randomness. Tile 13 is an 'n' worth 4 points
  // with enhancement value 5, in the bag. Odd tiles get the values 1, 3, 5 and 7 and even ones 0,
  // every seventh is worth 188, and every fifth lies in the discard.
  for (int i = 0; i < 60; ++i) {
    save.TileStates.push_back({.Letter = static_cast<char>('a' + i % 26),
                               .Points = i % 7 == 0 ? 188 : 1 + i % 10,
                               .EnhancementType = static_cast<EnhancementType>(i % 2 * (i % 8)),
                               .Location = i % 5 == 0 ? TileLocation::Discard : TileLocation::Bag});
  }
}

void PutEvent(SlotData& cell, const std::string& name) {
  cell.Type = LevelManager::Type::Random;
  cell.RandomEventName = name;
}

std::vector<std::string> EventNames() {
  std::vector<std::string> names;
  for (const QuestionMarkLevel* event : RandomEventDB::Instance().AllLevels)
    names.push_back(event->Owner().Name);
  return names;
}

}  // namespace

std::span<const Tour::Chapter> Tour::Chapters() {
  // The names are what --only accepts and what picture files begin with. The order is the one in
  // which a full gallery is taken.
  static constexpr Chapter kChapters[] = {
      {"menu", &Tour::Menus},   {"tutorial", &Tour::Lessons}, {"showcase", &Tour::Showcase},
      {"board", &Tour::Boards}, {"page", &Tour::Pages},       {"match", &Tour::Matches},
      {"boss", &Tour::Bosses},  {"tooltip", &Tour::Tooltips}, {"item", &Tour::ItemTooltips},
      {"shop", &Tour::Shop},    {"event", &Tour::Events},     {"summary", &Tour::Summaries},
      {"sheet", &Tour::Sheets},
  };
  return kChapters;
}

Tour::Tour(Driver::Options driving, Visitor visitor) : _visitor(std::move(visitor)) {
  // The member comes from the base class, so it can't be set in the initializer list.
  options = std::move(driving);
}

void Tour::Menus() {
  Launch();
  See("title", 0.5f);
  Files::Replace(TutorialSaveData::SavePath(), TutorialSaveData::CreateDefault().ToJson());
  game->MoveTo(game->PointOn("PlayButton"));
  See("title-hover", 0.3f);
  // Press and release are separate steps here, so that the button can be seen while it is held
  // down.
  game->PointerDown(game->PointOn("PlayButton"));
  See("title-pressed", 0.3f);
  game->PointerUp();
  See("new-run", 1);
  SeeAfterClick("RightButton", "locked-tray");

  StartRun();
  MacroSaveManager::Instance().DebugUnlockAllDifficulties();
  // The relaunch leads back to the title, from which PlayButton is clicked again, this time with a
  // run already begun and the difficulties unlocked.
  game->Relaunch();
  SeeAfterClick("PlayButton", "continue");
  SeeAfterClick("New Run", "all-won");
  SeeAfterClick("RightButton", "second-tray");
  SeeAfterClick("RightButton", "third-tray");
}

void Tour::Lessons() {
  BeginTutorial();
  int step = 0;
  // Steps count from one and are padded to two digits, so that 03 sorts before 10.
  player->OnStep = [&](const TutorialStep&) { See(fmt::format("{:02}", ++step)); };
  PlayToTheEnd();
}

// A run as it usually looks, for the README.
void Tour::Showcase() {
  StartRun([](SaveData& save) {
    StandAt(save, 1, 1, 1);
    CellOf(save, 0, 0).IsCompleted = CellOf(save, 0, 1).IsCompleted = true;
    PutEvent(CellOf(save, 2, 1), "PiggyBank");
    PutEvent(CellOf(save, 0, 3), "GiftExchange");
    PutEvent(CellOf(save, 2, 3), "TileStew");
    PutEvent(CellOf(save, 3, 0), "StickerPrinter");
    save.Money = 12;
    save.PersistentItemStates = {KnickKnack("Anchor"), KnickKnack("Umbrella"), KnickKnack("Watermelon"),
                                 KnickKnack("Lantern"), KnickKnack("Radio", EditionType::Shiny)};
    save.ConsumableItemStates = {{"Crown"}, {"5-Ball"}};
  });
  See("board", 0.5f);
  Walk();
  PlayWord("quiz");
  // Three fifths of the target, so 180 of 300: well on the way, but not yet won by this alone.
  Match().UpdateScore(Walker().RoundTarget() * 3 / 5, /*animate=*/false);
  using enum EnhancementType;
  // Enhancements pair with letters by position. Spelling "craft" takes the Wooden r and the Velvet
  // f, while the Diamond y and the Gold e stay in the hand.
  DealEnhanced("craftyeq", std::array{None, Wooden, None, Velvet, None, Diamond, Gold, None});
  Spell("craft");
  LookAway();
  See("match");
  game->Click("MatchCanvas/PlayButton");
  See("scoring", 0.95f);
  Settle();
  // The word just played may have won the match already. Either way the match is over before
  // Collect.
  if (Match().InMatch) WinMatch();
  Collect();
  Stock("Gumball Machine", /*asPack=*/false);
  See("shop");
}

void Tour::Boards() {
  StartRun();
  See("first", 1);
  // The names are copied out of the first run, before the next StartRun replaces it.
  const std::vector<std::string> events = EventNames();
  StartRun([&](SaveData& save) {
    StandAt(save, 2, 0, 0);
    // Cell 6 is row 1, column 2. Cells 0 and 15 are left as they are. The list is read from 1 to
    // 14, so it needs at least fifteen names, and at() throws if it is shorter.
    for (int cell = 1; cell < 15; ++cell) PutEvent(CellOf(save, cell / 4, cell % 4), events.at(cell));
  });
  SeeTooltip("Slot 6", "events");

  StartRun([](SaveData& save) {
    Overload(save);
    StandAt(save, 3, 1, 1);
    save.SelectedDifficulty = DifficultyTier::Genius;
  });
  SeeTooltip("Slot 15", "last");
  game->Click(*Walker().NextSlot(LevelManager::Direction::Up));
  Await("the match", [] { return Match().InMatch; });
  // Await returns as soon as the match has begun, so this short wait finds the change of screen
  // still under way.
  See("leaving", kMidSlide);
}

void Tour::Pages() {
  StartMatch(Overload);
  SeeAfterClick("MenuButton", "pause");
  SeeAfterClick("SettingsButton", "settings");
  QuitAndContinue();
  SeeAfterClick("ReferenceButton", "pool-balls");
  SeeAfterClick("All lengths", "lengths");
  QuitAndContinue();
  SeeAfterClick("BagButton", "bag");
  SeeAfterClick("Rows of ten", "bag-rows");
}

void Tour::Matches() {
  for (const char* tray : {"Volt", "Checkerboard"}) {
    StartMatch([&](SaveData& save) { save.SelectedTrayName = tray; });
    See(tray);
  }
  StartMatch(Overload);
  DealEnhanced("mammoths", kEnhancements);
  Spell("mammoths");
  // These figures are set after the word is spelled and without animation, so that they stand at
  // full width when the picture is taken.
  Match().UpdateScore(kNineDigits, /*animate=*/false);
  Match().UpdatePoints(8'888'888, /*animate=*/false);
  Match().UpdateMult(888'888, /*animate=*/false);
  LookAway();
  See("figures", 1);
  game->Click("MatchCanvas/PlayButton");
  // Three looks at one scoring, about 1.1, 2.2 and 3.3 seconds after the click. Settle then lets
  // the rest of it finish before the earnings are seen.
  for (const char* sight : {"scoring-1", "scoring-2", "scoring-3"}) See(sight, 1.1f);
  Settle();
  See("earnings", 5);
  ClickWhenReady("CollectRewardsButton");
  Await("the shop", [] { return ShopManager::Instance().IsShopRound(); });
  See("leaving", kMidSlide);
}

void Tour::Bosses() {
  for (const BossType boss : BossDB::AllTypes()) {
    StartRun([boss](SaveData& save) {
      Overload(save);
      StandAt(save, 3, 3, 2);
      CellOf(save, 3, 3).BossType = boss;
    });
    Walk();
    // The boss's enum value is the number of tenths of the target: value 3 with a target of 1000
    // gives 300. The score therefore differs from boss to boss.
    Match().UpdateScore(Walker().RoundTarget() / 10 * static_cast<uint64_t>(boss), /*animate=*/false);
    SetHand("wellmade");
    Spell("well");
    LookAway();
    See(NameOf(boss), 2);
  }
}

void Tour::Tooltips() {
  StartMatch(FillShelves);
  DealEnhanced("wordplay", kEnhancements);
  for (Tile* tile : Match().tray->OrderedContents()) SeeTooltip(*tile, tile->Data.Enhancement->Name());
  Spell("w");  // a sticker needs a tile to work on
  Item& knickKnack = *PersistentZone::Instance().OrderedContents().front();
  Item& sticker = *ConsumableZone::Instance().OrderedContents().back();
  // On a phone the items are dragged towards a zone, elsewhere a click on the item is enough. The
  // knick-knack comes first in both cases.
  if (options.Phone) {
    SeeDropTargets(knickKnack, "SellZone", "sell");
    SeeDropTargets(sticker, "UseZone", "use");
  } else {
    SeeAfterClick(knickKnack.Name, "sell");
    SeeAfterClick(sticker.Name, "use");
  }
}

void Tour::ItemTooltips() {
  StartRun();
  for (const std::span<const ItemTemplate> table : {KnickKnackTable(), ConsumableTable()}) {
    for (const ItemTemplate& row : table) {
      // Packs have their own sights in the shop chapter, through SeePack.
      if (row.Kind == ItemKind::Pack) continue;
      Item& item = Grant(row.Name);
      // The length of the name picks an edition value from 1 to 4, the same on every run. "Piano"
      // has five letters and gets 2.
      if (!item.IsConsumable) item.ApplyEdition(static_cast<EditionType>(1 + row.Name.size() % 4));
      SeeTooltip(item, row.Name);
      // Emptying the zone after each item keeps the shelf from filling up as the loop goes through
      // the tables.
      item.GetDestinationZone().ClearAllItems();
    }
  }
}

void Tour::Shop() {
  StartShop(Overload);
  LookAway();
  See("debt");
  Item& offer = Stock("Monkey Paw", /*asPack=*/false);
  offer.ApplyEdition(EditionType::Radioactive);
  SeeTooltip(offer, "offer");
  if (options.Phone) SeeDropTargets(offer, "BuyZone", "buy");
  // Each SeePack starts a shop of its own, so the offer above must not be used from here on, and
  // the sights below show the last pack's shop with its 188 in money, not the debt.
  for (const ItemTemplate& row : ConsumableTable()) {
    if (row.Kind == ItemKind::Pack) SeePack(row.Name);
  }
  Await("the shop", [] { return ShopManager::Instance().IsOpenForBusiness(); });
  See("sold", 1);
  Use(Grant("8-Ball"));
  See("upgrade", 1);
}

void Tour::SeePack(const std::string& name) {
  StartShop([](SaveData& save) { save.Money = 188; });
  Item& pack = Stock(name, /*asPack=*/true);
  SeeTooltip(pack, name + "-offer");
  options.Phone ? game->Drag(pack, "BuyZone") : game->Click(pack);
  See(name + "-opening", kMidSlide);
  LookAway();
  See(name, 1.5f);
  // Without anything to take there is no choice sight, so the number of pictures can differ
  // between packs.
  if (const Draggable* first = FirstOffer()) SeeTooltip(*first, name + "-choice");
  ClickWhenReady("SkipButton");
}

// The leftmost of what is offered to be taken.
const Draggable* Tour::FirstOffer() {
  const Draggable* first = nullptr;
  for (const Draggable* offer : Scene::FindAll<Draggable>()) {
    // Offers at x 3, 1 and 2 leave the one at 1. On equal x the one found first stays, and with
    // nothing to take the result is null.
    if (offer->CanBeTaken && (!first || offer->Position().x < first->Position().x)) first = offer;
  }
  return first;
}

void Tour::Events() {
  StartRun();
  // The first run only supplies the names. They are copies, so the loop is not disturbed when
  // SeeEvent starts a new run for each.
  for (const std::string& name : EventNames()) SeeEvent(name);
}

// The offer, and what follows from taking it: the last button is the one that accepts.
void Tour::SeeEvent(const std::string& name) {
  StartRun([&](SaveData& save) {
    Overload(save);
    StandAt(save, 2, 0, 0);
    // These lines must follow Overload, which sets a debt and fills the shelf with five
    // knick-knacks. They leave money to spend and one item fewer.
    save.Money = 88;
    save.PersistentItemStates.pop_back();
    PutEvent(CellOf(save, 0, 1), name);
  });
  Walk();
  See(name, 3);
  game->Click(*RandomEventDB::Instance().GetEventByName(name)->CanvasParent->GetAllBelow<Button>().back());
  See(name + "-taken", 0.7f);
  // An event that returns to the board within two seconds is over and gets no third sight. One
  // that keeps the player longer is seen again.
  if (!game->WaitUntil([] { return Walker().IsBoardInView(); }, 2)) See(name + "-later");
}

void Tour::Summaries() {
  StartMatch(Overload);
  Game().HandleLoseGame();
  See("opening", 0.3f);
  See("opened", 0.3f);
  See("lost", 5);
  StartRun([](SaveData& save) {
    Overload(save);
    StandAt(save, 3, 3, 2);
    CellOf(save, 3, 3).BossType = BossType::Shortener;
  });
  Walk();
  WinMatch();
  See("won", 5);
}

void Tour::Sheets() {
  for (const Sheet& sheet : AllSheets()) {
    // LayOut only adds a canvas and nothing here takes it away, so each sheet gets a new run.
    StartRun();
    LayOut(sheet);
    See(sheet.Name, 0.1f);
  }
}

void Tour::See(const std::string& sight, float afterSeconds) {
  // The wait comes before the visit, so afterSeconds counts from the last action.
  game->Wait(afterSeconds);
  _visitor(*game, sight);
}

void Tour::SeeAfterClick(const std::string& button, const std::string& sight) {
  game->Click(button);
  See(sight, 1);
}

void Tour::SeeTooltip(const Target& target, const std::string& sight) {
  // Puts away an earlier tooltip first, so that it can't be in the picture with the new one.
  LookAway();
  game->Hover(target);
  See(sight, 0.5f);
}

// On the way, and then with the finger on the target, where it hides whatever is under it.
void Tour::SeeDropTargets(const Target& dragged, const std::string& target, const std::string& sight) {
  game->PointerDown(game->PointOn(dragged));
  game->MoveTo(InWorld(960, 480));
  See(sight, 0.6f);
  game->MoveTo(Scene::Find(target)->Position());
  See(sight + "-over", 0.6f);
  // Ends the drag without a PointerUp, which would drop the item on the target.
  game->LosePointer();
  game->Wait(0.6f);
}

// A touch on the bare table puts any tooltip away.
void Tour::LookAway() {
  game->PointerDown(InWorld(10, 1070));
  game->PointerUp();
  game->Wait(0.6f);
}

void Tour::DealEnhanced(std::string_view letters, std::span<const EnhancementType> enhancements) {
  const std::vector<Tile*> hand = SetHand(letters);
  for (size_t i = 0; i < hand.size(); ++i) {
    // Read by position in the hand, so there must be at least as many enhancements as letters.
    // None leaves the tile plain.
    if (enhancements[i] != EnhancementType::None) hand[i]->Enhance(enhancements[i]);
  }
  game->Wait(0.6f);
}

// Puts a named item on sale in the first slot of the matching board, for which a shop must be up.
// The item is instantiated first, because the slot is given its object and its price. asPack
// decides the roll, the board and the slot type together, and these three have to agree.
Item& Tour::Stock(std::string_view name, bool asPack) {
  const ItemDB& items = ItemDB::Instance();
  const ShopManager& shop = ShopManager::Instance();
  Item& offer = Instantiate(asPack ? *items.RollConsumableByName(name) : *items.RollPersistentByName(name));
  ShopSlot& cell = *(asPack ? shop.ShopPackBoard : shop.ShopItemBoard)->Slots.front();
  cell.RegisterItem(asPack ? ShopSlot::SlotType::Pack : ShopSlot::SlotType::Persistent, offer.Owner(),
                    offer.GetBuyPrice());
  game->Wait(0.5f);
  return offer;
}

}  // namespace odds
