#include <sys/stat.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <stdexcept>
#include <system_error>

#include "drive/Reach.h"
#include "engine/draw/Label.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "items/TrayDB.h"
#include "match/ConsumableZone.h"
#include "match/EndRound.h"
#include "presentation/SaveNotice.h"
#include "run/MacroSaveManager.h"
#include "run/RecordFile.h"
#include "run/SaveManager.h"
#include "run/Slot.h"
#include "scenes/Launch.h"
#include "support/GameTest.h"

namespace odds {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

void Furnish(SaveData& save) {
  Table::StandAt(save, 1, 1, 2);
  save.Money = -3;
  save.MaxBlanks = 7;
  save.SelectedTrayName = "Volt";
  save.SelectedDifficulty = DifficultyTier::Scholar;
  save.EndRoundData = {.BestWord = "quiz", .BestWordPoints = UINT64_MAX};
  save.WordPlayedCount = SerializableDictionary<std::string, int>({{"quiz", 2}, {"cat", 1}});
  save.PersistentItemStates = {{"Faceless Doll", EditionType::None, RarityLevel::Cursed},
                               {"Moustache", EditionType::Shiny, RarityLevel::Common, {{"mult", "12"}}}};
  save.ConsumableItemStates = {{"Coin"}, {"3-Ball"}};
  save.TileStates = {{'q', 20, 0, 1.1f, false, EnhancementType::Wooden, TileLocation::Bag},
                     {' ', 4, 0, 1, false, EnhancementType::Blackboard, TileLocation::Bag},
                     {'a', 1, 15, 1, false, EnhancementType::Diamond, TileLocation::Discard}};
}

class SaveTest : public GameTest {
 protected:
  void TearDown() override {
    Files::AfterReplaceStep = nullptr;
    GameTest::TearDown();
  }

  static std::string SavedText() { return Files::Read(SaveManager::SavePath()); }
  static std::string Timeless(SaveData save) {
    save.LastSaveTime.clear();
    return save.ToJson();
  }
  static std::string Resaved() {
    SaveManager::Instance().SaveGame();
    return Timeless(Saved());
  }
  static void FailWritesAt(Files::ReplaceStep failing) {
    Files::AfterReplaceStep = [failing](Files::ReplaceStep step) {
      if (step == failing) throw std::runtime_error("The disk is full.");
    };
  }
  static void FailTheProgressOnly() {
    // Each write drafts under a name of its own, which begins with the file's.
    Files::AfterReplaceStep = [](Files::ReplaceStep step) {
      const fs::path progress = MacroSaveData::SavePath();
      const auto isItsDraft = [&](const fs::directory_entry& entry) {
        const std::string name = entry.path().filename().string();
        return name.starts_with(progress.filename().string() + ".") && name.ends_with(".tmp");
      };
      if (step == Files::ReplaceStep::Opened &&
          std::ranges::any_of(fs::directory_iterator(progress.parent_path()), isItsDraft)) {
        throw std::runtime_error("No room.");
      }
    };
  }
  // Wins the run's last match, standing before it, up to the summary.
  void WinTheRun() {
    Walk();
    WinMatch();
    Await("the summary", [this] { return game->CanReach("RestartButton"); });
    EXPECT_EQ(EndRound::Instance().TitleText->Text, "You Win!");
    ExpectError("Error saving macro save: No room.");
    EXPECT_TRUE(EndRound::Instance().ProgressNotSaved->IsActiveInScene());
  }
  // Plays one word that falls short in the first match of a run just begun, up to the summary.
  void LoseTheFirstMatch() {
    // A new run's boards are its own: its first cell to the right is made a match, if it is not one.
    Game().maxWords = 1;
    Walker().NextSlot(LevelManager::Direction::Right)->SetType(LevelManager::Type::Enemy);
    Walk();
    PlayWord("cat");
    Await("the summary", [this] { return game->CanReach("RestartButton"); });
    EXPECT_EQ(EndRound::Instance().TitleText->Text, "Game Over");
  }

