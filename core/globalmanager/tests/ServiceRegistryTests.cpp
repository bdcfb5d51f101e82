/*
 * Checks the service registry behind AGame's static calls, with a new root object for each test. A
 * registration stores the service under its key type, enters it in the handler lists, resolves the
 * waits for that key and then tells the registration handlers. Handlers write what they are told
 * to the fixture's journal, so a test can compare the whole order of events; several tests clear
 * the journal after their setup to leave only the step under test. The later tests cover the
 * fallback lookup for related types and the answers given while quitting or with no root at all.
 */
#include <stdexcept>
#include <string>
#include <typeindex>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/globalmanager/AEndOfFrameHandler.h"
#include "core/testing/GameTestSupport.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/object/TypeName.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"

using namespace Vesk::Core::GlobalManager;
using GameTests::CountOf;
using GameTests::GameFixture;
using GameTests::Journal;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{

class ICurrencyManager
{
public:
    virtual ~ICurrencyManager() = default;
    virtual int Balance() const = 0;
};

// BaseCurrencyManager does not implement this interface, so it serves as the key that is missing
// and as the cast that must fail.
class ISoundManager
{
public:
    virtual ~ISoundManager() = default;
};

class BaseCurrencyManager : public Engine::Object, public ICurrencyManager
{
public:
    int Balance() const override { return 7; }
};

/// Records every handler call in the fixture's journal under its name.
class RecordingService : public Engine::Object,
                         public IApplicationPauseHandler,
                         public IUpdateHandler,
                         public IApplicationQuitHandler,
                         public IServiceRegistrationHandler
{
public:
    explicit RecordingService(std::string label) : _label(std::move(label)) {}

    void OnApplicationPause(bool paused) override { Write(paused ? "pause" : "resume"); }
    void OnUpdate() override { Write("update"); }
    void OnApplicationQuit() override { Write("quit"); }
    void OnServiceRegistered(const Engine::Any& service, std::type_index type) override
    {
        Write("registered " + Engine::TypeName(type) + " " + Describe(service));
    }
    void OnServiceUnregistered(const Engine::Any& service, std::type_index type) override
    {
        Write("unregistered " + Engine::TypeName(type) + " " + Describe(service));
    }

private:
    // Names the service by its label when it is a RecordingService, whatever key it was registered
    // under: one registered as IUpdateHandler is still described by its label. Anything else
    // becomes "other".
    static std::string Describe(const Engine::Any& service)
    {
        auto recording = service.As<Engine::Ptr<RecordingService>>();
        return recording ? recording->_label : "other";
    }
    void Write(const std::string& what) { Journal().push_back(_label + ": " + what); }

    std::string _label;
};

/// Only listens to registrations, journaling them.
class RegistrationListener : public Engine::Object, public IServiceRegistrationHandler
{
public:
    void OnServiceRegistered(const Engine::Any& service, std::type_index type) override
    {
        // The " null" suffix makes a missing service visible in the journal. The expected lines
        // carry no suffix, which proves that the handler received the object, even when it was
        // being unregistered.
        Journal().push_back("listener: registered " + Engine::TypeName(type) + (service.IsNull() ? " null" : ""));
    }
    void OnServiceUnregistered(const Engine::Any& service, std::type_index type) override
    {
        Journal().push_back("listener: unregistered " + Engine::TypeName(type) + (service.IsNull() ? " null" : ""));
    }
};

// A service that is a component on a scene object, needed to see what clearing the registry does
// to the object that holds it.
class ComponentService : public Engine::MonoBehaviour
{
};

// Top of a chain of three related types: this interface, CameraService, and ZoomingCameraService.
// The compatibility test registers the middle one as key, so that it can ask for a type on either
// side of it.
class ICameraService
{
public:
    virtual ~ICameraService() = default;
};

class CameraService : public Engine::Object, public ICameraService
{
};

class ZoomingCameraService : public CameraService
{
};

class RegistryTest : public GameFixture
{
public:
    // T is the type the caller asked for and TService the type of the pointer to fill. The type
    // registry is passed in, so the test decides which relations between types the lookup can see.
    template <class T, class TService>
    bool TryCompatible(Engine::Ptr<TService>& service, const Engine::TypeRegistry& types)
    {
        return root->TryCompatibleService<T, TService>(service, types);
    }

protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        root = CreateGame();
    }

    Engine::Ptr<GameTests::TestGame> root;
};

} // namespace

