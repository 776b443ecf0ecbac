/*
 * Builds tweens by filling a Motion with callbacks and handing it to Play. Change covers a value
 * that is read, led to a goal and written back; PlayWobble covers shakes and punches, which add an
 * offset and take it away again. What one callback must leave for another is kept behind a
 * shared_ptr, because each holds its own copy of what it captures. In these two and in MoveAlong a
 * null object gives a plain Wait, so a sequence keeps its timing.
 */
#include "engine/time/Animate.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>

#include "engine/Random.h"
#include "engine/draw/Renderer.h"
#include "engine/ui/Canvas.h"

namespace odds {
namespace {

using Wobble = Object::Wobble;

// Takes a value from what `read` finds to `goal(start)`. Without a target it only lets the time pass.
template <class Target, class Read, class Goal, class Write>
Tween Change(Target* target, float seconds, Read read, Goal goal, Write write) {
  if (!target) return Wait(seconds);
  using Value = std::remove_cvref_t<std::invoke_result_t<Read, Target&>>;
  const auto ends = std::make_shared<std::pair<Value, Value>>();
  Motion motion;
  motion.Begin = [=] {
    ends->first = std::invoke(read, *target);
    ends->second = goal(ends->first);
  };
  motion.Apply = [=](float t) { std::invoke(write, *target, Lerp(ends->first, ends->second, t)); };
  return Play(target, seconds, std::move(motion));
}

template <class Value>
auto To(Value value) {
  return [value](const Value&) { return value; };
}

auto ShortestWayTo(float degrees) {
  // std::remainder gives -180 to 180, so going from 350 to 10 adds 20 and ends at 370; the goal is
  // not wrapped.
  return [degrees](float from) { return from + std::remainder(degrees - from, 360.f); };
}

Tween MoveLocalAxis(Object* object, int axis, float to, float seconds) {
  return Change(
      object, seconds, [axis](Object& o) { return o.LocalPosition()[axis]; }, To(to),
      [axis](Object& o, float value) {
        // The other axis is read afresh at each step, so an X and a Y tween can play on one object
        // together.
        Vec2 position = o.LocalPosition();
        position[axis] = value;
        o.SetLocalPosition(position);
      });
}

// A curve through some points, cut into short straight pieces so that it can be walked at an even pace.
class Path {
 public:
  // Needs at least one point. Each span between two points gives 10 stops, at 0 to 0.9 of its way,
  // and the last point closes the curve: three points make 21 stops.
  explicit Path(const std::vector<Vec2>& points) {
    constexpr int kResolution = 10;
    const int last = static_cast<int>(points.size()) - 1;
    // An index past either end takes the end point, which stands in for the missing neighbour of
    // the first and last spans.
    const auto at = [&](int i) { return points[std::clamp(i, 0, last)]; };
    for (int i = 0; i < last; ++i) {
      for (int step = 0; step < kResolution; ++step) {
        Extend(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), static_cast<float>(step) / kResolution));
      }
    }
    Extend(points.back());
  }

  Vec2 At(float t) const {
    const float distance = Clamp01(t) * _distances.back();
    // Takes the first stop strictly beyond the distance, so the division below is never by zero,
    // even where stops coincide. With distances 0, 3, 3, 6 and distance 3 it picks index 3, and
    // `along` is 0. The first distance is 0, so `next` is at least 1.
    const size_t next = std::ranges::upper_bound(_distances, distance) - _distances.begin();
    if (next == _points.size()) return _points.back();
    const float along = (distance - _distances[next - 1]) / (_distances[next] - _distances[next - 1]);
    return Lerp(_points[next - 1], _points[next], along);
  }

 private:
  static Vec2 CatmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
  }

  void Extend(Vec2 point) {
    _distances.push_back(_points.empty() ? 0 : _distances.back() + glm::distance(_points.back(), point));
    _points.push_back(point);
  }

  std::vector<Vec2> _points;
  std::vector<float> _distances;
};

