/*
 * Builds the six contract events, each with a notecard, a sheet of paper to sign and two buttons.
 * BuildContracts hands the texts to AddContract, which makes the event through the shared kit and
 * then hangs a Papers component on the sheet. The sheet, its print and its signature are stacked
 * by sorting order 1, 2 and 3 on one layer. The event must be set up before the buttons are added,
 * since they go on the canvas that the setup creates.
 */
#include "engine/draw/SpriteRenderer.h"
#include "engine/platform/Resources.h"
#include "presentation/Papers.h"
#include "run/events/Contracts/Contracts.h"
#include "scenes/events/EventKit.h"

namespace odds {
namespace {

// The mask waits to the left of the line, and signing slides it over the signature.
SpriteMask& AddSignature(Object& paper) {
  // The mask is a square of 6 centred 3 to the left of the line's origin, so it covers -6 to 0.
  // The signature is centred at 3, so a slide of 6 to the right centres the mask on it.
  constexpr float kHalfMask = 3;
  Object& line = paper.AddChild("SignatureLine", Units(-197, -254));
  auto& mask = line.AddChild("Mask", {-kHalfMask, 0}).Add<SpriteMask>();
  mask.Size = Vec2(2 * kHalfMask);
  AddSprite(line, "Signature", "Events/Signature", {kHalfMask, 0}, Layers::kProps, 3).Mask = mask;
  return mask;
}

// T must derive from Contract, since everything after the creation goes through the base class.
// The print is what stands on the paper itself, while the texts go to the notecard and tooltip.
template <class T>
void AddContract(RandomEventDB& events, const EventTexts& texts, std::string print) {
  Contract& contract = AddEvent<T>(events, texts);
  Object& stage = contract.Owner();
  // Start is the place in view and End the one off the stage.
  contract.PapersStartPosition = AddShownMarker(stage);
  contract.PapersEndPosition = AddHiddenMarker(stage);
  contract.SignSounds = Resources::Clips("Sounds/Sign");

  // The sheet begins at the same spot as the hidden marker. Scale and tilt are set on the sheet,
  // so print and signature line follow them.
  Object& paper = AddProp(stage, "Contract", kPropHidingPlace).Owner();
  paper.SetLocalScale(0.94f);
  paper.SetLocalRotation(-2);
  AddLabel(AddCanvas(paper, "Print", Layers::kProps, 2), "Terms", std::move(print), {0, -7}, {450, 350},
           {.Size = 42, .Tint = Palettes::kInk, .Wraps = true, .Family = Typeface::Hand});

  // Papers must exist before the mask and the two buttons are handed to it below.
  contract.Papers = paper.Add<Papers>();
  contract.Papers->SpriteMask = AddSignature(paper);
  contract.Papers->RejectButton = AddSkip(contract, "RejectButton", "Reject");
  contract.Papers->SignButton = AddChoice(contract, "SignButton", "Sign", ButtonPlace::Right);
}

}  // namespace

// Compass knows a contract by the word in its name.
void BuildContracts(RandomEventDB& events) {
  // The first text is the save key and the second the icon, and only the key holds the word
  // Contract here. Renaming a key breaks both the lookup by word and the saves that use it.
  AddContract<BankLoan>(
      events,
      {"BankLoanContract", "BankLoan", "The Bank", "A contract: all your money for double earnings.",
       Terms("every match you win pays double, for the rest of the run.", "all the money you have right now.")},
      "I hand the bank every dollar I own.\n\nThe bank shall double all my earnings.");
  // The amounts stand as plain words in the card and again in the print, so a change to the terms
  // has to be made in both.
  AddContract<BlankWordContract>(
      events,
      {"BlankWordContract", "BlankWordContract", "Fewer Words", "A contract: more blanks for fewer words.",
       Terms("4 more blanks per match.", "2 fewer words per match. You always keep at least 1.")},
      "I shall play two words fewer.\n\nIn return I receive four more blanks.");
  AddContract<PlusBlankContract>(
      events,
      {"PlusBlankContract", "PlusBlankContract", "Blank Check", "A contract: one more blank, for free.",
       Terms("1 more blank per match.", "nothing at all. Really!")},
      "The bearer receives one more blank in every match.\n\nThere is no small print.");
  AddContract<PoolBallContract>(
      events,
      {"PoolBallContract", "PoolBallContract", "Pool Shark",
       "A contract: the pool ball you want, in every pack.",
       Terms("pool ball packs and cues always hold the ball of your most played word length.", "nothing.")},
      "The house shall always rack the ball of my favorite word length.");
  // Both the card and the print name the price, and so does the tooltip: three places to keep in
  // step.
  AddContract<RerollContract>(
      events,
      {"RerollContract", "RerollContract", "Loyalty Card", "A contract: $10 for a free reroll in every shop.",
       Terms("1 more free reroll in every shop you visit.", "$10 now, even if that leaves you in debt.")},
      "I pay the shop $10.\n\nThe shop owes me a free reroll on every visit.");
  AddContract<TileEnhancementContract>(
      events,
      {"TileEnhancementContract", "TileEnhancementContract", "Makeover",
       "A contract: all your blanks to enhance every tile.",
       Terms("every tile you own gets a random enhancement.", "all your blanks, in every match from now on.")},
      "I give up all my blanks.\n\nEach of my tiles shall be enhanced.");
}

}  // namespace odds
