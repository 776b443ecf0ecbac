/*
 * Due compares the new list with the copy of what was last presented, and goes from the cheapest
 * answer to the costliest: nothing changed, show everything now, wait, or show a mixture. The
 * Widen overloads measure the change, each raising the same Difference to the largest found so
 * far. The caller must report what it showed through Presented, since all later comparisons and
 * both waiting times start from there.
 */
#include "engine/platform/paint/PresentPacer.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>

#include "engine/time/Tween.h"

namespace odds {
namespace {

// Frames come a little early or late: a calm picture must not wait a whole frame more for that.
constexpr double kPeriodSlack = 1. / 240;

// The corners are enough: under two affine placements, no point inside the square moves farther
// than the corner that moves most.
constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

void Widen(PresentPacer::Difference& difference, const Affine& a, const Affine& b) {
  for (const Vec2 corner : kCorners) {
    difference.Move = std::max(difference.Move, glm::distance(a * corner, b * corner));
  }
}

void Widen(PresentPacer::Difference& difference, const Color& a, const Color& b) {
  // The largest change in one channel counts, not the sum. Opacity going from 0.5 to 0.4 gives
  // 0.1, which is above kColourStep (0.0625) and so is shown at once.
  for (const float change : {a.R - b.R, a.G - b.G, a.B - b.B, a.A - b.A}) {
    difference.Colour = std::max(difference.Colour, std::abs(change));
  }
}

// The detail wanted follows a scaling, and only the painter's choice of picture, which it completes soon
// enough, depends on it.
void Widen(PresentPacer::Difference& difference, const SpriteQuad& a, const SpriteQuad& b) {
  difference.IsOther |=
      a.Sprite != b.Sprite || a.Material != b.Material || a.Source != b.Source || a.FillsView != b.FillsView;
  Widen(difference, a.Place, b.Place);
  Widen(difference, a.Tint, b.Tint);
}

void Widen(PresentPacer::Difference& difference, const GlyphQuad& a, const GlyphQuad& b) {
  difference.IsOther |= a.Face != b.Face || a.Character != b.Character || a.PixelSize != b.PixelSize;
  Widen(difference, a.Place, b.Place);
  Widen(difference, a.Tint, b.Tint);
}

using Quad = std::variant<SpriteQuad, GlyphQuad>;

void Widen(PresentPacer::Difference& difference, const Quad& shown, const Quad& next) {
  std::visit(
      [&difference](const auto& a, const auto& b) {
        if constexpr (std::is_same_v<std::decay_t<decltype(a)>, std::decay_t<decltype(b)>>) {
          Widen(difference, a, b);
        } else {
          difference.IsOther = true;
        }
      },
      shown, next);
}

// IsOther is ignored here, so this is only for lists that Compare has already found to hold the
// same pictures.
bool IsNoticeable(const Quad& shown, const Quad& next) {
  PresentPacer::Difference difference;
  Widen(difference, shown, next);
  return difference.Move >= PresentPacer::kLeastStep || difference.Colour >= PresentPacer::kLeastColourStep;
}

}  // namespace

PresentPacer::Difference PresentPacer::Compare(const DrawList& shown, const DrawList& next) {
  // Equal counts are also what lets the loops here and in Due index both lists with one number.
  if (shown.Stage != next.Stage || shown.Quads.size() != next.Quads.size()) return {.IsOther = true};
  Difference difference;
  // Once IsOther is set the search stops, and Move and Colour may then be too small.
  for (size_t i = 0; i < shown.Quads.size() && !difference.IsOther; ++i) {
    Widen(difference, shown.Quads[i], next.Quads[i]);
  }
  return difference;
}

const DrawList* PresentPacer::Due(const DrawList& list, const InputFrame& input, bool isNewScene, double now) {
  // Asked before any return, because it also records the pointer for the next frame's comparison.
  const bool isStirring = IsStirring(input);
  if (_hasShown && list == _shown) return nullptr;
  if (!_hasShown || isNewScene || isStirring || Tweens::AnyEnding()) return &list;
  const Difference difference = Compare(_shown, list);
  if (difference.IsOther || difference.Move >= kStep || difference.Colour >= kColourStep) return &list;
  // With the slack this is about 0.046 seconds, so at 60 frames a second the third frame passes
  // even if it comes slightly early.
  if (now - _shownAt < 1. / kCalmRate - kPeriodSlack) return nullptr;
  if (now - _wholeShownAt >= kLongestWait - kPeriodSlack) return &list;
  _calm = list;
  for (size_t i = 0; i < list.Quads.size(); ++i) {
    // A quad held back keeps its shown state, so its small changes add up: drifting 0.2 pixels
    // between checks, it is held at 0.2 and 0.4 and brought up to date at 0.6.
    if (!IsNoticeable(_shown.Quads[i], list.Quads[i])) _calm.Quads[i] = _shown.Quads[i];
  }
  if (_calm == _shown) return nullptr;
  // A mixture equal to the list is returned as the list, so that Presented counts it as a whole
  // frame.
  return _calm == list ? &list : &_calm;
}

void PresentPacer::Presented(const DrawList& picture, double now) {
  // Told apart by address, so the caller must pass on the very object that Due returned, not a
  // copy.
  if (&picture != &_calm) _wholeShownAt = now;
  _shown = picture;
  _shownAt = now;
  _hasShown = true;
}

// Whatever the player does may change the picture, and is answered in the same frame.
bool PresentPacer::IsStirring(const InputFrame& input) {
  const bool hasMoved = input.PointerPresent != _pointerPresent || input.Pointer != _pointer;
  _pointer = input.Pointer;
  _pointerPresent = input.PointerPresent;
  return hasMoved || input.Held || input.Pressed || input.Released || input.Cancelled || input.KeyDown ||
         !input.Typed.empty() || (input.FirstTouch && input.FirstTouch->Phase != TouchPhase::Stationary);
}

}  // namespace odds