// Lays `offset(t)` over the object's transform while the tween plays.
Tween PlayWobble(Object* object, float seconds, std::function<Wobble(float)> offset) {
  if (!object) return Wait(seconds);
  const auto shown = std::make_shared<std::optional<Wobble>>();
  const auto show = [object, shown](const Wobble& next) {
    // An empty `shown` means that no wobble is under way; BeginWobble runs once here, and End
    // pairs it with EndWobble.
    if (!*shown) object->BeginWobble();
    const Wobble before = std::exchange(*shown, next).value_or(Wobble{});
    // Only the change since the last call is added, from 0.2 to 0.5 just 0.3, so wobbles that
    // overlap on one object add up.
    object->AddWobble(
        {next.Position - before.Position, next.Rotation - before.Rotation, next.Scale - before.Scale});
  };
  Motion motion;
  motion.Apply = [show, offset = std::move(offset)](float t) { show(offset(Clamp01(t))); };
  motion.End = [object, shown, show] {
    // Takes back whatever is still shown, as the tween may be stopped halfway.
    show({});
    *shown = std::nullopt;
    object->EndWobble();
  };
  return Play(object, seconds, std::move(motion)).Ease(Easing::Linear);
}

int SwingCount(int vibrato, float seconds) {
  // Vibrato 10 over 0.35 s gives 3; 0.1 s would give 1 and is raised to 2, which leaves Jolts at
  // least one stop between its ends.
  return std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
}

// The sine is zero at both ends, and the factor 1 - t makes it die away. With 4 swings and
// elasticity 0.5, t = 0.125 gives 0.875 and t = 0.375 gives -0.625 * 0.5 = -0.3125.
float Swing(float t, int swings, float elasticity) {
  const float wave = std::sin(std::numbers::pi_v<float> * static_cast<float>(swings) * t) * (1 - t);
  return wave < 0 ? wave * elasticity : wave;
}

// Jolts to and fro about zero, where it also starts and ends.
std::function<Vec2(float)> Jolts(float seconds, const ShakeStyle& style) {
  const int count = SwingCount(style.Vibrato, seconds);
  // The random stops are drawn once, when the tween is made, so replaying it repeats the same
  // shake. The first and last stay at zero.
  std::vector<Vec2> stops(count + 1, Vec2{});
  float degrees = Random::Range(0.f, 360.f);
  for (int i = 1; i < count; ++i) {
    // With a count of 5 the four inner stops fade as 1, 0.8, 0.6 and 0.4.
    const float fade = style.FadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(count) : 1;
    stops[i] = Heading(degrees) * style.Strength * fade;
    degrees += 180 + Random::Range(-style.Randomness, style.Randomness);
  }
  return [stops, count](float t) {
    const float place = t * static_cast<float>(count);
    // At t = 1 `place` equals `count`; the cap keeps `from + 1` inside the list and shows the last
    // stop.
    const int from = std::min(static_cast<int>(place), count - 1);
    return Lerp(stops[from], stops[from + 1], Eased(Easing::InOutSine, place - static_cast<float>(from)));
  };
}

}  // namespace

Tween Move(ObjectArg object, Vec2 world, float seconds) {
  return Change(object.Get(), seconds, &Object::Position, To(world), &Object::SetPosition);
}

Tween MoveLocal(ObjectArg object, Vec2 local, float seconds) {
  return Change(object.Get(), seconds, &Object::LocalPosition, To(local), &Object::SetLocalPosition);
}

Tween MoveLocalX(ObjectArg object, float x, float seconds) {
  return MoveLocalAxis(object.Get(), 0, x, seconds);
}

Tween MoveLocalY(ObjectArg object, float y, float seconds) {
  return MoveLocalAxis(object.Get(), 1, y, seconds);
}

