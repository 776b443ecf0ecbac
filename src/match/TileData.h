// What a letter tile is worth.
#pragma once

#include <memory>

namespace odds {

class Enhancement;

struct TileData {
  char Letter = ' ';  // a to z, or a space for a blank
  int Points = 0;
  int Mult = 0;
  float TimesMult = 1;
  std::shared_ptr<odds::Enhancement> Enhancement = Unenhanced();  // never null
  bool isDebuffed = false;

  // A plain tile with the letter's usual points.
  static TileData Of(char letter);
  static std::shared_ptr<odds::Enhancement> Unenhanced();

  bool IsEnhanced() const;
  bool IsBaseBlank() const { return Letter == ' ' && !IsEnhanced(); }
  // The copy shares the enhancement object.
  TileData Clone() const { return *this; }
};

}  // namespace odds
