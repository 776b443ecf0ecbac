/*
 * Checks the life of objects and components in a world: waking, starting, destruction, scene
 * loading, parenting, events and single instances. Most tests write what happens into a `Diary`
 * and compare the whole list, so order and repeats count as much as the content. The last test
 * needs no world and covers number formatting, parsing and saturating arithmetic.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/Numbers.h"
#include "engine/WorldTest.h"
#include "engine/input/BoxCollider.h"
#include "engine/scene/Event.h"
#include "engine/time/Tween.h"
#include "words/ExtensionMethods.h"
#include "words/Singleton.h"

namespace odds {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

class Probe : public Component {
 public:
  // Keeps a reference, so the diary must outlive the probe, whose last note comes from
  // `OnDestroy`.
  explicit Probe(Diary& diary) : _diary(diary) {}
  // Set only after `Add` has returned. A probe woken inside `Add` would note "? wakes", which is
  // how the first test sees that waking waits.
  std::string Name = "?";

 private:
  void Note(const char* what) { _diary.push_back(Name + what); }
  void Awake() override { Note(" wakes"); }
  void Start() override { Note(" starts"); }
  void Update() override { Note(" updates"); }
  void OnEnable() override { Note(" on"); }
  void OnDisable() override { Note(" off"); }
  void OnDestroy() override { Note(" ends"); }

  Diary& _diary;
};

struct LastWins : Singleton<LastWins> {};
// Registers itself in `Awake`, which is where a second copy is found out.
struct FirstWins : Component, FirstInstance<FirstWins> {
  void Awake() override { Register(); }
};

// The diary outlives the world, whose components write in it as they end.
struct HasDiary {
  Diary diary;
};
// Bases are destroyed in reverse order, so `HasDiary` must stay first in this list.
class SceneTest : public HasDiary, public WorldTest {};

TEST_F(SceneTest, ComponentsWakeOnceFilledInAndStartOnceActive) {
  Ref<Object> hidden;
  Object& root = Scene::Build(nullptr, [&](Object& object) {
    hidden = object.AddChild("Hidden");
    hidden->Add<Probe>(diary).Name = "a";
    hidden->SetActive(false);
    object.Add<Probe>(diary).Name = "b";
  });
  Step();
  // "a" wakes although it is hidden, but it is neither enabled nor started until it is shown.
  EXPECT_THAT(std::exchange(diary, {}), ElementsAre("a wakes", "b wakes", "b on", "b starts", "b updates"));

  hidden->SetActive(true);
  root.Destroy();
  // `Destroy` waits for the step: the object is still there now, and gets one more update before
  // it ends.
  EXPECT_TRUE(hidden);
  Step();
  EXPECT_THAT(diary,
              ElementsAre("a on", "a starts", "b updates", "a updates", "b off", "b ends", "a off", "a ends"));
  EXPECT_FALSE(hidden);
}

TEST_F(SceneTest, ARefStaysEmptyWhenItsSlotIsUsedAgain) {
  const Ref<Object> first = Scene::Create("First");
  first->DestroyNow();
  // May be given the slot that `first` has just left, yet `first` must not come to mean the new
  // object.
  const Ref<Object> second = Scene::Create("Second");
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
}

TEST_F(SceneTest, LoadingASceneLeavesOnlyWhatAskedToLast) {
  Ref<Object> lasting;
  world.AddScene("Room", [&](Object& root) { root.AddChild("Chair").Add<Probe>(diary); });
  lasting = Scene::Create("Music");
  lasting->KeepAcrossScenes();
  Scene::Load("Room");
  Step();
  const Ref<Object> chair = Scene::Find("Chair");
  // Counted with the room already loaded once. Loading it again must come back to the same number,
  // so anything left over from the old room would show.
  const size_t living = Entity::LivingCount();

  Scene::Load("Room");
  Step();
  EXPECT_FALSE(chair);
  EXPECT_EQ(Scene::Find("Music"), lasting.Get());
  EXPECT_EQ(Entity::LivingCount(), living);
}

TEST_F(SceneTest, LoadingASceneStopsOnlyTheTweensOfWhatGoes) {
  world.AddScene("Room", [](Object&) {});
  Object& music = Scene::Create("Music");
  music.KeepAcrossScenes();
  Object& chair = Scene::Create("Chair");
  const auto noteLater = [&](const Object& owner, std::string what) {
    // `what` is copied because the callback runs long after this function has returned. The diary
    // is held by reference, since the test reads it at the end.
    return Sequence().AppendInterval(1).AppendCallback(&owner,
                                                       [&diary = diary, what] { diary.push_back(what); });
  };
  const Tween lasting = noteLater(music, "the music fades");
  const Tween ofTheScene = noteLater(chair, "the chair scrapes");
  // A tween without an owner goes with the scene.
  const Tween ofNobody = Wait(1);

  Scene::Load("Room");
  Step();
  EXPECT_TRUE(lasting.IsActive());
  EXPECT_FALSE(ofTheScene.IsActive());
  EXPECT_FALSE(ofNobody.IsActive());
  Run(1);
  EXPECT_THAT(diary, ElementsAre("the music fades"));
}

TEST_F(SceneTest, ReparentingKeepsAnObjectWhereItIs) {
  Object& turned = Scene::Create("Turned");
  turned.SetLocalPosition({5, 0});
  turned.SetLocalRotation(90);
  turned.SetLocalScale(2);
  Object& child = Scene::Create("Child");
  child.SetPosition({5, 4});

  child.SetParent(&turned);
  // The child is (0, 4) away from the parent. Undoing the quarter turn gives (4, 0), and halving
  // for the scale gives (2, 0).
  EXPECT_NEAR(glm::distance(child.LocalPosition(), {2, 0}), 0, 1e-5);
  EXPECT_FLOAT_EQ(child.LocalScale().x, 0.5f);
  turned.SetLocalPosition({6, 0});
  EXPECT_NEAR(glm::distance(child.Position(), {6, 4}), 0, 1e-5);
}

// However many leave, and in whatever order, the others keep their order, and so do their boxes, of which the
// pointer takes the last where all else is equal.
TEST_F(SceneTest, SiblingsAndBoxesKeepTheirOrderWhileOthersLeave) {
  Object& parent = Scene::Create("Parent");
  // All ten boxes lie in the same place at the same size, so only their order decides which one
  // the pointer takes.
  for (int i = 0; i < 10; ++i) parent.AddChild(std::to_string(i)).Add<BoxCollider>().Size = {4, 4};
  for (const char* name : {"1", "3", "9"}) parent.Find(name)->DestroyNow();
  parent.Find("7")->SetParent(nullptr);
  parent.Find("8")->SetSiblingIndex(0);
  parent.AddChild("new");
  std::vector<std::string> places;
  for (const auto& child : parent.Children()) {
    places.push_back(fmt::format("{}@{}", child->Name, child->SiblingIndex()));
  }
  EXPECT_THAT(places, ElementsAre("8@0", "0@1", "2@2", "4@3", "5@4", "6@5", "new@6"));
  EXPECT_EQ(parent.Child(6).Name, "new");
  // Box 9 is gone, which makes 8 the last. Its move to the front of the siblings does not change
  // the order of the boxes.
  EXPECT_EQ(BoxCollider::At({0, 0})->Owner().Name, "8");
  parent.Find("8")->DestroyNow();
  // 7 has left the parent, but its box kept its place and is now the last.
  EXPECT_EQ(BoxCollider::At({0, 0})->Owner().Name, "7");
}

TEST_F(SceneTest, ListenersMayComeGoAndDieDuringARaise) {
  Event<int> event;
  Object& doomed = Scene::Create("Doomed");
  // Declared before its listener exists, because the first listener captures it by reference and
  // removes it by this id.
  ListenerId removed{};
  const ListenerId first = event.Add(nullptr, [&](int value) {
    diary.push_back("first " + std::to_string(value));
    doomed.DestroyNow();
    event.Remove(removed);
    event.Add(nullptr, [&] { diary.emplace_back("added"); });
  });
  event.Add(&doomed, [&] { diary.emplace_back("doomed"); });
  removed = event.Add(nullptr, [&] { diary.emplace_back("removed"); });
  event.Add(nullptr, [&] { diary.emplace_back("last"); });

  event.Raise(7);
  event.Remove(first);
  event.Raise(8);
  // In the first raise, "doomed" and "removed" are gone before their turn, and "added" has to wait
  // for the second. By then `first` has been removed, so only one "added" was ever made.
  EXPECT_THAT(diary, ElementsAre("first 7", "last", "last", "added"));
}

TEST_F(SceneTest, ManagersKeepTheirLastOrTheirFirstCopy) {
  const Ref<LastWins> made = LastWins::Instance();
  EXPECT_EQ(made->Owner().Name, "LastWins_AutoCreated");
  auto& later = Scene::Create("Later").Add<LastWins>();
  EXPECT_EQ(&LastWins::Instance(), &later);
  // With the later copy gone nothing is registered, but the next `Instance` finds the one made
  // first instead of making another.
  later.Owner().DestroyNow();
  EXPECT_FALSE(LastWins::HasInstance());
  EXPECT_EQ(&LastWins::Instance(), made.Get());

  auto& first = Scene::Create("First").Add<FirstWins>();
  Scene::Create("Second").Add<FirstWins>();
  EXPECT_EQ(FirstWins::TryGetInstance(), &first);
  // The second copy's whole object is gone at once, with no step needed.
  EXPECT_EQ(Scene::Find("Second"), nullptr);
}

TEST(Numbers, AreShownAndReadTheEnglishWayAndStopAtTheirLimits) {
  EXPECT_EQ(Grouped(UINT64_MAX), "18,446,744,073,709,551,615");
  EXPECT_EQ(Currency(-1250), "-$1,250");
  EXPECT_EQ(Shortest(0.25f) + " " + Shortest(2), "0.25 2");
  // This is 2^64 - 2. A `double` would round it to 2^64, which saturates to one more than
  // expected, so the parser must keep more digits than that.
  EXPECT_EQ(Saturate<uint64_t>(ParseNumber("18,446,744,073,709,551,614").value()), UINT64_MAX - 1);
  EXPECT_EQ(ParseNumber(" +1,250.5 "), 1250.5L);
  for (const char* text : {"", "abc", "1x", "nan", "inf", ",", "+-1"}) EXPECT_FALSE(ParseNumber(text)) << text;

  EXPECT_EQ(Saturate<uint64_t>(-3.f), 0u);
  EXPECT_EQ(Saturate<int>(1e30f), INT32_MAX);
  EXPECT_EQ(Saturate<int>(NAN), 0);
  // 2 - 5 would wrap round in an unsigned type, so it stops at 0.
  EXPECT_EQ(SaturatingAdd(uint64_t{2}, -5), 0u);
  EXPECT_EQ(SaturatingMultiply(INT32_MAX, -2), INT32_MIN);
  // 15 lies beyond the range of 0 to 10 and still maps in proportion: `Remap` does not clamp.
  EXPECT_FLOAT_EQ(Remap(15, 0, 10, 0, 100), 150);
}

}  // namespace
}  // namespace odds
