// Shorthands for what an item does to a word's score. An empty effect is none at all, and shows no pop-up.
#pragma once

#include <optional>

#include "match/ScoreModification.h"

namespace odds {

using ScoreEffect = std::optional<ScoreModification>;

constexpr ScoreEffect EffectOf(ScoreType type, auto value) {
  return ScoreModification(type, static_cast<float>(value));
}
constexpr ScoreEffect PlusPoints(auto points) { return EffectOf(ScoreType::Points, points); }
constexpr ScoreEffect PlusMult(auto mult) { return EffectOf(ScoreType::PlusMult, mult); }
constexpr ScoreEffect TimesMult(auto factor) { return EffectOf(ScoreType::TimesMult, factor); }

constexpr ScoreEffect When(bool condition, ScoreEffect effect) { return condition ? effect : std::nullopt; }
constexpr ScoreEffect IfPositive(ScoreEffect effect) { return When(effect && effect->value > 0, effect); }

}  // namespace odds
