/*
 * Checks how a loadable service runs its load routine and becomes reachable under its interface
 * key. AudioManager is a scriptable service: its flags are set first, then the fixture's Load
 * starts the routine, which runs up to its frame wait, and one Step lets it finish. What holds
 * between Load and Step is therefore the state during loading, and what holds after Step is the
 * final outcome.
 */
#include <algorithm>
#include <typeindex>

#include "core/testing/GameTestSupport.h"
#include "core/loader/ALoadableServiceManager.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Tasks.h"

namespace LoaderTests
{

using GameTests::AGame;
using Vesk::Loader::ALoadableServiceManager;
using Vesk::Loader::LoadProgressCallback;

// An empty interface that serves as the registration key; the tests look the service up by this
// type and not by its concrete class.
class IAudioService
{
public:
    virtual ~IAudioService() = default;
};
// Used just for its type, as an entry in the dependency set.
class ITimerService
{
public:
    virtual ~ITimerService() = default;
};

/// A loadable service registered under IAudioService whose routine takes frames and reports progress.
class AudioManager : public ALoadableServiceManager<IAudioService>, public IAudioService
{
public:
    int Frames = 1;
    bool Fail = false;
    bool Manual = false;
    bool RegisterEarly = false;
    bool AddTimerTwice = false;
    std::vector<float> Reports;

    using ALoadableServiceManager<IAudioService>::SetDestroyProtectionType;

protected:
    // When true, the end of the routine does not register the service, which then has to call
    // OnLoaded itself.
    bool OnLoadedCalledManually() const override { return Manual; }

    Engine::Task<> LoadRoutine(LoadProgressCallback progress) override
    {
        // The coroutine holds a reference to its own object, so the object stays alive while the
        // routine is suspended.
        Engine::Ptr<AudioManager> self = SharedAs<AudioManager>();
        // Runs before the first suspension, so the service is already registered when Load
        // returns.
        if (RegisterEarly)
            OnLoaded();
        progress(0.5f);
        co_await Engine::Tasks::DelayFrame(Frames);
        // The failure comes after the wait, so the task is still pending when Load returns, and
        // the final progress of 1.0 is not reported.
        if (Fail)
            throw Engine::InvalidOperationException("no audio device");
        progress(1.0f);
    }

    void PopulateDependencies(DependencySet& dependencies) override
    {
        // The entries of the base class go in first and the service adds its own to the same set.
        ALoadableServiceManager<IAudioService>::PopulateDependencies(dependencies);
        if (AddTimerTwice)
        {
            dependencies.insert(typeid(ITimerService));
            dependencies.insert(typeid(ITimerService));
        }
    }
};

class LoadableServiceTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameTests::GameFixture::SetUp();
        CreateGame();
        manager = Engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
    }
    void TearDown() override
    {
        // Releases the fixture's reference to the component before the base class tears the engine
        // down.
        manager.reset();
        GameTests::GameFixture::TearDown();
    }

    Engine::Task<> Load()
    {
        // The callback captures the fixture and appends, so values from several loads in one test
        // add up in the same list.
        return manager->Load([this](float progress) { reports.push_back(progress); });
    }

    Engine::Ptr<AudioManager> manager;
    std::vector<float> reports;
};

TEST_F(LoadableServiceTest, RegistersUnderItsKeyOnlyOnceTheRoutineHasFinished)
{
    Engine::Task<> task = Load();
    EXPECT_FALSE(AGame::IsServiceRegistered<IAudioService>());
    Step();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    // The interface is a second base class, so its address can differ from that of the object; the
    // cast makes the two pointers comparable.
    EXPECT_EQ(AGame::Service<IAudioService>().get(), static_cast<IAudioService*>(manager.get()));
    EXPECT_EQ(reports, (std::vector<float>{0.5f, 1.0f}));
    // Creation applied no protection and registered nothing.
    EXPECT_EQ(AGame::Service<AudioManager>(), nullptr);
}

TEST_F(LoadableServiceTest, RegistrationCanBeSwitchedOffOrLeftToTheService)
{
    struct Case
    {
        const char* name;
        bool regInGlobalManager;
        bool manual;
        bool registerEarly;
        bool registeredDuringLoad;
        bool registeredAfter;
    };
    // In the last case OnLoaded runs before the wait, so the service is found both before and
    // after the step. In the other two it is found at neither point, though the load itself
    // succeeds.
    for (const Case& test :
         {Case{"off", false, false, false, false, false}, Case{"manual, never called", true, true, false, false, false},
          Case{"manual, called early", true, true, true, true, true}})
    {
        SCOPED_TRACE(test.name);
        // Removes what an earlier case or test step registered, so that each check sees its own
        // case.
        AGame::UnregisterService<IAudioService>();
        manager->SetRegInGlobalManager(test.regInGlobalManager);
        manager->Manual = test.manual;
        manager->RegisterEarly = test.registerEarly;
        Engine::Task<> task = Load();
        EXPECT_EQ(AGame::IsServiceRegistered<IAudioService>(), test.registeredDuringLoad);
        Step();
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_EQ(AGame::IsServiceRegistered<IAudioService>(), test.registeredAfter);
    }
}

// Registration follows the end of the routine, so an exception in the routine means that point is
// not reached.
TEST_F(LoadableServiceTest, AFailingRoutineFailsTheLoadAndTheServiceStaysUnregistered)
{
    manager->Fail = true;
    Engine::Task<> task = Load();
    Step();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), Engine::InvalidOperationException);
    EXPECT_FALSE(AGame::IsServiceRegistered<IAudioService>());
}

TEST_F(LoadableServiceTest, LoadAppliesTheDestructionProtection)
{
    manager->SetDestroyProtectionType(Vesk::Core::DestroyProtectionType::MoveUnderGlobalManager);
    EXPECT_EQ(manager->transform()->parent(), nullptr);
    Engine::Task<> task = Load();
    // No step has run yet, so the move under the game object happens at the start of the load,
    // before the routine has finished.
    EXPECT_EQ(manager->transform()->parent(), game->transform());
    Step();
    EXPECT_TRUE(task.IsCompletedSuccessfully());

    // A value the protection step does not accept. The error arrives in the returned task, already
    // faulted without a step, and is not thrown out of Load.
    manager->SetDestroyProtectionType(static_cast<Vesk::Core::DestroyProtectionType>(9));
    Engine::Task<> bad = Load();
    ASSERT_TRUE(bad.IsFaulted());
    EXPECT_THROW(bad.Result(), Engine::ArgumentOutOfRangeException);
}

TEST_F(LoadableServiceTest, DependenciesAreASetFilledByTheService)
{
    EXPECT_EQ(manager->GetDependencies().Count(), 0);
    // The flag is set after the first query and still takes effect, so the set is filled again on
    // request. Two inserts of the same type leave one entry.
    manager->AddTimerTwice = true;
    auto dependencies = manager->GetDependencies().ToVector();
    EXPECT_EQ(dependencies, (std::vector<std::type_index>{typeid(ITimerService)}));
    // Seen through the loader's interfaces.
    Engine::Ptr<Vesk::Loader::ILoadInterface> asInterface =
        std::dynamic_pointer_cast<Vesk::Loader::ILoadInterface>(std::static_pointer_cast<Engine::Object>(manager));
    // The pointer was first turned into a plain engine object, so the interface had to be found at
    // run time, as it would be by code that does not know the concrete class.
    EXPECT_NE(asInterface, nullptr);
}

} // namespace LoaderTests
