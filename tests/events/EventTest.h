// Puts an event on the board and walks into it.
#pragma once

#include <string>

#include "run/events/QuestionMarkLevel.h"
#include "run/events/RandomEventDB.h"
#include "support/GameTest.h"

namespace odds {

class EventTest : public BothPlatformsTest {
 protected:
  static void PutEvent(SaveData& save, int row, int column, const std::string& name) {
    SlotData& cell = CellOf(save, row, column);
    cell.Type = LevelManager::Type::Random;
    cell.RandomEventName = name;
  }

  // A run with $20 at the start of the third board, whose bottom row holds this event three times.
  void StartBefore(const std::string& name, const SaveEdit& edit = {}) {
    _name = name;
    StartRun([&](SaveData& save) {
      StandAt(save, 2, 0, 0);
      save.Money = 20;
      for (int column = 1; column < 4; ++column) PutEvent(save, 0, column, name);
      if (edit) edit(save);
    });
  }

  QuestionMarkLevel& Stage() const { return *RandomEventDB::Instance().GetEventByName(_name); }
  std::string PathOf(const std::string& button) const { return _name + "/Choices/" + button; }

  void Choose(const std::string& button) { ClickWhenReady(PathOf(button)); }

  // Presses where the button is, whether or not it takes the press.
  void Prod(const std::string& button) {
    game->PointerDown(Stage().CanvasParent->Find(button)->Position());
    game->PointerUp();
  }

  void AwaitBoard() {
    Await("the board", [] { return Walker().IsBoardInView(); });
    game->Wait(1);
  }

  void Answer(const std::string& button) {
    Choose(button);
    AwaitBoard();
  }

 private:
  std::string _name;
};

}  // namespace odds
