/*
 * Makes plain records, whose enhancement is a real NoEnhancement object, so that IsEnhanced can
 * ask for its type without a null test.
 */
#include "match/TileData.h"

#include "items/Enhancement.h"
#include "words/Letters.h"

namespace odds {

TileData TileData::Of(char letter) { return {.Letter = letter, .Points = Letters::POINT_VALUES.at(letter)}; }

std::shared_ptr<Enhancement> TileData::Unenhanced() { return std::make_shared<NoEnhancement>(); }

bool TileData::IsEnhanced() const { return Enhancement->Type() != EnhancementType::None; }

}  // namespace odds