Tween MoveAlong(ObjectArg object, std::vector<Vec2> points, float seconds) {
  Object* target = object.Get();
  if (!target || points.empty()) return Wait(seconds);
  const auto path = std::make_shared<std::optional<Path>>();
  Motion motion;
  motion.Begin = [target, path, points = std::move(points)]() mutable {
    if (glm::distance(target->Position(), points.front()) > 1e-3f)
      points.insert(points.begin(), target->Position());
    path->emplace(points);
  };
  motion.Apply = [target, path](float t) { target->SetPosition(path->value().At(t)); };
  return Play(target, seconds, std::move(motion));
}

Tween Rotate(ObjectArg object, float worldDegrees, float seconds) {
  return Change(object.Get(), seconds, &Object::Rotation, ShortestWayTo(worldDegrees), &Object::SetRotation);
}

Tween RotateLocal(ObjectArg object, float localDegrees, float seconds) {
  return Change(object.Get(), seconds, &Object::LocalRotation, ShortestWayTo(localDegrees),
                &Object::SetLocalRotation);
}

Tween RotateBy(ObjectArg object, float degrees, float seconds) {
  // No shortest way here: 720 degrees from 30 aims at 750 and makes two full turns.
  return Change(
      object.Get(), seconds, &Object::LocalRotation, [degrees](float from) { return from + degrees; },
      &Object::SetLocalRotation);
}

Tween Scale(ObjectArg object, float scale, float seconds) {
  return Change(object.Get(), seconds, &Object::LocalScale, To(Vec2(scale)),
                [](Object& o, Vec2 value) { o.SetLocalScale(value); });
}

Tween PunchRotation(ObjectArg object, float degrees, float seconds, int vibrato, float elasticity) {
  return PlayWobble(object.Get(), seconds, [=, swings = SwingCount(vibrato, seconds)](float t) {
    return Wobble{.Rotation = degrees * Swing(t, swings, elasticity)};
  });
}

Tween PunchScale(ObjectArg object, float amount, float seconds, int vibrato, float elasticity) {
  return PlayWobble(object.Get(), seconds, [=, swings = SwingCount(vibrato, seconds)](float t) {
    return Wobble{.Scale = Vec2(amount * Swing(t, swings, elasticity))};
  });
}

Tween ShakePosition(ObjectArg object, float seconds, ShakeStyle style) {
  return PlayWobble(object.Get(), seconds,
                    [jolt = Jolts(seconds, style)](float t) { return Wobble{.Position = jolt(t)}; });
}

Tween ShakeRotation(ObjectArg object, float seconds, ShakeStyle style) {
  return PlayWobble(object.Get(), seconds,
                    [jolt = Jolts(seconds, style)](float t) { return Wobble{.Rotation = jolt(t).x}; });
}

Tween ShakeScale(ObjectArg object, float seconds, ShakeStyle style) {
  return PlayWobble(object.Get(), seconds,
                    [jolt = Jolts(seconds, style)](float t) { return Wobble{.Scale = jolt(t)}; });
}

Tween Fade(Arg<Renderer> renderer, float alpha, float seconds) {
  // The clamp is for easings that leave 0 to 1, such as InBack, which first dips below the start.
  return Change(
      renderer.Get(), seconds, [](Renderer& r) { return r.Tint.A; }, To(alpha),
      [](Renderer& r, float value) { r.Tint.A = Clamp01(value); });
}

Tween FadeGroup(Arg<CanvasGroup> group, float alpha, float seconds) {
  return Change(group.Get(), seconds, &CanvasGroup::Alpha, To(alpha),
                [](CanvasGroup& g, float value) { g.Alpha = Clamp01(value); });
}

Tween Tint(Arg<Renderer> renderer, Color color, float seconds) {
  // Writes the whole colour, alpha included, so it and a Fade on the same renderer undo each
  // other's alpha.
  return Change(renderer.Get(), seconds, &Renderer::Tint, To(color),
                [](Renderer& r, Color value) { r.Tint = value; });
}

Tween Animate(const Entity* target, float from, float to, float seconds, std::function<void(float)> apply) {
  return Play(target, seconds,
              {.Apply = [from, to, apply = std::move(apply)](float t) { apply(Lerp(from, to, t)); }});
}

}  // namespace odds
