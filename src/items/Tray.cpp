/*
 * Gives each tray its texts, its letters and its one rule. The letters all derive from
 * StarterLetters, so a change there alters the three bags alike.
 */
#include "items/Tray.h"

#include "run/SaveData.h"
#include "words/Letters.h"

namespace odds {
namespace {

std::string WithoutVowels(std::string_view letters) {
  std::string kept(letters);
  std::erase_if(kept, [](char letter) { return Letters::RAW_VOWELS.find(letter) != std::string_view::npos; });
  return kept;
}

}  // namespace

StarterTray::StarterTray(SpriteRef image, SpriteRef inGameImage)
    : ITray({kName, "+1 word\nA balanced mix of vowels and consonants", image, inGameImage,
             std::string(StarterLetters)},
            /*unlocked=*/true) {}

void StarterTray::ApplyRule(SaveData& newRun) const { ++newRun.MaxWords; }

// The starter letters hold one q and no z, so this bag has 25 + 4 = 29 tiles, with three q and two
// z.
VoltTray::VoltTray(SpriteRef image, SpriteRef inGameImage)
    : ITray({"Volt", "1 free re-roll per shop\nMore Zs and Qs than usual", image, inGameImage,
             std::string(StarterLetters) + "zqzq"},
            /*unlocked=*/true) {}

// Sets the number outright, whereas the other two rules add one to what the new run already holds
// and so must be applied just once.
void VoltTray::ApplyRule(SaveData& newRun) const { newRun.NumFreeRerolls = 1; }

CheckerboardTray::CheckerboardTray(SpriteRef image, SpriteRef inGameImage)
    : ITray({"Checkerboard", "+1 Blank every round\nNo vowels to start", image, inGameImage,
             WithoutVowels(StarterLetters)},
            /*unlocked=*/false) {}

void CheckerboardTray::ApplyRule(SaveData& newRun) const { ++newRun.MaxBlanks; }

}  // namespace odds