// The key is the type named at registration, not the class of the object. The manager is a
// BaseCurrencyManager, yet a lookup by that class finds nothing, because only ICurrencyManager was
// used as key.
TEST_F(RegistryTest, ServiceRegisteredUnderAnInterfaceIsFoundOnlyUnderThatKey)
{
    auto manager = Engine::MakeObject<BaseCurrencyManager>();
    AGame::RegisterService<ICurrencyManager>(manager);

    ASSERT_EQ(AGame::Service<ICurrencyManager>(), manager);
    EXPECT_EQ(AGame::Service<ICurrencyManager>()->Balance(), 7);
    EXPECT_EQ(AGame::Service<BaseCurrencyManager>(), nullptr);
    EXPECT_TRUE(AGame::IsServiceRegistered<ICurrencyManager>());
    EXPECT_FALSE(AGame::IsServiceRegistered<BaseCurrencyManager>());
    Engine::Ptr<BaseCurrencyManager> concrete;
    EXPECT_FALSE(AGame::TryGetService(concrete));
    EXPECT_EQ(concrete, nullptr);
    Engine::Ptr<ICurrencyManager> byInterface;
    EXPECT_TRUE(AGame::TryGetService(byInterface));
    EXPECT_EQ(byInterface, manager);
    EXPECT_EQ(log().Entries().size(), 0u) << "lookups of missing services log nothing";
}

// The first type is the key to look up, the second the type to cast the found service to. Either
// step can fail: the sound cast fails on a service that exists, and the last call fails because
// nothing is registered under its key.
TEST_F(RegistryTest, TryGetServiceAndCastAnswersTrueOnlyWhenTheServiceIsAlsoTheCastType)
{
    AGame::RegisterService<ICurrencyManager>(Engine::MakeObject<BaseCurrencyManager>());

    Engine::Ptr<BaseCurrencyManager> asClass;
    EXPECT_TRUE((AGame::TryGetServiceAndCast<ICurrencyManager, BaseCurrencyManager>(asClass)));
    EXPECT_EQ(asClass->Balance(), 7);
    Engine::Ptr<ISoundManager> asSound;
    EXPECT_FALSE((AGame::TryGetServiceAndCast<ICurrencyManager, ISoundManager>(asSound)));
    EXPECT_EQ(asSound, nullptr);
    Engine::Ptr<ICurrencyManager> missing;
    EXPECT_FALSE((AGame::TryGetServiceAndCast<ISoundManager, ICurrencyManager>(missing)));
}

// Compares identity, so a second manager of the same class does not match, and neither does null
// although a service is registered.
TEST_F(RegistryTest, IsServiceRegisteredWithMatchesOnlyTheVeryObject)
{
    auto manager = Engine::MakeObject<BaseCurrencyManager>();
    AGame::RegisterService<ICurrencyManager>(manager);

    EXPECT_TRUE(AGame::IsServiceRegisteredWith<ICurrencyManager>(manager));
    EXPECT_FALSE(AGame::IsServiceRegisteredWith<ICurrencyManager>(Engine::MakeObject<BaseCurrencyManager>()));
    EXPECT_FALSE(AGame::IsServiceRegisteredWith<ICurrencyManager>(nullptr));
}

TEST_F(RegistryTest, RegisteringNullRaisesTheExactMessageAndChangesNothing)
{
    auto listener = Engine::MakeObject<RecordingService>("listener");
    AGame::RegisterService<RecordingService>(listener);
    // The listener has just journaled its own registration. Without this the check for an empty
    // journal at the end would fail.
    Journal().clear();
    const std::size_t before = AGame::Services().size();

    try
    {
        AGame::RegisterService<ICurrencyManager>(nullptr);
        // FAIL returns from the test, so the checks after the catch block run only when the
        // exception was thrown. They prove that the null check comes before anything is stored or
        // announced.
        FAIL() << "no exception";
    }
    catch (const Engine::ArgumentNullException& error)
    {
        EXPECT_STREQ(error.what(), "[AGame] RegisterService<<b>ICurrencyManager</b>> - Service is null");
    }

    EXPECT_EQ(AGame::Services().size(), before);
    EXPECT_FALSE(AGame::IsServiceRegistered<ICurrencyManager>());
    EXPECT_THAT(Journal(), IsEmpty()) << "no registration handler is told";
}

