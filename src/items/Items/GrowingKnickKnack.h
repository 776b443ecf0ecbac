// A knick-knack with a value that grows during the run and is saved with it. Each kind says by how much a word
// grows the value and what the value is worth.
#pragma once

#include <string_view>

#include "items/Item.h"

namespace odds {

class GrowingKnickKnack : public Item {
 public:
  ScoreEffect Estimate(const TileGroup& word) const override { return EffectAt(Grown + GrowthFor(word)); }
  ScoreEffect Apply(const TileGroup& word) override { return EffectAt(Grown += GrowthFor(word)); }
  CustomData SaveCustomData() const override;
  void LoadCustomData(const CustomData& data) override;

 protected:
  // Each level adds to the one before.
  enum class Logging { Nothing, Values, WrongType, MissingKey };

  // How the value is kept in the save.
  struct Record {
    std::string_view LogName;
    const char* Key;
    bool IsWhole = false;
    Logging Logs = Logging::Values;
  };

  explicit GrowingKnickKnack(Record record) : _record(record) {}

  virtual float GrowthFor(const TileGroup&) const { return 0; }
  virtual ScoreEffect EffectAt(float value) const { return PlusMult(value); }
  virtual CustomData SavedValues() const;
  // Leaves the value as it is unless the key holds a number.
  void LoadValue(const CustomData& data, const char* key, float& value) const;
  std::string GrownText() const { return Shortest(Grown); }

  float Grown = 0;

 private:
  Record _record;
};

}  // namespace odds
