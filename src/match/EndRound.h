// The summary of a finished run: an envelope that opens on a letter with the run's statistics.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/time/Tween.h"
#include "words/Singleton.h"

namespace odds {

class Image;
class Label;
class ScreenOverlay;

class EndRound : public Singleton<EndRound> {
 public:
  // Gathered during the run, and saved with it under these names.
  struct Data {
    std::string BestWord;
    uint64_t BestWordPoints = 0;
    int KnickKnacksBought = 0;
    int StickersBought = 0;
    int MostPlayedWordLength = 0;
    int MostPlayedWordLengthLevel = 0;
    int EventsVisited = 0;
    int MoneySpent = 0;
    int FurthestLevel = 0;

    bool operator==(const Data&) const = default;
  };

  Ref<ScreenOverlay> ReferenceScreen;
  Ref<Label> TitleText;
  Color WinColor{0.5f, 0.5f, 0.5f};
  Color LoseColor{0.5f, 0.5f, 0.5f};
  std::vector<Ref<Object>> Rows;  // the last is left out after a win
  float ShowDelay = 0.5f;
  Ref<Object> Buttons;
  // One line, shown before the buttons, for a run whose end could not be written down.
  Ref<Object> ProgressNotSaved;

  Ref<Label> BestWordText;
  Ref<Label> BestWordPointsText;
  Ref<Label> KnickKnacksBoughtText;
  Ref<Label> StickersBoughtText;
  Ref<Label> MostPlayedWordLengthLevelText;
  Ref<Label> EventsVisitedText;
  Ref<Label> MoneySpentText;
  Ref<Label> FurthestLevelText;
  Ref<Image> MostPlayedWordLengthImage;
  std::vector<SpriteRef> WordLengthImages;

  std::vector<Ref<Object>> EnvelopeTransforms;
  float EnvelopeYDelta = 148;
  float EnvelopeShowDuration = 0.5f;
  Easing EnvelopeShowEase = Easing::OutBack;
  Ref<Object> PaperTransform;
  Vec2 PaperEndPos{};
  float LosePaperY = 30;
  std::vector<std::pair<Ref<Object>, Vec2>> EnvelopeSpritesStartPos;
  Vec2 PaperStartPos{};

  bool _DebugWin = false;
  bool _DebugLose = false;
  bool _DebugHide = false;

  Tween Show(const Data& data, bool win, bool progressSaved = true);
  void Hide();
  void SetData(const Data& data);
  Tween Layout(bool win);

 protected:
  void Start() override;
  void Update() override;

 private:
  void OpenEnvelope(bool win);
  void CloseEnvelope();

  bool _progressSaved = true;
};

}  // namespace odds
