/*
 * Starts services, controllers and components in small scenes made for the purpose, and checks the
 * order they start in and what is reported when they cannot. The example services append a letter
 * to one shared string as they start, so a test reads the start order straight from that text.
 * Scenes come from Load, which puts a handler in the scene before the test adds its systems. Later
 * tests cover data records, a component that saves itself and singletons across scene changes.
 */
#include "core/api/data_handler.h"
#include "core/api/service_handler.h"
#include "core/api/singleton.h"
#include "core/api/time_left.h"
#include "core/api/world_data.h"
#include "core/data_registry.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "platform/serialization/serializer.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/game_test.h"
#include "support/log_capture.h"

namespace Kolvane {
namespace {

// Grows with the starts and is not emptied here, so the exact comparisons below need a process in
// which no earlier test has added to it.
std::string started;

// The letter makes a separate interface type of each use, so services can depend on one another
// without a class written for each.
template <char kName>
class IExample : public ISystemService {};

// Bases takes further interfaces, an After list, or both.
template <char kName, class... Bases>
class Example : public IExample<kName>, public Bases... {
 public:
  void InitializeService() override { started += kName; }
};

template <char kName, class... Bases>
class Failing final : public IExample<kName>, public Bases... {
 public:
  void InitializeService() override { throw Error("out of potatoes"); }
};

// After<'c'> is a dependency on IExample<'c'>. After<> names nothing, yet still marks the service
// as a dependent one, which moves its start behind the independent ones.
template <char... kNames>
using After = DependsOn<IExample<kNames>...>;

// The fold over the comma adds the services strictly from left to right, and the expected start
// orders rely on that.
template <class... Services>
void AddAll(GameObject& scene) {
  (AddSystem<SystemContainer<IInitializeService, Services>>(scene), ...);
}

class ITestControllerThing : public IControllerService {};

class TestControllerThing final : public ITestControllerThing {
  void InitializeService() override { Log::Info("ITestControllerThing is being initialized."); }
};

// Depends on the other controller through its interface, and is the only one of the two that
// leaves a character in the string.
class TestControllerTwo final : public IControllerService, public DependsOn<ITestControllerThing> {
 public:
  void InitializeService() override { started += '2'; }
  void Dab() const { Log::Info("dab but in controller two"); }
};

class testcontrollerdude final : public ControllerContainer<ITestControllerThing, TestControllerThing> {};
class testControllerTwo final : public ControllerContainer<IControllerService, TestControllerTwo> {};

class ServicesTest : public GameTest {
 protected:
  // Loads a scene of its own, with a handler.
  void Load(const std::function<void(GameObject&, ServiceHandler&)>& build) {
    // The counter gives a new name and index at each call, so a test may load several scenes: the
    // first is "Scene 1" at 11, the second "Scene 2" at 12.
    const std::string name = "Scene " + ToText(++scenes_);
    // The handler is an argument of build, so it exists before build adds anything. The function
    // is copied because the registered scene outlives this call.
    Scenes::Register(name, 10 + scenes_,
                     [build](GameObject& scene) { build(scene, AddObjectWith<ServiceHandler>(scene)); });
    game.Launch(name);
  }

  template <class... Services>
  void LoadSystems() {
    Load([](GameObject& scene, ServiceHandler&) { AddAll<Services...>(scene); });
  }

