/*
 * Signs and rejects contracts in a played run and compares the saved terms with a table. A run
 * starts from known terms, signs the first copy of a contract and then rejects the next, which
 * must leave the terms alone. A last test looks at what one contract does to the tiles.
 */
#include "engine/draw/SpriteRenderer.h"
#include "events/EventTest.h"
#include "presentation/Papers.h"
#include "run/events/Contracts/Contract.h"

namespace odds {
namespace {

using Contracts = EventTest;
INSTANTIATE_TEST_SUITE_P(On, Contracts, testing::Bool(), PlatformName);

// The defaults are the terms a run starts from, so a table row names just the fields its contract
// changes.
struct Terms {
  int Money = 6;
  int Words = 4;
  int Blanks = 2;
  int Rerolls = 0;
  bool Loan = false;
  bool Ball = false;

  bool operator==(const Terms&) const = default;
};

Terms TermsOf(const SaveData& save) {
  return {save.Money,
          save.MaxWords,
          save.MaxBlanks,
          save.NumFreeRerolls,
          save.IsBankContractSigned,
          save.GuaranteeMostPlayedPoolBall};
}

// Runs after StartBefore has set its $20, so the money here is what counts. The reroll contract
// takes it from 6 to -4, below zero.
void SetTerms(SaveData& save) {
  save.Money = Terms{}.Money;
  save.MaxWords = Terms{}.Words;
  save.MaxBlanks = Terms{}.Blanks;
}

TEST_P(Contracts, SigningCountsOnceAndRejectingASecondCopyChangesNothing) {
  const std::pair<const char*, Terms> contracts[] = {
      {"BankLoanContract", {.Money = 0, .Loan = true}},
      {"BlankWordContract", {.Words = 2, .Blanks = 6}},
      {"PlusBlankContract", {.Blanks = 3}},
      {"PoolBallContract", {.Ball = true}},
      {"RerollContract", {.Money = -4, .Rerolls = 1}},
      {"TileEnhancementContract", {.Blanks = 0}},
  };
  for (const auto& [name, signedTerms] : contracts) {
    SCOPED_TRACE(name);
    StartBefore(name, SetTerms);
    Walk();
    const SpriteMask& signature = *dynamic_cast<Contract&>(Stage()).Papers->SpriteMask;
    const Vec2 covered = signature.LocalPosition();
    Choose("SignButton");
    // Pressing both buttons again right after signing must neither apply the terms twice nor undo
    // them.
    Prod("SignButton");
    Prod("RejectButton");
    EXPECT_FALSE(Walker().IsBoardInView());
    AwaitBoard();
    EXPECT_EQ(TermsOf(Saved()), signedTerms);
    EXPECT_NE(signature.LocalPosition(), covered);

    Walk();
    // The second copy shows the same stage, so the mask that moved off the signature has to be
    // back over it.
    EXPECT_EQ(signature.LocalPosition(), covered);
    Answer("RejectButton");
    EXPECT_EQ(TermsOf(Saved()), signedTerms);
  }
}

TEST_P(Contracts, TheMakeoverEnhancesEveryTileButPlainBlanks) {
  StartBefore("TileEnhancementContract", [](SaveData& save) {
    // The b lies in the discard, so the contract must reach beyond the bag; the plain blank is the
    // one tile to stay unenhanced.
    save.TileStates = {{.Letter = 'a'}, {.Letter = ' '}, {.Letter = 'b', .Location = TileLocation::Discard}};
  });
  Walk();
  Answer("SignButton");
  const auto tiles = Saved().TileStates;
  ASSERT_EQ(tiles.size(), 3u);
  for (const TileSaveState& tile : tiles)
    EXPECT_EQ(tile.EnhancementType == EnhancementType::None, tile.Letter == ' ') << tile.Letter;
}

}  // namespace
}  // namespace odds