// Pins the order inside one registration. The service is stored and in the handler lists before
// the first waiter runs, and the waiters run before the registration handlers are told. A waiter
// may therefore look the service up and count on it taking part in game events.
TEST_F(RegistryTest, TwoWaitsShareOnePendingPromiseResolvedAfterStorageAndBeforeListeners)
{
    AGame::RegisterService<RegistrationListener>(Engine::MakeObject<RegistrationListener>());
    Journal().clear();

    auto first = AGame::WhenService<IUpdateHandler>();
    auto second = AGame::WhenService<IUpdateHandler>();
    ASSERT_EQ(first, second);

    // Builds a callback that probes the registry at the moment it runs: it compares the stored
    // service with the one received, then simulates a pause. The plain listener does not handle
    // pauses, so only the new service can add a line for that.
    auto waiter = [this](const char* label) {
        return AGame::ServiceCallback<IUpdateHandler>([this, label](Engine::Ptr<IUpdateHandler> found) {
            const bool stored = AGame::Service<IUpdateHandler>() == found;
            Journal().push_back(std::string(label) + (stored ? " sees it stored" : " sees nothing"));
            root->SimulatePause(true); // journals "service: pause" only when it is in the pause list
        });
    };
    first->Then(waiter("waiter 1"));
    second->Then(waiter("waiter 2"));
    auto task = AGame::WaitForService<IUpdateHandler>();
    EXPECT_FALSE(task.IsCompleted());

    auto service = Engine::MakeObject<RecordingService>("service");
    AGame::RegisterService<IUpdateHandler>(service);

    // The service comes last because it handles registrations too: it joined that list behind the
    // listener, early enough to be told of itself.
    EXPECT_THAT(Journal(), ElementsAre("waiter 1 sees it stored", "service: pause", //
                                       "waiter 2 sees it stored", "service: pause", //
                                       "listener: registered IUpdateHandler",       //
                                       "service: registered IUpdateHandler service"));
    EXPECT_TRUE(first->Fulfilled());
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), service);
}

// A pending promise belongs to one registration. Once it is resolved the registry no longer hands
// it out: a wait with the service present gets another, already fulfilled promise, and a wait
// after unregistration gets a pending one that the next registration resolves.
TEST_F(RegistryTest, WhenServiceAfterRegistrationIsResolvedAndAfterUnregistrationIsANewPendingPromise)
{
    auto manager = Engine::MakeObject<BaseCurrencyManager>();
    auto pendingBefore = AGame::WhenService<ICurrencyManager>();
    AGame::RegisterService<ICurrencyManager>(manager);

    auto resolved = AGame::WhenService<ICurrencyManager>();
    EXPECT_TRUE(resolved->Fulfilled());
    EXPECT_EQ(std::get<0>(resolved->GetValues()), manager);
    EXPECT_NE(resolved, pendingBefore);

    AGame::UnregisterService<ICurrencyManager>();
    auto pendingAfter = AGame::WhenService<ICurrencyManager>();
    EXPECT_TRUE(pendingAfter->Pending());
    EXPECT_NE(pendingAfter, pendingBefore);

    auto again = Engine::MakeObject<BaseCurrencyManager>();
    AGame::RegisterService<ICurrencyManager>(again);
    // The second registration fulfils the later promise with the new object, not with the manager
    // that was registered first.
    EXPECT_EQ(std::get<0>(pendingAfter->GetValues()), again);
}

TEST_F(RegistryTest, WaitForServiceOfAPresentServiceIsCompletedAtOnce)
{
    auto manager = Engine::MakeObject<BaseCurrencyManager>();
    AGame::RegisterService<ICurrencyManager>(manager);

    auto task = AGame::WaitForService<ICurrencyManager>();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), manager);
}

