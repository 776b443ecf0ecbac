#include "autoplay/Chaos.h"

#include <array>

#include "engine/draw/Camera.h"
#include "engine/input/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace odds {

void Chaos::Meddle() {
  if (_dice.Chance(10))
    _game.SetFrameSeconds(_dice.Pick(std::array{1 / 60.f, 1 / 60.f, 1 / 30.f, 1 / 144.f, 1 / 17.f, 0.25f}));
  if (!_dice.Chance(22)) return;
  for (int left = 1 + _dice.Below(4); left > 0 && Scene::Name() == "Main"; --left) {
    DoOneThing();
    _game.Step(_dice.Below(6));
  }
}

void Chaos::DoOneThing() {
  const int roll = _dice.Below(1000);
  if (roll < 6) return _game.Relaunch();
  if (roll < 300) return PressKey();
  if (roll < 520) return DragAbout();
  if (roll < 560) return Tap(Anywhere());

  const Vec2 place = SomewhereInteresting();
  Tap(place);
  if (roll < 750) Tap(place);
}

void Chaos::PressKey() {
  using enum Key;
  if (_dice.Chance(35)) return _game.Type(std::string(1, _dice.Pick(std::string_view("aeiostrnlqzE7"))));
  _game.Press(_dice.Pick(std::array{Return, Return, Return, Space, Backspace, Tab, BackQuote, Up, Right, Digit1,
                                    Digit2, Digit3, Digit4, Digit9}));
}

// Keys go on working in the middle of a drag, and the window may lose the pointer.
void Chaos::DragAbout() {
  const Vec2 start = SomewhereInteresting();
  if (WouldEndTheRun(start)) return;
  _game.PointerDown(start);
  for (int legs = _dice.Below(3); legs >= 0; --legs) {
    if (_dice.Chance(25)) PressKey();
    if (_dice.Chance(20)) _game.Wait(_dice.Between(0, 1.2f));
    _game.MoveTo(_dice.Chance(50) ? SomewhereInteresting() : Anywhere());
  }
  _dice.Chance(12) ? _game.LosePointer() : _game.PointerUp();
}

void Chaos::Tap(Vec2 place) {
  if (WouldEndTheRun(place)) return;
  _game.PointerDown(place);
  _game.PointerUp();
}

// On something that takes the pointer, whether or not it is covered or still moving.
Vec2 Chaos::SomewhereInteresting() {
  std::vector<Vec2> places;
  for (const Button* button : Scene::FindAll<Button>()) places.push_back(button->Position());
  for (const BoxCollider* box : Scene::FindAll<BoxCollider>()) {
    if (box->IsRunning()) places.push_back(box->Bounds().Centre());
  }
  std::erase_if(places, [](Vec2 place) { return !Camera::View().Contains(place); });
  return places.empty() ? Anywhere() : _dice.Pick(places);
}

Vec2 Chaos::Anywhere() {
  const Rect view = Camera::View();
  const float x = _dice.Between(view.Min.x, view.Max.x);
  return {x, _dice.Between(view.Min.y, view.Max.y)};
}

// Resetting the tutorial throws the run away, as it says it will. Its button may be sliding this way.
bool Chaos::WouldEndTheRun(Vec2 place) {
  const Object* reset = Scene::Find("ResetTutorialButton");
  return Scene::Name() != "Main" ||
         (reset && glm::abs(place.x - reset->Position().x) <= reset->WorldRect().Size().x / 2);
}

}  // namespace odds
