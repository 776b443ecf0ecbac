#include "match/MatchKeys.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "match/MatchManager.h"
#include "match/TileZone.h"
#include "presentation/ScreenOverlay.h"
#include "words/Letters.h"
#include "words/Strings.h"

namespace odds {
namespace {

bool IsLetter(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

void MatchKeys::Update() {
  // An open page holds the keys as it holds the pointer.
  if (!Input::AnyKeyDown() || ScreenOverlay::AnyOpen()) return;
  if (!Match->InMatch) {
    if (Input::KeyDown(Key::Return)) Match->CollectRewardsButton->Click();
  } else if (Match->CanMoveTiles() && !Match->DisableMatchInteraction) {
    Play();
  }
}

void MatchKeys::Play() {
  if (Input::KeyDown(Key::Space)) {
    Type(Letters::kBlank);
  } else if (Input::KeyDown(Key::Backspace)) {
    if (!Match->DisableLetterControl) Match->BackspacePressed();
  } else if (Input::KeyDown(Key::Return)) {
    if (Match->submitButton->Interactable) Match->SubmitWord();
  } else if (Input::KeyDown(Key::Tab)) {
    if (Match->shuffleButton->Interactable) Match->ShuffleTiles();
  } else if (Input::KeyDown(Key::BackQuote)) {
    if (!Match->DisableLetterControl) Match->DrawNewHand();
  } else {
    // Caps Lock and Shift do not matter: the tiles are lower case.
    for (char typed : Strings::ToLower(Input::Frame().Typed)) {
      if (IsLetter(typed)) Type(typed);
    }
  }
}

// A letter that the tray lacks is played with a blank: one from the tray if there is one, else a new one.
void MatchKeys::Type(char letter) {
  Tile* tile = Match->tray->MostValuableTile(letter);
  if (!tile) tile = Match->tray->MostValuableTile(Letters::kBlank);
  if (tile) {
    Match->OnLetterTileClicked(*tile);
    tile->PlaySelectSound();
  } else if (!Match->DisallowBlanks) {
    Match->DrawBlankTileIfPossible();
  }
}

}  // namespace odds