TEST_F(RegistryTest, ServiceCallbacksRunOnceAndCanBeRemovedWhilePending)
{
    int presentCalls = 0;
    int pendingCalls = 0;
    int removedCalls = 0;
    // Kept in a variable because removal has to be given the same callback that was added.
    AGame::ServiceCallback<ICurrencyManager> pending([&](Engine::Ptr<ICurrencyManager>) { ++pendingCalls; });
    AGame::ServiceCallback<ICurrencyManager> removed([&](Engine::Ptr<ICurrencyManager>) { ++removedCalls; });
    AGame::AddOnServiceCallback(pending);
    AGame::AddOnServiceCallback(removed);
    AGame::RemoveOnServiceCallback(removed);

    AGame::RegisterService<ICurrencyManager>(Engine::MakeObject<BaseCurrencyManager>());
    // The service is present by now, so this callback must run without waiting for a registration.
    // The second registration below shows that it was not left pending as well, since its count
    // stays at 1.
    AGame::AddOnServiceCallback(
        AGame::ServiceCallback<ICurrencyManager>([&](Engine::Ptr<ICurrencyManager>) { ++presentCalls; }));
    AGame::RemoveOnServiceCallback(pending); // registered: nothing to do
    AGame::UnregisterService<ICurrencyManager>();
    // A second registration of the same key would run again whatever was still waiting. The counts
    // of 1, 1 and 0 show that a callback is dropped after its run and that a removed one never
    // runs.
    AGame::RegisterService<ICurrencyManager>(Engine::MakeObject<BaseCurrencyManager>());

    EXPECT_EQ(presentCalls, 1);
    EXPECT_EQ(pendingCalls, 1);
    EXPECT_EQ(removedCalls, 0);
}

// Membership in the handler lists follows the interfaces the object implements, not its key: the
// service is registered under its own class and still gets pause and update calls. After
// unregistration the same two steps add no line for it.
TEST_F(RegistryTest, RegistrationEntersHandlerListsAndUnregistrationLeavesThem)
{
    AGame::RegisterService<RegistrationListener>(Engine::MakeObject<RegistrationListener>());
    auto service = Engine::MakeObject<RecordingService>("service");
    AGame::RegisterService<RecordingService>(service);
    Journal().clear();

    runtime().SimulatePause(true);
    Step(1);
    auto removed = AGame::UnregisterService<RecordingService>();
    runtime().SimulatePause(false);
    Step(1);

    EXPECT_EQ(removed, service);
    EXPECT_FALSE(AGame::IsServiceRegistered<RecordingService>());
    EXPECT_THAT(Journal(), ElementsAre("service: pause", "service: update", "listener: unregistered RecordingService"))
        << "the service left every list before the listeners were told";
}

// The service joins the list of registration handlers before that list is told, so its own
// registration is the first one it hears of.
TEST_F(RegistryTest, ServiceThatListensToRegistrationsIsToldOfItsOwn)
{
    auto service = Engine::MakeObject<RecordingService>("service");
    AGame::RegisterService<IServiceRegistrationHandler>(service);

    EXPECT_THAT(Journal(), ElementsAre("service: registered IServiceRegistrationHandler service"));
}

// Covers both forms. With an object, unregistration succeeds only if that very object is
// registered, and answers with a bool; without one, it returns the removed service, or null when
// there was none. Each failure logs its own warning once and leaves the registry as it was.
TEST_F(RegistryTest, UnregisteringWhatIsNotRegisteredWarnsAndKeepsTheRegisteredOne)
{
    auto manager = Engine::MakeObject<BaseCurrencyManager>();
    AGame::RegisterService<ICurrencyManager>(manager);

    EXPECT_FALSE(AGame::UnregisterService<ICurrencyManager>(Engine::MakeObject<BaseCurrencyManager>()));
    EXPECT_EQ(AGame::UnregisterService<ISoundManager>(), nullptr);

    EXPECT_EQ(AGame::Service<ICurrencyManager>(), manager);
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning,
                          "[TestGame] in UnregisterGameService() - Trying to unregister a service of type "
                          "'<b>ICurrencyManager</b>' which is not registered."),
              1);
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning,
                          "[TestGame] Trying to unregister a service (<b>ISoundManager</b>) which has not been "
                          "registered"),
              1);
    EXPECT_TRUE(AGame::UnregisterService<ICurrencyManager>(manager));
    EXPECT_FALSE(AGame::IsServiceRegistered<ICurrencyManager>());
}

