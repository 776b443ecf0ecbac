/*
 * Builds the magic 8-ball with a single shake button and no way to skip. Triangle, answer canvas
 * and text are all children of the ball, so they shake and scale with it.
 */
#include "engine/draw/SpriteRenderer.h"
#include "engine/platform/Resources.h"
#include "run/events/Magic8Ball.h"
#include "run/events/Magic8BallEvent.h"
#include "scenes/events/EventKit.h"

namespace odds {

void BuildMagic8Ball(RandomEventDB& events) {
  auto& event = AddEvent<Magic8BallEvent>(
      events, {"Magic8Ball", "Magic8Ball", "Magic 8-Ball", "Your most played word length gains 3 levels.",
               Terms("3 levels for the word length you have played most.", "nothing. Give it a shake!")});
  Object& stage = event.Owner();
  event.BallStartPosition = AddShownMarker(stage);
  event.BallEndPosition = AddHiddenMarker(stage);
  event.ShakeButton = AddChoice(event, "ShakeButton", "Shake", ButtonPlace::Middle);

  Object& object = AddProp(stage, "EightBall", kPropHidingPlace).Owner();
  object.SetLocalScale(1.25f);
  auto& ball = object.Add<Magic8Ball>();
  ball.ShakeSounds = Resources::Clips("Sounds/Shake");
  ball.TriangleSprite =
      AddSprite(object, "Triangle", "Events/EightBallTriangle", Units(0, -29), Layers::kProps, 2);
  // The triangle and the answer text both start fully transparent. They are in place from the
  // start, and showing them means raising their alpha.
  ball.TriangleSprite->Tint.A = 0;
  ball.Triangle = ball.TriangleSprite->Owner();
  // Sorted above the triangle at 2, which in turn lies above the ball at 1, so that the answer
  // reads on top.
  Object& canvas = AddCanvas(object, "Answer", Layers::kProps, 3);
  ball.triangleCanvas = canvas.Get<Canvas>();
  ball.triangleText = AddLabel(canvas, "AnswerText", "", {0, 16}, {118, 100},
                               {.Size = 27, .Tint = kWhite.WithAlpha(0), .Wraps = true});
  event.Magic8BallObject = ball;
}

}  // namespace odds
