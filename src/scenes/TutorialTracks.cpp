// A run is saved only between stages, so the player may come back to any point before a lesson that was left
// half-way. The first two tracks are then played again from the start; every later one asks only for what its
// own trigger guarantees.
#include "scenes/TutorialTracks.h"

#include <fmt/format.h>

#include "run/tutorial/TutorialStep.h"
#include "run/tutorial/TutorialTrack.h"
#include "scenes/Kit.h"

namespace odds {
namespace {

using Trigger = TutorialTrack::Type;
using Step = TutorialStep;

// Where the instruction box goes, clear of what the step is about.
constexpr Vec2 kMiddle = OnCanvas(960, 500);
constexpr Vec2 kTop = OnCanvas(960, 220);
constexpr Vec2 kBottom = OnCanvas(960, 830);
constexpr Vec2 kLeft = OnCanvas(305, 690);
constexpr Vec2 kRight = OnCanvas(1615, 660);
constexpr Vec2 kTopLeft = OnCanvas(640, 250);
constexpr Vec2 kBottomLeft = OnCanvas(305, 905);
constexpr Vec2 kUnderMoney = OnCanvas(1590, 440);

// One step of a lesson as plain data, which AddStep turns into a TutorialStep. Lines are filled in
// by field name, and such initialisers have to follow the order of declaration, so moving a field
// here breaks them.
struct Line {
  std::string Says;  // see Worded for what may stand in braces
  Vec2 Box = kMiddle;
  std::vector<std::string> Lifts;
  std::string PointsAt;
  const char* DragsTo = "";     // on phones, where the thing pointed at has to go
  // This points to one of the step's flags, so a line can name any condition that TutorialStep has
  // without a field here for each.
  bool Step::*Until = nullptr;  // none: until Next is pressed
  // A line that waits for a letter sets this and leaves Until empty.
  char Letter = Step::kNoLetter;
  bool Step::*Also = nullptr;
  float Delay = -1;
  std::vector<std::string> Mentions;  // what the words speak of, not lifted but kept in sight
};

// The board's two cards say how to move and what the squares mean.
const std::vector<std::string> kBoardCards{"Key", "HelperCanvas"};

// Deals becomes the track's ForceWord, and the lines become its steps in the order given.
struct Lesson {
  const char* Name;
  Trigger When;
  const char* Deals;
  std::vector<Line> Lines;
};

const std::vector<std::string> kTiles{"MatchBottomRow", "FieldRow"};
const std::vector<std::string> kTarget{"ScorePanel", "ProgressBar"};
const std::vector<std::string> kOffers{"Shop Slot Item 0", "Shop Slot Item 1", "Shop Slot Pack 0",
                                       "Shop Slot Pack 1"};

// Once a word has scored, a player looks first at what it made.
Line AfterAWord(Line line) {
  // These join what the line already mentions: the Bag step of BagAndLevels ends up with
  // MatchBottomRow, PointsBox, MultBox and ValueText.
  line.Mentions.insert(line.Mentions.end(), {"PointsBox", "MultBox", "ValueText"});
  return line;
}

// No Until is set, because the letter is what the step waits for. It is also what makes SetGates
// leave the match open.
Line Spell(char letter, std::string says, float delay = -1) {
  return {.Says = std::move(says), .Box = kTop, .Lifts = kTiles, .Letter = letter, .Delay = delay};
}

// The flag in Until both ends the step and keeps submitting open in SetGates. `also` can add a
// demand, as FirstBlank does with RequireBlankInWord.
Line PlayWord(std::string says, bool Step::*also = nullptr, std::vector<std::string> mentions = {}) {
  return {.Says = std::move(says),
          .Box = kTop,
          .Lifts = {"FieldRow", "PlayButton"},
          .PointsAt = "PlayButton",
          .Until = &Step::GoNextOnWordPlayed,
          .Also = also,
          .Mentions = std::move(mentions)};
}

// The cell is lifted by the name of its place in the shop, and the offer is pointed at by its own
// name, so the two have to agree with what the shop puts there. Worded fills in {ToBuy} later.
Line Buy(std::string offer, std::string cell, std::string says, Vec2 box, float delay = -1) {
  return {.Says = std::move(says) + "\n{ToBuy}",
          .Box = box,
          .Lifts = {std::move(cell), "Money", "BuyZone"},
          .PointsAt = std::move(offer),
          .DragsTo = "BuyZone",
          .Until = &Step::GoNextOnItemBought,
          .Delay = delay};
}

// Follows the Buy of a pack. The holder of the choices is lifted whole, while the pointer goes to
// one thing by name.
Line Take(std::string offer, std::string holder, std::string says) {
  return {.Says = std::move(says) + "\n{ToTake}",
          .Box = kBottomLeft,
          .Lifts = {std::move(holder), "BuyZone"},
          .PointsAt = std::move(offer),
          .DragsTo = "BuyZone",
          .Until = &Step::GoNextOnItemTaken,
          .Delay = 1.3f,
          .Mentions = {"Hint"}};
}

// The step ends when the page opens, so a line such as kReadThePage has to follow and wait until
// it is closed. The button's name is copied and not moved, because both Lifts and PointsAt need
// it.
Line Open(std::string button, std::string says, bool Step::*until, bool Step::*also,
          std::vector<std::string> mentions) {
  return {.Says = std::move(says),
          .Box = kTopLeft,
          .Lifts = {button},
          .PointsAt = button,
          .Until = until,
          .Also = also,
          .Mentions = std::move(mentions)};
}

// The page explains itself.
const Line kReadThePage{.Until = &Step::GoNextOnOverlayClosed};

// The dealt letters are those of CAT, because the three Spell steps ask for C, A and T in that
// order and each waits for its own letter. Scoring is explained between the last letter and Play,
// while the word is still laid out.
Lesson FirstWord() {
  return {
      "FirstWord",
      Trigger::FirstWord,
      "atc",
      {
          {.Says = "Welcome to Odds & Words! Spell words, beat the targets and cross four boards to win.",
           .Also = &Step::ShowIcon,
           .Delay = 0.6f},
          {.Says = "You are the pawn. Each move is one square up or right. {Click} a glowing square.",
           .Box = kLeft,
           .Lifts = {"Slot 0", "PlayerTile"},
           .PointsAt = "Slot 1",
           .Until = &Step::GoNextOnBoardInteraction,
           .Also = &Step::HighlightNonEventActiveSlots,
           .Mentions = kBoardCards},
          Spell('c', "A match! Let's spell CAT with the tiles in your tray. {Click} the C.", 1.5f),
          Spell('a', "Now {click} the A."),
          Spell('t', "And the T."),
          {.Says =
               "A word scores {points}points{end} times {mult}mult{end}. Longer words start with more of both, "
               "and each tile adds its own points.",
           .Box = kBottom,
           .Lifts = {"PointsBox", "Times", "MultBox", "points caption", "mult caption", "FieldRow"},
           .Mentions = {"PartsOfSpeech"}},
          {.Says = "Reach the {money}target{end} before you run out of words, or the run is over.",
           .Box = OnCanvas(1190, 620),
           .Lifts = {"ScorePanel", "ProgressBar", "WordsLeft", "score caption", "target caption",
                     "words left caption"}},
          PlayWord("{Click} Play to score your word."),
      }};
}

// CAT scores 40 and QUI with a blank 96, so the second word, and only the second, reaches the target of 100.
Lesson FirstBlank() {
  // Neither word reaches 100 alone, but 40 + 96 = 136 does, so the last line can promise that Play
  // beats the target. This holds only after CAT, so a change to either word, the target or the
  // order of the two lessons means working it out again.
  return {
      "FirstBlank",
      Trigger::AnyTime,
      "uiq",
      {
          AfterAWord(Spell(
              'q', "Nice! Rare letters score the most: this Q adds {points}10 points{end}. {Click} it.", 1)),
          Spell('u', "Then the U."),
          Spell('i', "And the letter I."),
          {.Says = "One letter short? A blank can be any letter, and you get a few in every match. "
                   "{Click} Blank.",
           .Box = kTop,
           .Lifts = {"FieldRow", "DrawBlankButton"},
           .PointsAt = "DrawBlankButton",
           .Until = &Step::GoNextOnBlankPressed},
          PlayWord("The blank finds a letter that fits, all by itself. {Click} Play to beat the target!",
                   &Step::RequireBlankInWord, kTarget),
      }};
}

// By the rule in the first line, a win with two words to spare and $10 saved pays 3 + 2 + 2 = $7.
// Later lessons lean on both things bought here: UseTheCrown asks for the Crown, and Rerolling
// speaks of the Steak.
Lesson FirstShop() {
  return {
      "FirstShop",
      Trigger::OnSawShop,
      "",
      {
          {.Says = "Every win pays {money}$3{end}, plus {money}$1{end} for each word you didn't need and "
                   "{money}$1{end} for every {money}$5{end} you have saved.",
           .Box = kUnderMoney,
           .Lifts = {"Money"},
           .Delay = 0.8f},
          Buy("Steak", "Shop Slot Item 0", "The Steak gives {mult}+7 mult{end} to every noun.", kRight),
          {.Says = "Your Steak is a knick-knack: it works for as long as you keep it. "
                   "{ToRead} it to see what it does.",
           .Box = OnCanvas(1060, 440),
           .Lifts = {"Persistents"},
           .Also = &Step::ShowIcon},
          Buy("Crown", "Shop Slot Item 1", "Stickers are used once. The Crown turns tiles to gold.", kRight),
          {.Says = "Save the rest for later.\n{Click} Next round.",
           .Box = OnCanvas(1500, 710),
           .Lifts = {"NextRoundButton"},
           .PointsAt = "NextRoundButton",
           .Until = &Step::GoNextOnLeftShop,
           .Mentions = {"Money", "Shop Slot Pack 0", "Shop Slot Pack 1"}},
      }};
}

Lesson RisingTargets() {
  return {"RisingTargets",
          Trigger::OnSawBoard,
          "",
          {
              {.Says = "Each number is a match's target. They climb fast, so make the most of every shop.",
               .Box = kLeft,
               .Lifts = {"BoardGrid", "PlayerTile"},
               .Delay = 0.7f,
               .Mentions = kBoardCards},
          }};
}

// The dealt letters are the C and the O of the first two steps, which give the Crown the two tiles
// it takes. `phone` chooses a whole sentence here, because the actions differ by more than a word
// in braces: one drag onto a box, or two clicks.
Lesson UseTheCrown(bool phone) {
  const std::vector<std::string> tilesAndCrown{"MatchBottomRow", "FieldRow", "Crown"};
  return {"UseTheCrown",
          Trigger::OnBeforeNewHand,
          "oc",
          {
              {.Says = "Time to try your Crown. Stickers work on the tiles you lay out. {Click} the C.",
               .Box = kTopLeft,
               .Lifts = tilesAndCrown,
               .Letter = 'c',
               .Delay = 0.5f},
              {.Says = "The Crown takes two tiles at once. Add the O.",
               .Box = kTopLeft,
               .Lifts = tilesAndCrown,
               .Letter = 'o'},
              {.Says = phone ? "Now drag the Crown down onto the Use box that opens below."
                             : "Now click the Crown, then its Play button.",
               .Box = kTopLeft,
               .Lifts = {"Crown", "FieldRow", "UseZone"},
               .PointsAt = "Crown",
               .DragsTo = "UseZone",
               .Until = &Step::GoNextOnStickerUsed},
              {.Says = "Gold tiles earn {money}$1{end} each time you play them.",
               .Box = kTop,
               .Lifts = kTiles,
               .Delay = 0.7f},
              {.Says = "{Click} Ok, then spell a word of your own. Your Steak loves nouns!",
               .Box = kTop,
               .Lifts = kTiles,
               .Also = &Step::ShowIcon},
          }};
}

// The steps go in pairs: Open waits for a page to open and kReadThePage for it to close, so the
// next button is not asked for while a page is up.
Lesson BagAndLevels() {
  return {"BagAndLevels",
          Trigger::OnNewHand,
          "",
          {
              AfterAWord(Open("BagButton",
                              "After each word you draw a new hand. {Click} Bag to see what is left to draw.",
                              &Step::GoNextOnBagOpened, &Step::ShowBagIcon, {"MatchBottomRow"})),
              kReadThePage,
              Open("ReferenceButton",
                   "Each word length has a level that sets its {points}points{end} and {mult}mult{end}. "
                   "{Click} Levels to see them.",
                   &Step::GoNextOnReferenceOpened, nullptr,
                   {"PointsBox", "MultBox", "points caption", "mult caption"}),
              kReadThePage,
              {.Says = "Stuck? Shuffle mixes your tray. To take a tile back, {click} it or use Delete.{OrType}",
               .Box = OnCanvas(960, 540),
               .Lifts = {"shuffleButton", "backspaceButton"},
               .Also = &Step::ShowIcon,
               .Mentions = {"MatchBottomRow"}},
          }};
}

// Each Take has to come straight after its Buy, because the names that it lifts and points at
// belong to the pack just bought.
Lesson Packs() {
  return {
      "Packs",
      Trigger::OnSawPoolBallPack,
      "",
      {
          Buy("Pool Ball Pack", "Shop Slot Pack 0", "A pack lets you pick one of several things.", kLeft, 0.8f),
          Take("6-Ball", "PoolballRewardManager Box", "A pool ball levels up all words of its length."),
          Buy("Sticker Pack", "Shop Slot Pack 1", "This pack holds stickers to keep for later.", kLeft, 3),
          Take("StickerSlot", "StickerSheet", "{ToRead} a sticker to see what it does."),
      }};
}

Lesson Rerolling() {
  return {"Rerolling",
          Trigger::OnSawRerollStep,
          "",
          {
              {.Says = "Nothing else you fancy? {Click} Reroll to pay for new offers.",
               .Box = OnCanvas(1300, 710),
               .Lifts = {"RerollButton", "Money"},
               .PointsAt = "RerollButton",
               .Until = &Step::GoNextOnReroll,
               .Delay = 1.6f,
               .Mentions = kOffers},
              Buy("Watermelon", "Shop Slot Item 0",
                  "Look for combos! With the Watermelon, every word is a noun for your Steak.", kRight, 0.6f),
          }};
}

// Neither step has an Until, so Next moves them on whether or not the player looks at a square.
// SetGates shuts the board meanwhile.
Lesson EventsAndBoss() {
  return {
      "EventsAndBoss",
      Trigger::OnSawBoard2,
      "",
      {
          {.Says = "Pictures are events: a gift or a gamble in place of a match. {ToPeek} one to see which.",
           .Box = kLeft,
           .Also = &Step::HighlightEventSlots,
           .Delay = 0.7f,
           .Mentions = kBoardCards},
          {.Says = "The boss bends the rules of its match. {ToPeek} it to plan ahead. Beat all four bosses "
                   "to win. Good luck!",
           .Box = kLeft,
           .Lifts = {"Slot 15"},
           .Mentions = kBoardCards},
      }};
}

// A reminder and not a task: with no Until, Next ends it even if the sticker is not used.
Lesson SpareSticker(bool phone) {
  return {
      "SpareSticker",
      Trigger::OnHasSticker,
      "",
      {
          AfterAWord(
              {.Says = phone
                           ? "Don't forget what you are holding! You can drag it down to use it, or to sell it."
                           : "Don't forget what you are holding! You can click it to play it, or to sell it.",
               .Box = OnCanvas(800, 400),
               .Lifts = {"Consumables"},
               .Also = &Step::ShowIcon}),
      }};
}

// Fills in the words that depend on the platform, and the colours, which last until "{end}".
std::string Worded(const std::string& says, bool phone) {
  using namespace fmt::literals;
  const auto pick = [phone](const char* desktop, const char* touch) { return phone ? touch : desktop; };
  // The text is known only at run time, so a misspelt name in braces is not caught by the compiler
  // but throws when the tutorial is built. Names that a text leaves out do no harm. On a phone
  // "{Click} the C." becomes "Tap the C.", while {points} and {end} turn into the same colour tags
  // everywhere.
  return fmt::format(fmt::runtime(says),                                                     //
                     "Click"_a = pick("Click", "Tap"),                                       //
                     "click"_a = pick("click", "tap"),                                       //
                     "ToRead"_a = pick("Point at", "Tap"),                                   //
                     "ToPeek"_a = pick("Point at", "Press and hold"),                        //
                     "ToBuy"_a = pick("Click it to buy it.", "Drag it up to buy it."),       //
                     "ToTake"_a = pick("Click one to take it.", "Drag one up to take it."),  //
                     "OrType"_a = pick(" You can also type the letters.", ""),               //
                     "points"_a = "<color=#0B7FC0>", "mult"_a = "<color=#D45F00>",
                     "money"_a = "<color=#A87400>", "end"_a = "</color>");
}

// Everything is shut but what the step waits for.
void SetGates(Step& step) {
  // The gates are worked out from what the step waits for, so its letter and flags have to be set
  // before this runs. A step from PlayWord leaves submitting open and the other gates shut; one
  // that waits for Next alone opens nothing.
  step.DisableBoardInteraction = !step.GoNextOnBoardInteraction;
  step.DisableMatchInteraction = !step.WaitsForLetter();
  step.DisableLetterControl = true;
  step.DisallowBlanks = !step.GoNextOnBlankPressed;
  step.DisableSubmit = !step.GoNextOnWordPlayed;
  // Leaving the shop and rerolling share one gate, so a step that waits for either opens the
  // buttons for both.
  step.DisableShopButtons = !step.GoNextOnLeftShop && !step.GoNextOnReroll;
  step.DisableAllDraggables = true;
  // The line above shuts every draggable, and this is the exception for steps that end with buying
  // or taking something.
  step.AllowHighlightedDraggables = step.GoNextOnItemBought || step.GoNextOnItemTaken;
}

void AddStep(Object& track, const Line& line, bool phone) {
  // The Next button is 200 by 92, so its right edge ends 30 inside the box's, and it hangs across
  // the bottom edge, 32 above and 60 below.
  constexpr Vec2 kNextOffset{kInstructionBoxSize.x / 2 - 130, -kInstructionBoxSize.y / 2 - 14};
  // The children are counted before the new one is added, so the numbers start at 0 on a new
  // track.
  Object& object = track.AddChild(fmt::format("Step {}", track.ChildCount()));
  auto& step = object.Add<Step>();
  step.Text = Worded(line.Says, phone);
  step.Instruction = object.AddChild("Instruction", line.Box);
  step.Next = object.AddChild("Next", line.Box + kNextOffset);
  step.HighlightObjectsByName = line.Lifts;
  step.FocusObjectOne = line.PointsAt;
  // Lines name DragsTo whatever the platform, and it is dropped here where things are clicked and
  // not dragged.
  step.FocusObjectTwo = phone ? line.DragsTo : "";
  step.KeepInSight = line.Mentions;
  step.GoNextOnLetterChosen = line.Letter;
  step.AppearDelay = line.Delay;
  // The dot binds before the .* operator, so this means step.*(line.Until). A null member pointer
  // must not be applied, hence the test.
  if (line.Until) step.*line.Until = true;
  if (line.Also) step.*line.Also = true;
  // This comes last because it reads the letter and the flags set above.
  SetGates(step);
}

}  // namespace

// Makes one track object below `parent` for each lesson and returns references in the order of the
// list. `phone` goes both to the lessons that change whole sentences and to AddStep, which uses it
// for the words in braces and the drag targets.
std::vector<Ref<TutorialTrack>> AddTutorialTracks(Object& parent, bool phone) {
  std::vector<Ref<TutorialTrack>> tracks;
  for (const Lesson& lesson : {FirstWord(), FirstBlank(), FirstShop(), RisingTargets(), UseTheCrown(phone),
                               BagAndLevels(), Packs(), Rerolling(), EventsAndBoss(), SpareSticker(phone)}) {
    auto& track = parent.AddChild(lesson.Name).Add<TutorialTrack>();
    track.type = lesson.When;
    track.ForceWord = lesson.Deals;
    for (const Line& line : lesson.Lines) AddStep(track.Owner(), line, phone);
    tracks.emplace_back(track);
  }
  return tracks;
}

}  // namespace odds