// Registering over a key swaps the stored service but does not take the old one out of the handler
// lists, so both get updates, in order of registration. The old object can no longer be
// unregistered through the key, because the object stored there is now the second.
TEST_F(RegistryTest, ReplacedServiceStaysInItsHandlerListsAndCannotUnregisterItself)
{
    auto first = Engine::MakeObject<RecordingService>("first");
    auto second = Engine::MakeObject<RecordingService>("second");
    AGame::RegisterService<IUpdateHandler>(first);
    AGame::RegisterService<IUpdateHandler>(second);
    EXPECT_EQ(log().Entries().size(), 0u) << "replacement is silent";

    EXPECT_FALSE(AGame::UnregisterService<IUpdateHandler>(first));
    Journal().clear();
    Step(1);

    EXPECT_EQ(AGame::Service<IUpdateHandler>(), second);
    EXPECT_THAT(Journal(), ElementsAre("first: update", "second: update"));
}

TEST_F(RegistryTest, ServicesOfTypeIsLazyAndYieldsOnlyMatchingServices)
{
    // Taken before anything is registered. The walk below still finds the recording service, since
    // the range reads the registry when it is iterated and not when it is created.
    auto services = AGame::ServicesOfType<IUpdateHandler>();
    auto recording = Engine::MakeObject<RecordingService>("recording");
    AGame::RegisterService<RecordingService>(recording);
    AGame::RegisterService<ICurrencyManager>(Engine::MakeObject<BaseCurrencyManager>());

    std::vector<AGame::ServiceEntry<IUpdateHandler>> walked;
    for (const auto& entry : services)
        walked.push_back(entry);
    ASSERT_EQ(walked.size(), 1u);
    // An entry pairs the key used at registration with the service as the requested type, so the
    // key is RecordingService and not IUpdateHandler.
    EXPECT_EQ(walked[0].first, std::type_index(typeid(RecordingService)));
    EXPECT_TRUE(Engine::SameObject(walked[0].second, recording));
    EXPECT_EQ(AGame::Services().size(), 3u) << "the two and the root's global event aggregator";

    AGame::UnregisterService<RecordingService>();
    EXPECT_EQ(CountOf(services), 0) << "every walk reads the registry again";
}

TEST_F(RegistryTest, ClearAllServicesDestroysRegisteredComponentsAndEmptiesTheRegistry)
{
    auto holder = Engine::GameObject::Create("Holder");
    auto component = holder->AddComponent<ComponentService>();
    AGame::RegisterService<ComponentService>(component);
    AGame::RegisterService<ICurrencyManager>(Engine::MakeObject<BaseCurrencyManager>());

    // Empties the whole registry, including the root's own event aggregator.
    AGame::ClearAllServices();
    EXPECT_TRUE(AGame::Services().empty());
    EXPECT_EQ(AGame::Service<ComponentService>(), nullptr);
    // The registry is empty at once, while the destruction of the component's holder is checked
    // only after a frame has passed. The whole scene object goes, not just the component, but the
    // root must survive.
    Step(1);

    EXPECT_FALSE(holder->IsAlive());
    EXPECT_TRUE(root->IsAlive());
}

TEST_F(RegistryTest, CompatibleServiceLookupNamesTheCallTheCallerShouldHaveMade)
{
    // Describes only the three camera types and how they derive from each other. ISoundManager is
    // left out, so the last lookup has no relation to go by.
    Engine::TypeRegistry types;
    types.AddModule({"tests", "Tests", false, {}});
    types.Register<ICameraService>("Tests.ICameraService").AsInterface();
    types.Register<CameraService>("Tests.CameraService").Interface<ICameraService>();
    types.Register<ZoomingCameraService>("Tests.ZoomingCameraService").Base<CameraService>();
    auto camera = Engine::MakeObject<ZoomingCameraService>();
    AGame::RegisterService<CameraService>(camera);

    Engine::Ptr<CameraService> asSubclass;
    EXPECT_TRUE((TryCompatible<ZoomingCameraService, CameraService>(asSubclass, types)));
    EXPECT_EQ(asSubclass, camera);
    Engine::Ptr<ICameraService> asSuperclass;
    EXPECT_TRUE((TryCompatible<ICameraService, ICameraService>(asSuperclass, types)));
    Engine::Ptr<ISoundManager> unrelated;
    EXPECT_FALSE((TryCompatible<ISoundManager, ISoundManager>(unrelated, types)));
    EXPECT_EQ(unrelated, nullptr);

    // A lookup that succeeds through a related type still logs an error, one for the subclass and
    // one for the superclass case, telling the caller to use the registered key CameraService.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error,
                          "You are trying to get service with the subclass of registered service. You called "
                          "Service<ZoomingCameraService> but should call service<CameraService> instead"),
              1);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error,
                          "You are trying to get service with the superclass of registered service. You called "
                          "Service<ZoomingCameraService> but should call service<CameraService> instead"),
              1);
}