  LogCapture log;
  int scenes_ = 0;
};

// Only 'e' has no After, so it starts first. The first pass then skips 'a', whose 'c' is not
// running yet, and starts 'b', 'c' and 'd' in turn. The second pass starts 'a'.
TEST_F(ServicesTest, StartsIndependentServicesFirstAndTheOthersInPasses) {
  LoadSystems<Example<'a', After<'c'>>, Example<'b', After<>>, Example<'c', After<'e'>>, Example<'d', After<'c'>>,
              Example<'e'>>();
  EXPECT_EQ(started, "ebcda");
  EXPECT_TRUE(GetSystem<IExample<'a'>>().ServiceInitialized());
}

// Both is added first but has an After, so Earlier starts before it and keeps the shared interface
// 'x'.
TEST_F(ServicesTest, TheFirstServiceToStartAnswersForASharedInterface) {
  using Both = Example<'a', IExample<'x'>, After<>>;
  using Earlier = Example<'b', IExample<'x'>>;
  LoadSystems<Both, Earlier, Example<'c', After<'x'>>>();
  EXPECT_EQ(started, "bac");
  EXPECT_EQ(&GetSystem<IExample<'x'>>(), &GetSystem<Earlier>());
}

// 'b' waits for the failed 'a' and 'd' for itself, so the passes stop making progress and must
// give up instead of looping on. Only 'c' is left running.
TEST_F(ServicesTest, AnIndependentServiceFailsAlone) {
  ExpectError("out of potatoes");
  ExpectError("never started");
  LoadSystems<Failing<'a'>, Example<'b', After<'a'>>, Example<'c'>, Example<'d', After<'d'>>>();
  EXPECT_EQ(started, "c");
  EXPECT_TRUE(log.Has("for sake of debug purposes, the while loop has been broken."));
  EXPECT_THROW(GetSystem<IExample<'a'>>(), ArgumentError);
}

// Here the failing service is a dependent one. 'c' does not start although its own dependency 'a'
// runs, unlike the case above, where the others carry on.
TEST_F(ServicesTest, ADependentServiceThatFailsEndsTheStartUp) {
  ExpectError("out of potatoes");
  LoadSystems<Example<'a'>, Failing<'b', After<'a'>>, Example<'c', After<'a'>>>();
  EXPECT_EQ(started, "a");
}

// The dependent controller is added before the one it needs, and that one twice, so neither order
// nor repetition may matter.
TEST_F(ServicesTest, ControllersStartOnceAndSystemsWithEachScene) {
  const auto addControllers = [](ServiceHandler& app) {
    app.AddController<testControllerTwo>();
    app.AddController<testcontrollerdude>();
    app.AddController<testcontrollerdude>();
  };
  Load([&](GameObject& scene, ServiceHandler& app) {
    addControllers(app);
    AddAll<Example<'a'>, Example<'a'>>(scene);
  });
  // TestControllerThing only logs, so '2' stands for the controllers. It comes before 'a', and the
  // repeated 'a' appears once.
  EXPECT_EQ(started, "2a");
  EXPECT_TRUE(log.Has("repeated service base type"));
  EXPECT_NE(FindSystem<IExample<'a'>>(), nullptr);

  Load([&](GameObject& scene, ServiceHandler& app) {
    addControllers(app);
    AddAll<Example<'b'>>(scene);
  });
  // The second scene adds the same controllers again, but no second '2' follows. The system of the
  // first scene is gone.
  EXPECT_EQ(started, "2ab");
  EXPECT_EQ(FindSystem<IExample<'a'>>(), nullptr);
  EXPECT_FALSE(log.Has("new members"));
  GetController<TestControllerTwo>().Dab();
  EXPECT_TRUE(GetController<TestControllerTwo>().host().IsRunning());
}

TEST_F(ServicesTest, RecordsCannotBeReadBeforeTheyExist) {
  // Turns either result into text, so that one comparison shows a wrong message as well as a
  // missing error.
  const auto failure = [] {
    try {
      return ToText(DataReference::Day());
    } catch (const Error& error) {
      return ToText(error);
    }
  };
  EXPECT_EQ(failure(), "The data handler is not made yet.");
  Load([](GameObject& scene, ServiceHandler&) { AddObjectWith<DataHandler>(scene); });
  // Only the beginning is compared, because the message goes on after it.
  EXPECT_TRUE(failure().starts_with("The data of type WorldData was not found! \nThe DataHandler contains"));
}

// Derives from the bare base. A '!' in the string would show that it was notified all the same.
class TestServiceUser final : public ServiceBase {
  void PrimerNotificationToServiceHandler() override { started += '!'; }
};

class TestScriptTwo final : public ServiceHost<IExample<'t'>> {
  Shared<IExample<'t'>> CreateService() override { return MakeShared<Example<'t'>>(); }
};

TEST_F(ServicesTest, WhatIsNeitherKindOfContainerIsLeftOutWithAWarning) {
  Load([](GameObject& scene, ServiceHandler&) {
    AddSystem<TestServiceUser>(scene);
    AddSystem<TestScriptTwo>(scene);
    AddAll<Example<'a'>>(scene);
  });
  EXPECT_EQ(started, "a");
  EXPECT_TRUE(log.Has("The class TestServiceUser was removed from services"));
  EXPECT_TRUE(log.Has("The class TestScriptTwo doesn't inherit from SystemContainer<>"));
}

// The least that keeps a record from one run to the next.
class TestScript final : public Component {
 public:
  Shared<TimeLeftData> record = MakeShared<TimeLeftData>();

 private:
  void OnCreate() override {
    // The file is read only once the preference says that a run has written it; otherwise the
    // fresh record stays.
    if (Preferences::GetInt("testSaving") == 1) record = Deserialize<TimeLeftData>(Files::Read("testSaveFile"));
  }
  void OnFocus(bool focused) override {
    if (!focused) Write();
  }
  void OnPause(bool paused) override {
    if (!paused) Write();
  }
  void OnQuit() override { Write(); }

  void Write() const {
    // The file goes first, so the preference is never 1 before there is something to read.
    Files::Write("testSaveFile", Serialize(record));
    Preferences::SetInt("testSaving", 1);
  }
};

TEST_F(ServicesTest, AComponentCanKeepARecordOnEachOfTheApplicationsNotices) {
  const auto reload = [this] {
    Load([](GameObject& scene, ServiceHandler&) { AddObjectWith<TestScript>(scene); });
    return Scenes::FindComponent<TestScript>()->record;
  };
  // The pause case reports the pause and its end, since the component writes at the end.
  const std::function<void()> notices[] = {[] { ReportFocus(false); },
                                           [] {
                                             ReportPause(true);
                                             ReportPause(false);
                                           },
                                           ReportQuit};
  for (const auto& notice : notices) {
    // The pointer shares the component's record, so the notice saves this increment. A notice that
    // saved nothing would leave the final count below 3.
    ++reload()->daysLeft;
    notice();
  }
  EXPECT_EQ(reload()->daysLeft, 3);
}

class Lone final : public Singleton<Lone> {
 public:
  // Adds '1' only if the instance is already this very object, so '?' would reveal a stale or
  // missing one.
  void InitializeIndependentClasses() override { started += Instance().Get() == this ? '1' : '?'; }
};

TEST_F(ServicesTest, ASingletonIsFoundAgainInEachScene) {
  EXPECT_FALSE(Lone::Instance());
  for (int i = 0; i < 2; ++i)
    Load([](GameObject& scene, ServiceHandler&) { StartUpObject(scene).AddComponent<Lone>(); });
  EXPECT_EQ(started, "11");
}

}  // namespace
}  // namespace Kolvane
