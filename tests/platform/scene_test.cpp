/*
 * Steps scenes by hand with StepFrame and compares what happened with one expected text. Probes
 * and the test routines append to the same string, so its content is the order in which things
 * were created, enabled, started and destroyed, and TakeCalls cuts it into stretches. Errors come
 * by another way: the fixture listens to the log and gathers the messages for comparison.
 */
#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "playtest/error_watch.h"

namespace Kolvane {
namespace {

std::string calls;

// Hands over the notes and leaves the string empty, so the next comparison sees just what came
// after.
std::string TakeCalls() { return std::exchange(calls, {}); }

class Probe : public Component {
 public:
  std::string label;
  int order = 0;
  std::function<void()> eachFrame;

 private:
  void Note(const char* call) { calls += label + "." + call + " "; }

  int CreationOrder() const override { return order; }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("on"); }
  void OnDisable() override { Note("off"); }
  void OnStart() override { Note("start"); }
  void OnDestroy() override { Note("destroy"); }
  void OnSceneLoaded(const SceneInfo&) override { Note("loaded"); }
  void OnFrame() override {
    if (eachFrame) eachFrame();
  }
};

// Label and order are set inside the build function because the creation callback uses them: a
// note such as "a.create" needs the label in place by then.
Probe& AddProbe(GameObject& parent, const std::string& label, int order = 0) {
  const auto build = [&](GameObject& object) {
    object.SetName(label);
    Probe& probe = object.AddComponent<Probe>();
    probe.label = label;
    probe.order = order;
  };
  return *Instantiate(build, parent).GetComponent<Probe>();
}

Routine Inner(bool fail) {
  co_await Seconds(1);
  calls += "inner ";
  // Passes through Outer's co_await, so a failing Inner leaves "inner " in the notes but no "done
  // ".
  if (fail) throw Error("rotten");
}

// Takes a pointer because the condition is read again in later frames; the bool must outlive the
// routine.
Routine Outer(const bool* go, bool fail) {
  calls += "begun ";
  auto allowed = Until([go] { return *go; });
  co_await allowed;
  auto inner = Inner(fail);
  co_await inner;
  co_await EndOfFrame();
  calls += "done ";
}

class SceneTest : public testing::Test {
 protected:
  void SetUp() override {
    // Messages are joined without a separator, so comparing logged_ with a single message also
    // shows that no second one came.
    listener_ = Log::AddListener([this](LogLevel, std::string_view message) { logged_ += message; });
  }
  void TearDown() override {
    // Destroying makes living probes write again, so the notes are cleared after it, or the next
    // test would begin with them.
    Scenes::DestroyAll();
    Log::RemoveListener(listener_);
    calls.clear();
  }