// After the quit has begun the static calls neither change nor reveal the registry: lookups answer
// null or false, waits stay pending, and nothing is thrown or logged.
TEST_F(RegistryTest, WhileQuittingEveryStaticOperationIsInert)
{
    auto manager = Engine::MakeObject<BaseCurrencyManager>();
    AGame::RegisterService<ICurrencyManager>(manager);
    auto update = Engine::MakeObject<RecordingService>("update");
    root->SimulateQuit();
    Journal().clear();

    // The same call throws outside of quitting, so this shows that the quitting check comes before
    // the null check.
    EXPECT_NO_THROW(AGame::RegisterService<ISoundManager>(nullptr));
    AGame::RegisterService<IUpdateHandler>(update);
    AGame::AddUpdateHandler(update);
    EXPECT_EQ(AGame::Service<ICurrencyManager>(), nullptr);
    // Starts out filled to prove that a failed lookup resets the caller's pointer instead of
    // leaving the old value in it.
    Engine::Ptr<ICurrencyManager> found = manager;
    EXPECT_FALSE(AGame::TryGetService(found));
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(AGame::IsServiceRegistered<ICurrencyManager>());
    EXPECT_FALSE(AGame::IsServiceRegisteredWith<ICurrencyManager>(manager));
    EXPECT_EQ(AGame::UnregisterService<ICurrencyManager>(), nullptr);
    EXPECT_FALSE(AGame::UnregisterService<ICurrencyManager>(manager));
    EXPECT_TRUE(AGame::Services().empty());
    EXPECT_EQ(CountOf(AGame::ServicesOfType<ICurrencyManager>()), 0);
    auto promise = AGame::WhenService<ICurrencyManager>();
    EXPECT_TRUE(promise->Pending());
    auto task = AGame::WaitForService<ICurrencyManager>();
    int callbacks = 0;
    AGame::AddOnServiceCallback(AGame::ServiceCallback<ICurrencyManager>([&](auto) { ++callbacks; }));
    AGame::ClearAllServices();
    Step(3);

    EXPECT_FALSE(task.IsCompleted()) << "never completes while quitting";
    EXPECT_TRUE(promise->Pending());
    EXPECT_EQ(callbacks, 0);
    EXPECT_THAT(Journal(), IsEmpty());
    EXPECT_EQ(log().Entries().size(), 0u) << "static forms never log";
    // The service is still stored, even after the ClearAllServices call above. The empty answers
    // therefore came from the quitting state and not from an emptied registry.
    EXPECT_TRUE(root->ServicesInternal().contains(std::type_index(typeid(ICurrencyManager))));
}

TEST_F(RegistryTest, WithoutAnyRootStaticOperationsAnswerEmpty)
{
    // Destroys the root immediately, so no frame has to pass before the calls below run without
    // one.
    Engine::DestroyImmediate(root->gameObject());
    Engine::Ptr<ICurrencyManager> found;
    EXPECT_FALSE(AGame::TryGetService(found));
    EXPECT_EQ(AGame::Service<ICurrencyManager>(), nullptr);
    // Nothing keeps this service: the waits that follow stay pending although they ask for the
    // same key.
    EXPECT_NO_THROW(AGame::RegisterService<ICurrencyManager>(Engine::MakeObject<BaseCurrencyManager>()));
    EXPECT_TRUE(AGame::WhenService<ICurrencyManager>()->Pending());
    EXPECT_FALSE(AGame::WaitForService<ICurrencyManager>().IsCompleted());
}