  // Whether the title screen offers to continue a run, where it does: on the screen after Play.
  bool OffersToContinue() {
    ClickWhenReady("PlayButton");
    game->Wait(0.5f);
    EXPECT_TRUE(game->CanReach("StartButton")) << "The choice of a run is on show";
    return game->CanReach("Continue");
  }

  void LoadText(const std::string& text) {
    Files::Replace(SaveManager::SavePath(), text);
    Scene::Load("Main");
    game->Step(2);
  }
  static Slot* OfferedCell() {
    for (const auto direction : {LevelManager::Direction::Right, LevelManager::Direction::Up}) {
      if (Slot* cell = Walker().NextSlot(direction); cell && cell->IsClickable) return cell;
    }
    return nullptr;
  }
};

TEST_F(SaveTest, SavingAndLoadingChangesNothing) {
  StartRun(Furnish);
  const std::string first = Resaved();
  QuitAndContinue();
  EXPECT_EQ(Resaved(), first);

  const Json file = Json::parse(first);
  EXPECT_EQ(file["MaxBlanks"], 7);
  EXPECT_EQ(file["EndRoundData"]["BestWordPoints"], UINT64_MAX);
  EXPECT_EQ(file["WordPlayedCount"].dump(), R"({"keys":["quiz","cat"],"values":[2,1]})");
  EXPECT_EQ(file["PersistentItemStates"][1]["SerializedCustomData"].dump(), R"([{"key":"mult","value":"12"}])");
  EXPECT_EQ(file["Boards"][1]["BoardSlots"][1].dump(),
            R"({"Type":1,"IsCompleted":false,"Row":0,"Column":1,"BossType":1,"RandomEventName":""})");
  EXPECT_EQ(file["TileStates"][0].dump(), R"({"Letter":113,"Points":20,"Mult":0,"TimesMult":1.1,)"
                                          R"("IsDebuffed":false,"EnhancementType":1,"Location":0})");
  EXPECT_THAT(HeldItems(), testing::ElementsAre("Faceless Doll", "Moustache", "Coin", "3-Ball"));
}

// Each zone takes its tiles at once, in the order of the file, and they are saved back zone by zone.
TEST_F(SaveTest, ManyTilesLoadIntoTheirZonesInTheirOrder) {
  std::vector<TileSaveState> tiles;
  for (int i = 0; i < 2'000; ++i) {
    tiles.push_back(
        {.Letter = static_cast<char>('a' + i % 26), .Points = i, .Location = TileLocation(i * 7 % 4)});
  }
  StartRun([&](SaveData& save) { save.TileStates = tiles; });
  std::ranges::stable_sort(tiles, {}, &TileSaveState::Location);
  const auto places = [](const std::vector<TileSaveState>& states) {
    std::vector<std::pair<int, TileLocation>> places;
    for (const TileSaveState& tile : states) places.emplace_back(tile.Points, tile.Location);
    return places;
  };
  EXPECT_EQ(places(SaveData::FromJson(Resaved()).TileStates), places(tiles));
  EXPECT_EQ(Match().bag->Count(), 500);
}

TEST_F(SaveTest, SavingAndLoadingChangesNothingAfterALetterBoss) {
  StartShop([](SaveData& save) {
    StandAt(save, 0, 3, 2);
    CellOf(save, 3, 3).BossType = BossType::NoVowels;
  });
  const std::string first = Timeless(Saved());
  QuitAndContinue();
  EXPECT_EQ(Resaved(), first);
}

TEST_F(SaveTest, TheAutosaveThatAStickerSetsOffHoldsAllButThatSticker) {
  StartRun([](SaveData& save) { save.ConsumableItemStates = {{"Stamp"}, {"Coin"}}; });
  Use(*ConsumableZone::Instance().GetItem("Stamp"));
  EXPECT_THAT(Saved().ConsumableItemStates, testing::ElementsAre(testing::Field(&ItemSaveState::Name, "Coin")));
}

TEST_F(SaveTest, AMatchIsSavedOnlyOnceItsShopIsLeft) {
  StartShop();
  QuitAndContinue();
  EXPECT_EQ(Walker().PlayerCoordinates, Vec2Int(0, 0));
  EXPECT_EQ(Saved().LastSaveTime, "") << "Loading must not write.";

  Walk();
  WinMatch();
  Collect();
  LeaveShop();
  QuitAndContinue();
  EXPECT_EQ(Walker().PlayerCoordinates, Vec2Int(0, 1));
  EXPECT_EQ(Game().Money, 2 + 3 + 4);
  EXPECT_EQ(Match().BagSize(), 25);
}

TEST_F(SaveTest, AFileThatCannotBePlayedIsKeptAsideAndANewRunBegins) {
  StartRun(Furnish);
  const std::string sound = SavedText();
  const auto with = [&](const char* member, Json value) {
    Json file = Json::parse(sound);
    file.at(Json::json_pointer(member)) = std::move(value);
    return file.dump();
  };
  const auto withoutLevel = [&](int length) {
    Json file = Json::parse(sound);
    for (Json& list : file.at("WordLengthLevels")) list.erase(length - 1);
    return file.dump();
  };
  const std::string damaged[] = {
      "",
      "{}",
      "[]",
      "\xff\xfe{",
      sound.substr(0, sound.size() / 2),
      R"({"Money":NaN})",
      R"({"Money":1e999})",
      std::string(200'000, '[') + std::string(200'000, ']'),
      with("/Money", "many"),
      with("/Money", 1LL << 40),
      with("/Boards", Json::array()),
      with("/Boards/3/BoardSlots", Json::array()),
      with("/Boards/1/BoardSlots/2/Row", 4),
      with("/Boards/1/BoardSlots/2/Type", 6),
      with("/Boards/3/BoardSlots/2/Type", 3),
      with("/Boards/2/BoardSlots/15/IsCompleted", true),
      with("/Boards/1/PlayerCoordinates/x", -1),
      with("/Boards/1/PlayerCoordinates", {{"x", 3}, {"y", 3}}),
      with("/CurrentBoardIndex", 4),
      with("/SelectedTrayName", "Silver"),
      with("/TileStates/0/Letter", 'A'),
      with("/TileStates/0/Letter", 'a' + 256),
      with("/TileStates/0/Location", 4),
      with("/MaxWords", 0),
      with("/WordPlayedCount/values", Json::array()),
      with("/WordLengthLevels", {{"keys", Json::array()}, {"values", Json::array()}}),
      withoutLevel(1),
      withoutLevel(8),
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(&text - damaged);
    LoadText(text);
    ExpectError("Error loading game: ");
    ExpectError("Failed to load save data, creating new game");
    EXPECT_TRUE(Files::Read(Files::DataPath("gamesave.json.damaged")) == text);
    EXPECT_EQ(Saved().SelectedTrayName, "Starter");
    EXPECT_TRUE(Walker().IsBoardInView() && OfferedCell());
  }
}

TEST_F(SaveTest, ContinuingADamagedRunFromTheMenuStartsOnTheFirstTray) {
  StartRun(Furnish);
  Files::Replace(SaveManager::SavePath(), "{\"Money\": ");
  QuitAndContinue();
  log.Errors.clear();
  EXPECT_EQ(Files::Read(Files::DataPath("gamesave.json.damaged")), "{\"Money\": ");
  EXPECT_EQ(TrayDB::Instance().CurrentTrayIndex(), 0);
  EXPECT_TRUE(OfferedCell());
}

TEST_F(SaveTest, UnknownKindsOfThingsFallBack) {
  StartRun([](SaveData& save) {
    StandAt(save, 0, 3, 2);
    CellOf(save, 3, 3).BossType = static_cast<BossType>(42);
    save.SelectedDifficulty = static_cast<DifficultyTier>(7);
    save.PersistentItemStates = {{"Teapot"}, {"Anchor", static_cast<EditionType>(9)}, {"Coin"}};
    save.TileStates.assign(8, {.Letter = 'q', .EnhancementType = static_cast<EnhancementType>(9)});
  });
  Walk();
  EXPECT_EQ(Match().CurrentBoss->Type(), BossType::Shortener);
  EXPECT_EQ(Walker().RoundTarget(), 3600u);
  EXPECT_THAT(HeldItems(), testing::ElementsAre("Anchor"));
  EXPECT_EQ(Match().BoardLetters(), "qqqqqqq");
  ExpectError("Unknown boss type: 42");
  ExpectError("Difficulty 7 not found");
  ExpectError("Teapot");
  ExpectError("Coin");
}

TEST_F(SaveTest, WhateverAMutatedFileLoadsAsCanBePlayedAndSavedAgain) {
  StartRun(Furnish);
  const Json sound = Json::parse(Resaved());
  const Json leaves = sound.flatten();
  const Json values = {0,       1,       2,     3,    5,       9,  -1,      1'000'000,
                       INT_MAX, INT_MIN, 1e300, true, nullptr, "", "Joker", "1e99"};
  std::mt19937 dice(1);
  for (int attempt = 0; attempt < 60; ++attempt) {
    Json file = sound;
    // Cells are most of the file, so each attempt also changes something near its end.
    for (const size_t reach : {leaves.size(), size_t{55}}) {
      const std::string member = std::prev(leaves.end(), 1 + dice() % reach).key();
      file.at(Json::json_pointer(member)) = values[dice() % values.size()];
    }
    SCOPED_TRACE(Json::diff(sound, file).dump());
    LoadText(file.dump());
    ASSERT_TRUE(Walker().IsBoardInView() && OfferedCell());
    ASSERT_NO_THROW(SaveData::FromJson(Resaved()).CheckPlayable(Walker().BoardSizes));
  }
  log.Errors.clear();
}

TEST_F(SaveTest, AnInterruptedWriteLeavesTheOldFileOrTheNew) {
  using enum Files::ReplaceStep;
  StartRun();
  Game().ModMoney(10);
  for (const Files::ReplaceStep step : {Opened, Written, Synced}) {
    FailWritesAt(step);
    SaveManager::Instance().SaveGame();
    ExpectError("Error saving game: The disk is full.");
    EXPECT_EQ(Saved().Money, 2);
  }
  // Once the new file is in place, only syncing its folder is left to fail: the run is saved.
  FailWritesAt(Renamed);
  log.Lines.clear();
  SaveManager::Instance().SaveGame();
  EXPECT_TRUE(log.Contains("a power cut could still undo it: The disk is full."));
  EXPECT_TRUE(log.Contains("Game saved successfully"));
  EXPECT_THAT(log.Errors, testing::IsEmpty());
  EXPECT_EQ(Saved().Money, 12);
  EXPECT_EQ(RecordFile::Write(SaveManager::SavePath(), "", [] { return SavedText(); }),
            Files::Outcome::NotSynced);
  FailWritesAt(Opened);
  EXPECT_EQ(RecordFile::Write(SaveManager::SavePath(), "", [] { return SavedText(); }), Files::Outcome::Failed);
  log.Errors.clear();
  Files::AfterReplaceStep = nullptr;
  EXPECT_EQ(RecordFile::Write(SaveManager::SavePath(), "", [] { return SavedText(); }), Files::Outcome::Done);
}

TEST_F(SaveTest, AWinThatCannotBeWrittenKeepsItsRunUntilItIsOnDisk) {
  StartRun([](SaveData& save) { StandAt(save, 3, 3, 2); });
  MacroSaveManager::Instance().MarkCompleted("Volt", DifficultyTier::Adept);
  const std::string before = Files::Read(MacroSaveData::SavePath());
  const auto winTheRun = [this] {
    Walk();
    WinMatch();
    Await("the summary", [this] { return game->CanReach("RestartButton"); });
    EXPECT_EQ(EndRound::Instance().TitleText->Text, "You Win!");
  };
  const auto progressNotSaved = [] { return EndRound::Instance().ProgressNotSaved->IsActiveInScene(); };

  // Nor can the run's file take the win: it keeps the last board.
  FailWritesAt(Files::ReplaceStep::Written);
  winTheRun();
  ExpectError("Error saving macro save: The disk is full.");
  ExpectError("[SaveManager] Error saving game: The disk is full.");
  EXPECT_EQ(Files::Read(MacroSaveData::SavePath()), before);
  EXPECT_TRUE(MacroSaveManager::Instance().IsTrayUnlocked("Volt"));
  EXPECT_TRUE(progressNotSaved());
  EXPECT_TRUE(SaveManager::HasExistingSave());

  // New Run begins a run of its own, although its file cannot be written. Losing it leaves the won run's file.
  ClickWhenReady("RestartButton");
  Await("the new run", [] { return Walker().IsBoardInView(); });
  EXPECT_EQ(Walker().BoardIndex, 0);
  EXPECT_EQ(Walker().Distance(), 0);
  LoseTheFirstMatch();
  log.Errors.clear();

  // Continue plays the last board again, and the disk is still full.
  QuitAndContinue();
  EXPECT_EQ(Walker().PlayerCoordinates, Vec2Int(3, 2));
  EXPECT_FALSE(MacroSaveManager::Instance().IsTrayUnlocked("Volt"));
  winTheRun();
  ExpectError("Error saving macro save: The disk is full.");
  ExpectError("[SaveManager] Error saving game: The disk is full.");
  EXPECT_TRUE(progressNotSaved());

  // With room again, leaving the summary writes the win down, and only then lets the run go.
  Files::AfterReplaceStep = nullptr;
  ClickWhenReady("SummaryMenuButton");
  EXPECT_FALSE(SaveManager::HasExistingSave());
  game->Relaunch();
  EXPECT_TRUE(MacroSaveManager::Instance().IsTrayUnlocked("Volt"));
}

// Only the progress file's write fails, as when the disk has room for anything but it.
TEST_F(SaveTest, AWinThatOnlyItsProgressCannotTakeOutlastsEveryWayOfLeavingIt) {
  struct Way {
    const char* Name;
    std::vector<const char*> Buttons;  // pressed on the summary and after it
    bool NewRun;
    bool RoomFirst = false;  // the progress file can be written again before them
  };
  for (const Way& way :
       {Way{"New Run on the summary", {"RestartButton"}, true},
        Way{"New Run on the title screen", {"SummaryMenuButton", "PlayButton", "StartButton"}, true},
        Way{"the title screen", {"SummaryMenuButton"}, false},
        Way{"the title screen once there is room", {"SummaryMenuButton"}, false, true},
        Way{"quitting at the summary", {}, false}}) {
    SCOPED_TRACE(way.Name);
    StartRun([](SaveData& save) { StandAt(save, 3, 3, 2); });
    FailTheProgressOnly();
    WinTheRun();
    if (way.RoomFirst) Files::AfterReplaceStep = nullptr;
    for (const char* button : way.Buttons) {
      ClickWhenReady(button);
      game->Wait(0.5f);
    }
    if (!way.Buttons.empty() && !way.RoomFirst) ExpectError("Error saving macro save: No room.");
    // The finished run's file goes once the win is on disk, and no run's file is said to be kept that is not.
    EXPECT_EQ(fs::exists(SaveManager::FinishedRunPath()), !way.RoomFirst);
    EXPECT_FALSE(log.Contains("is kept for the wins"));
    if (way.NewRun) {
      EXPECT_EQ(Walker().Distance(), 0);
      EXPECT_EQ(Saved().CurrentBoardIndex, 0);
    }

    // Quit, and start again once the progress file can be written. The won run is not there to continue.
    game->Relaunch([] { Files::AfterReplaceStep = nullptr; });
    EXPECT_TRUE(MacroSaveManager::Instance().IsTrayUnlocked("Volt"));
    EXPECT_EQ(SaveManager::HasExistingSave(), way.NewRun);
    EXPECT_FALSE(fs::exists(SaveManager::FinishedRunPath()));
    game->Relaunch();
    EXPECT_TRUE(MacroSaveManager::Instance().IsTrayUnlocked("Volt"));
  }
}

// A win waits in the run's files while the progress file can't take it. The next run is lost, whatever the disk
// does meanwhile: short of room for any new file, it can still rename and remove one. Only where nothing can
// take the lost run's file is the win given up with it, rather than let the run go on.
TEST_F(SaveTest, ALostRunIsNeverContinuedAndTheWinThatWaitedIsRecordedLater) {
  struct Case {
    const char* Name;
    bool FullBeforeNewRun;  // else only the progress file fails, until:
    bool FullAfterNewRun;
    bool Blocked = false;  // a folder stands where the finished run's file goes
  };
  for (const Case& test : {Case{"only the progress file fails", false, false},
                           Case{"the disk fills up during the next run", false, true},
                           Case{"the disk is full from New Run on", true, true},
                           Case{"a folder is in the finished run's place", false, false, true}}) {
    SCOPED_TRACE(test.Name);
    StartRun([](SaveData& save) { StandAt(save, 3, 3, 2); });
    FailTheProgressOnly();
    WinTheRun();
    if (test.FullBeforeNewRun) FailWritesAt(Files::ReplaceStep::Opened);
    ClickWhenReady("RestartButton");
    Await("the new run", [] { return Walker().IsBoardInView() && Walker().Distance() == 0; });
    if (test.FullAfterNewRun) FailWritesAt(Files::ReplaceStep::Opened);
    if (test.Blocked) {
      fs::remove(SaveManager::FinishedRunPath());
      fs::create_directories(SaveManager::FinishedRunPath() / "inside");
    }
    LoseTheFirstMatch();
    if (test.Blocked) ExpectError("Error moving file: ");
    log.Errors.clear();

    game->Relaunch([] { Files::AfterReplaceStep = nullptr; });
    if (test.Blocked) ExpectError("Error loading a finished run: ");
    EXPECT_FALSE(SaveManager::HasExistingSave());
    EXPECT_FALSE(OffersToContinue());
    EXPECT_EQ(MacroSaveManager::Instance().IsTrayUnlocked("Volt"), !test.Blocked);
    EXPECT_FALSE(fs::exists(SaveManager::FinishedRunPath()));
    game->Relaunch();
    EXPECT_EQ(MacroSaveManager::Instance().IsTrayUnlocked("Volt"), !test.Blocked);
  }
}

// Where nothing can take the won run's file, not even the finished run's place, the run's file keeps the win
// for a later start to record.
TEST_F(SaveTest, AWonRunWhoseFileCannotBeSetAsideKeepsItForTheWin) {
  StartRun([](SaveData& save) { StandAt(save, 3, 3, 2); });
  FailTheProgressOnly();
  const fs::path finished = SaveManager::FinishedRunPath();
  const auto block = [&finished](bool blocked) {
    for (const fs::path& place : {finished, Files::PlaceAside(finished)}) {
      blocked ? fs::create_directories(place / "inside") : fs::remove_all(place);
    }
  };
  block(true);
  WinTheRun();
  ExpectError("Error moving file: ");
  EXPECT_TRUE(log.Contains("could not be set aside, so its run is kept for the win"));
  EXPECT_TRUE(SaveManager::HasExistingSave());

  // Quit at the summary, and start again once the way is clear.
  game->Relaunch([&block] {
    Files::AfterReplaceStep = nullptr;
    block(false);
  });
  EXPECT_TRUE(MacroSaveManager::Instance().IsTrayUnlocked("Volt"));
  game->Relaunch();
  EXPECT_TRUE(MacroSaveManager::Instance().IsTrayUnlocked("Volt"));
  EXPECT_TRUE(OffersToContinue()) << "The won run can be won again";
}

// The start clears only the drafts of the files that the game names as its own: every file that it writes
// through a draft must be among them, or the drafts that a crash leaves of it would stay for good.
TEST_F(SaveTest, EveryFileThatTheGameDraftsIsOneWhoseDraftsTheStartClears) {
  std::set<std::string> drafted;
  Files::AfterReplaceStep = [&drafted](Files::ReplaceStep step) {
    if (step != Files::ReplaceStep::Opened) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(SaveManager::SavePath().parent_path())) {
      std::string name = entry.path().filename().string();
      if (!name.ends_with(".tmp")) continue;
      for (int part = 0; part < 3; ++part) name.erase(name.rfind('.'));  // NAME.PROCESS.COUNT.tmp
      drafted.insert(name);
    }
  };
  StartRun([](SaveData& save) { StandAt(save, 3, 3, 2); });
  Walk();
  WinMatch();
  Await("the summary", [this] { return game->CanReach("RestartButton"); });
  Preferences::Current().SetInt("HapticsEnabled", 0);
  Preferences::Current().Save();
  EXPECT_TRUE(drafted.contains("gamesave.json") && drafted.contains("preferences.txt"))
      << "Its writes were seen";
  for (const std::string& name : drafted) EXPECT_THAT(DataFiles(), testing::Contains(name));
}

// The game writes a win once a tray and tier; a file may say anything.
TEST_F(SaveTest, OnlyTheWaitingWinsOfTraysAndTiersOfTheGameAreRecorded) {
  Launch();
  SaveData finished;
  finished.UnrecordedWins = {
      {"Nope", DifficultyTier::Novice, true},     {"Volt", DifficultyTier{9}, true},
      {"Volt", DifficultyTier::Adept, true},      {"Volt", DifficultyTier::Adept, true},
      {"Starter", DifficultyTier::Genius, false}, {"Starter", DifficultyTier::Genius, true}};
  Files::Replace(SaveManager::FinishedRunPath(), finished.ToJson());
  game->Relaunch();
  const auto& completions = MacroSaveManager::Instance().CurrentMacroData().Completions;
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_EQ(completions[0].TrayName, "Volt");
  EXPECT_EQ(completions[0].Difficulty, DifficultyTier::Adept);
  EXPECT_EQ(log.Count("2 waiting wins name no tray or tier of the game, and are dropped"), 1);
  EXPECT_FALSE(fs::exists(SaveManager::FinishedRunPath()));

  // A finished run whose wins are all on disk goes too, though nothing new is written.
  Files::Replace(SaveManager::FinishedRunPath(), finished.ToJson());
  game->Relaunch();
  EXPECT_EQ(MacroSaveManager::Instance().CurrentMacroData().Completions.size(), 1u);
  EXPECT_FALSE(fs::exists(SaveManager::FinishedRunPath()));
}

TEST_F(SaveTest, TheFirstSaveThatFailsInALaunchIsToldOnce) {
  StartRun();
  const auto failAnAutosave = [this] {
    Walk();
    WinMatch();
    Collect();
    LeaveShop();
    ExpectError("Error saving game: The disk is full.");
  };
  const auto noticeIsUp = [this] { return game->CanReach("SaveNotice"); };
  EXPECT_FALSE(noticeIsUp());

  FailWritesAt(Files::ReplaceStep::Opened);
  failAnAutosave();
  EXPECT_TRUE(noticeIsUp());
  game->Wait(SaveNotice::Instance().ShowSeconds);
  EXPECT_FALSE(noticeIsUp()) << "It goes by itself.";
  failAnAutosave();
  EXPECT_FALSE(noticeIsUp()) << "Once a launch is enough.";

  QuitAndContinue();
  failAnAutosave();
  EXPECT_TRUE(noticeIsUp());
  game->Click("SaveNotice");
  game->Wait(0.5f);
  EXPECT_FALSE(noticeIsUp()) << "It goes at a tap.";
}

// The notice outlives the scene, and so must its going.
TEST_F(SaveTest, TheNoticeGoesAsUsualAfterTheTitleScreenComesBack) {
  StartRun();
  FailWritesAt(Files::ReplaceStep::Opened);
  Walk();
  WinMatch();
  Collect();
  LeaveShop();
  ExpectError("Error saving game: The disk is full.");
  ASSERT_TRUE(game->CanReach("SaveNotice"));
  const Vec2 where = Reach::CentreOf(SaveNotice::Instance().Banner->Owner());
  const double failedAt = Time::Now();
  ClickWhenReady("MenuButton");
  ClickWhenReady("MainMenuButton");
  Await("the title screen", [this] { return game->CanReach("PlayButton"); });
  ASSERT_TRUE(game->CanReach("SaveNotice"));
  ASSERT_LT(Time::Now() - failedAt, SaveNotice::Instance().ShowSeconds);

  game->Wait(SaveNotice::Instance().ShowSeconds);
  EXPECT_FALSE(game->CanReach("SaveNotice"));
  EXPECT_FALSE(SaveNotice::Instance().Banner->Owner().IsActiveSelf());
  const Object* under = Reach::ObjectAt(where);
  EXPECT_TRUE(!under || !under->IsWithin(SaveNotice::Instance().Owner()))
      << "It takes the clicks on its place.";
}

// The notice names the cause that the system gave, in its one line.
TEST_F(SaveTest, TheNoticeSaysWhyTheProgressCannotBeSaved) {
  const auto failWith = [](int error) {
    return [error] {
      Files::AfterReplaceStep = [error](Files::ReplaceStep) {
        throw std::system_error(error, std::generic_category(), "Cannot write");
      };
    };
  };
  const struct {
    std::function<void()> Stage;
    const char* Line;
  } cases[] = {
      {failWith(ENOSPC), "Your progress can't be saved: the disk is full."},
      {failWith(EROFS), "Your progress can't be saved: the disk is read-only."},
      {failWith(EACCES), "Your progress can't be saved: the game may not write there."},
      {[] {
         fs::remove(SaveManager::SavePath()), fs::create_directories(SaveManager::SavePath() += "/inside");
       },
       "Your progress can't be saved: something else is in the way."},
      {failWith(EIO), "Your progress can't be saved."},
  };
  StartRun();
  for (const auto& [stage, line] : cases) {
    SCOPED_TRACE(line);
    QuitAndContinue();
    stage();
    SaveManager::Instance().SaveGame();
    ExpectError("Error saving game: ");
    EXPECT_TRUE(game->CanReach("SaveNotice"));
    EXPECT_EQ(SaveNotice::Instance().Text->Text, line);
    Files::AfterReplaceStep = nullptr;
    fs::remove_all(SaveManager::SavePath());
    SaveManager::Instance().SaveGame();
  }
}

TEST_F(SaveTest, DamagedProgressIsKeptAsideAndTheGameStarts) {
  Launch();
  const std::string damaged = R"({"Completions": [{"TrayName": "Starter", "Completed": true}, 7]})";
  Files::Replace(MacroSaveData::SavePath(), damaged);
  game->Relaunch();
  ExpectError("Error loading macro save: ");
  EXPECT_EQ(Files::Read(Files::DataPath("macro_progress.json.damaged")), damaged);
  EXPECT_FALSE(MacroSaveManager::Instance().IsTrayUnlocked("Volt"));
  EXPECT_TRUE(game->CanReach("PlayButton"));
}

// A pipe or a device under a file's name would hold up the start for ever, or fill the memory.
TEST_F(SaveTest, WhatIsNoRegularFileIsSetAsideAndTheGameStarts) {
  const char* names[] = {"gamesave.json", "macro_progress.json", "tutorial_progress.json", "preferences.txt"};
  Launch();
  game->Relaunch([&] {
    for (const char* name : names) ASSERT_EQ(mkfifo((game->DataFolder() / name).c_str(), 0600), 0);
  });
  EXPECT_TRUE(game->CanReach("PlayButton"));
  ExpectError("Error loading macro save: ");
  game->Click("PlayButton");
  game->Wait(1);
  ExpectError("Error loading game: ");
  game->Click("StartButton");
  game->Wait(1);
  ExpectError("Error loading tutorial progress: ");
  EXPECT_TRUE(Walker().IsBoardInView());
  for (const char* name : names) {
    EXPECT_TRUE(Files::Exists(Files::DataPath(name + std::string(".damaged")))) << name;
  }
}

}  // namespace
}  // namespace odds
