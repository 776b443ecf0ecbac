// The word being laid: the player's moves, the preview, the submit rule and the tutorial's gates.
#include "engine/Numbers.h"
#include "engine/ui/Button.h"
#include "match/GameManager.h"
#include "match/MatchManager.h"
#include "match/PersistentZone.h"
#include "match/TileGroup.h"
#include "match/TileZone.h"
#include "presentation/DraggableVisual.h"
#include "presentation/HapticManager.h"
#include "presentation/HighlightCircle.h"
#include "words/Letters.h"
#include "words/PartsOfSpeech.h"
#include "words/WordValidator.h"

namespace odds {

bool MatchManager::CanMoveTiles() const {
  return InMatch && !DoingTileOperations && !GameManager::Instance().HasRunEnded();
}

void MatchManager::OnLetterTileClicked(Tile& tile) {
  if (!CanMoveTiles() || DisableMatchInteraction) return;
  const bool isLaid = field->Contains(tile);
  // Comes before the forced letter and letter control checks, so a laid blank can be taken back
  // even while those hold other tiles.
  if (isLaid && tile.IsBaseBlank()) return TakeBack(tile);
  if (ForceChooseLetter != kAnyLetter && ForceChooseLetter != tile.Data.Letter) return;

  if (isLaid) {
    if (!DisableLetterControl) TakeBack(tile);
  } else if (!field->IsFull()) {
    MoveToField(tile);
  }
}

void MatchManager::DrawBlankTileIfPossible() {
  if (!CanMoveTiles() || CurrentBlanks <= 0 || field->IsFull()) return;
  AddBlankToField();
  OnBlankPressed.Raise();
}

// A blank is taken back directly, while any other tile goes through the click handler and so obeys
// the same gates as a click on it.
void MatchManager::BackspacePressed() {
  if (!CanMoveTiles() || field->IsEmpty()) return;
  Tile& last = *field->OrderedContents().back();
  if (last.IsBaseBlank()) {
    TakeBack(last);
  } else {
    OnLetterTileClicked(last);
  }
  AudioSource->PlayOneShot(backspaceSound);
}

void MatchManager::ShuffleTiles() {
  AudioSource->PlayOneShot(shuffleSound);
  tray->Shuffle();
  HapticManager::Pulse(HapticType::LightImpact);
}

void MatchManager::MoveToField(Tile& tile) {
  // A tile leaves its old zone before it joins the field, so that two zones never hold it at once.
  if (tile.CurrentZone) tile.CurrentZone->Get<TileZone>()->RemoveDraggable(tile);
  field->AddDraggable(tile);
}

// A blank goes back into the count and its tile is destroyed. Any other tile needs a free place in
// the tray, and stays on the field if there is none.
void MatchManager::TakeBack(Tile& tile) {
  if (tile.IsBaseBlank()) {
    field->RemoveDraggable(tile);
    tile.SelectEvent.Remove(this);
    tile.Owner().Destroy();
    AddBlanks(1);
  } else if (!tray->IsFull()) {
    field->RemoveDraggable(tile);
    tray->AddDraggable(tile);
  }
}

// Checks neither the blanks left nor the room on the field, so the caller must, as
// DrawBlankTileIfPossible does. The tile is placed at the blank button before it joins the field,
// so that it sets out from there.
Tile& MatchManager::AddBlankToField() {
  AddBlanks(-1);
  Tile& blank = CreateTile(TileData::Of(Letters::kBlank));
  blank.SetPosition(DrawBlankButton->Position());
  blank.visual->Snap();
  AdoptTile(blank);
  field->AddDraggable(blank);
  return blank;
}

// Unlike TakeBack, this destroys the tile whatever it is: nothing returns to the tray or to the
// count of blanks.
void MatchManager::RemoveLastTile() {
  if (field->IsEmpty()) return;
  Tile& last = *field->OrderedContents().back();
  field->RemoveDraggable(last);
  last.Owner().Destroy();
}

std::vector<Tile*> MatchManager::GetSelectedTiles() const {
  std::vector<Tile*> selected;
  for (Tile* tile : field->OrderedContents()) {
    if (tile->Selected) selected.push_back(tile);
  }
  return selected;
}

int MatchManager::SelectedCount() const {
  return static_cast<int>(
      std::ranges::count_if(field->draggables, [](const Tile* tile) { return tile->Selected; }));
}

int MatchManager::BaseBlankSelectedCount() const {
  const auto isSelectedBlank = [](const Tile* tile) { return tile->Selected && tile->IsBaseBlank(); };
  return static_cast<int>(std::ranges::count_if(field->draggables, isSelectedBlank));
}

void MatchManager::RefreshPreview() { OnFieldTilesChanged(field->OrderedContents()); }

void MatchManager::OnFieldTilesChanged(const std::vector<Ref<Tile>>& tiles) {
  // Changes made while tiles are being worked on are not previewed; RefreshPreview can be called
  // to catch up.
  if (DoingTileOperations) return;
  const TileGroup word(tiles);
  ShowPreview(word);
  RefreshButtons(word);
}

void MatchManager::ShowPreview(const TileGroup& word) {
  PartsOfSpeech->Set(word.PartsOfSpeech());
  for (size_t i = 0; i < word.Tiles.size(); ++i) {
    // Tiles, RawWord and Word share one index. If c, a blank and t are read as "cat", the middle
    // tile shows an a; once the word is no longer valid, the blank is reset.
    if (word.IsValidWord && word.RawWord[i] == Letters::kBlank) {
      word.Tiles[i]->PreviewLetter(word.Word[i]);
    } else {
      word.Tiles[i]->ResetBlankIfNeeded();
    }
  }
  const bool valid = word.IsValidWord;
  UpdatePoints(valid ? word.BasePoints : 0, /*animate=*/valid);
  // An invalid word still shows the temporary mult, with nothing added to it. The sum stops at the
  // limit of int instead of wrapping round.
  UpdateMult(SaturatingAdd(TemporaryMult, valid ? Saturate<int>(word.BaseMult) : 0), /*animate=*/valid);
}

// Reading the blanks is costly, and decides nothing while the tiles cannot move.
void MatchManager::RefreshButtons() {
  // An empty group will do here, because submit and backspace are both off when CanMoveTiles is
  // false, and shuffle does not look at the word.
  RefreshButtons(TileGroup(CanMoveTiles() ? field->OrderedContents() : TileZone::Contents()));
}

void MatchManager::RefreshButtons(const TileGroup& word) {
  const bool hasLetterControl = !DisableLetterControl && !DisableMatchInteraction;
  submitButton->Interactable = !DisableSubmit && CanMoveTiles() && IsTileGroupSubmittable(word);
  backspaceButton->Interactable = hasLetterControl && CanMoveTiles() && !field->IsEmpty();
  shuffleButton->Interactable = hasLetterControl;
}

bool MatchManager::IsTileGroupSubmittable(const TileGroup& word) const {
  if (field->IsEmpty()) return false;
  // Tested first, so a voucher word needs no dictionary entry and skips the blank rule and every
  // restriction below.
  if (IsVoucherWord(word)) return true;
  if (WordsRequireBlanks && !word.HasBlanks()) return false;
  return word.Entry && IsWordSubmittable(*word.Entry);
}

bool MatchManager::IsVoucherWord(const TileGroup& word) const {
  return word.RawWord.size() == 1 && itemZone->IsItemEnabled("Voucher");
}

bool MatchManager::IsWordSubmittable(std::string_view word) const {
  const Definition* entry = WordValidator::Instance().Words().Find(word);
  return entry && IsWordSubmittable(*entry);
}

bool MatchManager::IsWordSubmittable(const Definition& entry) const {
  // Searches the dictionary's spelling and not the raw tiles, so a letter that a blank stands for
  // is disallowed too.
  if (DisallowedLetter && entry.word.find(*DisallowedLetter) != std::string::npos) return false;
  if (std::ranges::count(RestrictedWords, entry.word) != 0) return false;
  return !(NounsDisabled && entry.IsNoun()) && !(AdjectivesDisabled && entry.IsAdjective());
}

bool MatchManager::IsLengthPunished(int wordLength) const {
  // An unset BadWordLength equals no length, and a MinWordLength of 0 means no minimum. With a
  // minimum of 4, a word of 3 is punished and one of 4 is not.
  return BadWordLength == wordLength || (MinWordLength >= 1 && wordLength < MinWordLength);
}

// Picks the first match in tray order. If the tray lacks the letter, nothing is highlighted and
// ForceChooseLetter keeps its old value, so the player is not held to a letter that is not there.
void MatchManager::FocusLetter(char letter) {
  for (Tile* tile : tray->OrderedContents()) {
    if (tile->Data.Letter != letter) continue;
    HighlightCircle::Instance().Activate(tile);
    ForceChooseLetter = letter;
    return;
  }
}

void MatchManager::SetDisallowBlanks(bool disallow) {
  DisallowBlanks = disallow;
  ShowBlanks();
}

void MatchManager::SetDisableMatchInteraction(bool disable) {
  DisableMatchInteraction = disable;
  RefreshButtons();
}

void MatchManager::SetLetterControlButtons(bool enabled) {
  DisableLetterControl = !enabled;
  RefreshButtons();
}

void MatchManager::SetPlayButtonEnabled(bool enabled) {
  // Only the flag is stored, and the button is worked out again from it, so enabling play does not
  // light the button for a word that cannot be submitted.
  DisableSubmit = !enabled;
  RefreshButtons();
}

}  // namespace odds