  int listener_ = 0;
  std::string logged_;
};

TEST_F(SceneTest, ALoadClearsTheOldSceneThenCreatesReportsAndStarts) {
  Scenes::Register("Field", 1, [](GameObject& root) {
    // Added first but with the higher order: creating, enabling and starting go by order, while
    // the loaded calls expected below come in the order of adding.
    AddProbe(root, "late");
    AddProbe(root, "early", -1);
  });
  AddProbe(Scenes::ActiveRoot(), "old");
  const Ref survivor(Scenes::ActiveRoot().AddChild("Survivor"));
  Scenes::KeepAcrossScenes(*survivor);
  // The hold is still in scope when the scale is checked at the end, so a scale of 1 must come
  // from the load and not from the hold's destructor.
  PauseHold hold;
  hold.Take();

  const Shared<SceneLoad> load = Scenes::Load(1);
  // Without leave to activate, the load stops at 0.9 and the old scene stays; the notes taken next
  // are those of "old" coming to life.
  load->allowActivation = false;
  StepFrame(1);
  EXPECT_EQ(load->progress, 0.9f);
  TakeCalls();
  load->allowActivation = true;
  StepFrame(1);
  EXPECT_EQ(TakeCalls(),
            "old.off old.destroy early.create late.create early.on late.on late.loaded early.loaded "
            "early.start late.start ");
  EXPECT_TRUE(survivor);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SceneTest, ASceneOnTopComesAndGoesAlone) {
  Scenes::Register("Book", 2, [](GameObject& root) { AddProbe(root, "page"); });
  const Ref below(AddProbe(Scenes::ActiveRoot(), "below"));
  Scenes::Load("Book", LoadMode::OnTop);
  StepFrame(1);
  EXPECT_TRUE(Scenes::Find("page"));
  Scenes::Unload("Book");
  StepFrame(1);
  EXPECT_FALSE(Scenes::Find("page"));
  EXPECT_TRUE(below);
}

TEST_F(SceneTest, ADestroyedThingIsGoneAtOnceButCanFinishItsFrame) {
  const Ref probe(AddProbe(Scenes::ActiveRoot(), "a"));
  const Ref<Component> same = probe;
  probe->object().Destroy();
  EXPECT_FALSE(probe);
  EXPECT_FALSE(Scenes::FindComponent<Probe>());
  // The Ref already tests false, yet reading through it works until the frame ends; after
  // StepFrame the same access throws.
  EXPECT_EQ(probe->label, "a");
  StepFrame(1);
  EXPECT_THROW(probe->label.clear(), NullReferenceError);
  EXPECT_TRUE(same == probe);
  // There is no "a.start ", because the probe was destroyed before its first frame.
  EXPECT_EQ(TakeCalls(), "a.create a.on a.off a.destroy ");
}

TEST_F(SceneTest, AFailingCallbackStopsOnlyItself) {
  int frames = 0;
  AddProbe(Scenes::ActiveRoot(), "bad").eachFrame = [] { throw Error("rotten"); };
  AddProbe(Scenes::ActiveRoot(), "good").eachFrame = [&] { ++frames; };
  StepFrame(1);
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(logged_, "Probe on /bad failed: rotten");
  ExpectError("rotten");
}

// A second base, so that the component and what it is asked for as lie apart.
struct Counted {
  virtual ~Counted() = default;
  int count = 7;
};
// Counted is the second base, so a Tally and its Counted part have different addresses, and the
// expectations below must cast before they compare.
class Tally : public Component, public Counted {};
class SubTally : public Tally {};
class Plain : public Component {};

TEST_F(SceneTest, ComponentsAreFoundByTypeAsOftenAsTheyAreAsked) {
  GameObject& both = Scenes::ActiveRoot().AddChild("Both");
  Plain& plain = both.AddComponent<Plain>();
  Tally& tally = both.AddComponent<Tally>();
  SubTally& sub = both.AddComponent<SubTally>();
  GameObject& alone = Scenes::ActiveRoot().AddChild("Alone");
  alone.AddComponent<Plain>();
  // The first time each class is asked for, and again once that is known.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(both.GetComponent<Counted>().Get(), static_cast<Counted*>(&tally));
    EXPECT_EQ(both.GetComponent<Plain>().Get(), &plain);
    EXPECT_EQ(both.GetComponent<SubTally>().Get(), &sub);
    const std::vector<Ref<Counted>> counted = both.GetComponents<Counted>();
    ASSERT_EQ(counted.size(), 2u);
    EXPECT_EQ(counted[1].Get(), static_cast<Counted*>(&sub));
    EXPECT_EQ(counted[1]->count, 7);
    EXPECT_FALSE(alone.GetComponent<Counted>());
    EXPECT_FALSE(alone.GetComponent<Tally>());
  }
  // No frame is stepped: the destroyed Tally is passed over at once, and the SubTally is found
  // since it is a Tally too.
  tally.DestroyComponent();
  EXPECT_EQ(both.GetComponent<Tally>().Get(), &sub);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPosition) {
  GameObject& child = Scenes::ActiveRoot().AddChild("Child", {3, 4, -1});
  GameObject& parent = Scenes::ActiveRoot().AddChild("Parent", {1, 0, -5});
  parent.SetLocalScale({-2, 2});
  // The local position undoes the parent's shift and scale: (3 - 1) / -2 = -1, (4 - 0) / 2 = 2 and
  // -1 - -5 = 4. Moving the parent to x = 2 then gives 2 + -1 * -2 = 4.
  child.SetParent(parent);
  EXPECT_EQ(child.localPosition(), Vec3(-1, 2, 4));
  parent.SetLocalPosition({2, 0, -5});
  EXPECT_EQ(child.position(), Vec3(4, 4, -1));
  EXPECT_THROW(parent.SetParent(child), InvalidOperationError);
}

TEST_F(SceneTest, RoutinesNestAndStandStillUnderAHold) {
  bool go = false;
  const RoutineHandle routine = Scenes::RoutineHost().StartRoutine(Outer(&go, false));
  EXPECT_EQ(TakeCalls(), "begun ");
  go = true;
  // This frame lets Until pass and begins Inner's wait of one second; its own length does not
  // count towards that wait.
  StepFrame(1);
  {
    PauseHold hold;
    hold.Take();
    StepFrame(5);
  }
  // The five seconds under the hold must not count either: 59 sixtieths are too few, and the
  // sixtieth step finishes Inner, and Outer at the end of the same frame.
  for (int frame = 0; frame < 59; ++frame) StepFrame(1.0f / 60);
  EXPECT_EQ(calls, "");
  StepFrame(1.0f / 60);
  EXPECT_EQ(calls, "inner done ");
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTest, RoutinesEndWhenStoppedDeactivatedDestroyedOrFailed) {
  // Already true, so StartRoutine runs through Until into Inner's wait, and the single frame of
  // two seconds below is enough to reach "inner ".
  const bool go = true;
  const auto host = [] { return &Scenes::ActiveRoot().AddChild("Host").AddComponent<Component>(); };
  host()->StartRoutine(Outer(&go, false)).Stop();
  Component* hidden = host();
  hidden->StartRoutine(Outer(&go, false));
  hidden->object().SetActive(false);
  // Activating the object again must not revive the routine that deactivation ended.
  hidden->object().SetActive(true);
  Component* removed = host();
  removed->StartRoutine(Outer(&go, false));
  removed->DestroyComponent();
  host()->StartRoutine(Outer(&go, true));
  TakeCalls();
  StepFrame(2);
  // Of the four routines started, just the failing one gets this far; any other survivor would add
  // a second "inner ".
  EXPECT_EQ(calls, "inner ");
  EXPECT_EQ(logged_, "A routine of Component failed: rotten");
  ExpectError("rotten");
}

}  // namespace
}  // namespace Kolvane
