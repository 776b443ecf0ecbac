/*
 * Builds tile groups straight from letter data and checks which word the blanks settle on and what
 * it is worth. No tiles are laid, but a match is started first, because restrictions, owned items
 * and levels are read from the running game. A space in a row stands for a blank.
 */
#include "items/EnhancementDB.h"
#include "match/TileGroup.h"
#include "support/GameTest.h"

namespace odds {
namespace {

std::vector<TileData> Row(std::string_view letters) {
  std::vector<TileData> row;
  for (char letter : letters) row.push_back(TileData::Of(letter));
  return row;
}

class TileGroupTest : public GameTest {
 protected:
  void SetUp() override { StartMatch(); }
};

TEST_F(TileGroupTest, BlanksTakeTheFirstOfTheBestWordsThatMayBePlayed) {
  EXPECT_EQ(TileGroup(Row("c t")).Word, "cat");
  Match().RestrictedWords = {"cat"};
  Match().DisallowedLetter = 'i';
  EXPECT_EQ(TileGroup(Row("c t")).Word, "cot");

  // T is one of the fixed letters, so no choice for the blank can help, and the group ends up
  // without a word or base points.
  Match().DisallowedLetter = 't';
  const TileGroup refused(Row("c t"));
  EXPECT_EQ(refused.Word, "");
  EXPECT_FALSE(refused.IsValidWord);
  EXPECT_EQ(refused.BasePoints, 0u);
}

TEST_F(TileGroupTest, BlanksFollowTheKnickKnacks) {
  EXPECT_EQ(TileGroup(Row("b d")).Word, "bad");
  // The same blank now takes E, so the items must be weighed while the word is chosen, not just
  // when it is scored.
  Grant("Treble Lines");
  EXPECT_EQ(TileGroup(Row("b d")).Word, "bed");
}

TEST_F(TileGroupTest, TheEstimateCountsTilesAndKnickKnacksButNotHooksOrEditions) {
  std::vector<TileData> row = Row("cat");
  EnhancementDB::InitEnhancement(row[0], EnhancementType::Velvet);
  EnhancementDB::InitEnhancement(row[1], EnhancementType::Leather);
  EnhancementDB::InitEnhancement(row[2], EnhancementType::Rust);
  row[0].isDebuffed = true;
  Grant("Easel");
  Grant("Steak").ApplyEdition(EditionType::Antique);
  // The debuffed C adds nothing, A adds 4 and T adds 1, which makes 20. Rust doubles the mult to 4
  // and the items add 7, so the estimate is 220.
  EXPECT_EQ(TileGroup::EstimateScoreTiles(row), (15 + 4 + 1) * (2 * 2 + 7u));
  EXPECT_EQ(TileGroup::EstimateScoreTiles(Row("cta")), 0u);
}

TEST_F(TileGroupTest, AShortenedWordTakesTheLevelBelowOrNone) {
  TileGroup::WordLengthMod = -1;
  // CART is scored as three letters. A drops to length 0, which has no level, yet the estimate
  // still returns its single point.
  EXPECT_EQ(TileGroup(Row("cart")).BasePoints, 15u);
  EXPECT_EQ(TileGroup(Row("a")).BaseMult, 0);
  EXPECT_EQ(TileGroup::EstimateScoreTiles(Row("a")), 1u);
}

}  // namespace
}  // namespace odds
