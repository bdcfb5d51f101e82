/*
 * Checks the service base classes against a root object made by the fixture. Adding a component to
 * an active object, or activating an inactive one, runs Awake, which registers it; destroying it
 * runs OnDestroy, which unregisters it. The tests then read the outcome from the AGame registry,
 * the log or the journal. The small classes before the fixture differ in their registry key: an
 * interface, the class itself, or a type the class does not implement.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "core/services/ABaseServiceManager.h"
#include "core/services/AService.h"
#include "core/services/AServiceManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"

using GameTests::GameFixture;
using GameTests::Journal;
using ::testing::ElementsAre;
using Vesk::Core::AService;
using Vesk::Core::AServiceManager;
using Vesk::Core::DestroyProtectionType;
using Vesk::Core::GlobalManager::AGame;
using Vesk::Core::GlobalManager::IUpdateHandler;

namespace ServiceTests
{

class IScreenTransitionManager
{
public:
    virtual ~IScreenTransitionManager() = default;
};

class INotImplemented
{
public:
    virtual ~INotImplemented() = default;
};

// The key is the interface, so the cast in RegisterService succeeds only because this class also
// derives from it.
class TransitionManager : public AServiceManager<IScreenTransitionManager>, public IScreenTransitionManager
{
};

// Being an IUpdateHandler as well lets the journal show whether registration also feeds the root's
// handler lists.
class CameraService : public AService<CameraService>, public IUpdateHandler
{
public:
    void OnUpdate() override { Journal().push_back("camera update"); }
};

class MisdeclaredService : public AService<INotImplemented>
{
};

class ProtectedManager : public AServiceManager<ProtectedManager>
{
};

class ServiceBaseTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Services register in this root object, so it is created before a test adds its
        // components.
        CreateGame();
    }

    /// A manager on an inactive object, so its authored fields are set before it is created.
    Engine::Ptr<ProtectedManager> AddManager(DestroyProtectionType protection, bool register_ = true)
    {
        auto object = Engine::GameObject::Create("Manager");
        object->SetActive(false);
        auto manager = object->AddComponent<ProtectedManager>();
        manager->SetDestroyProtectionType(protection);
        manager->SetRegInGlobalManager(register_);
        // Activation runs Awake, which reads both fields: protection is applied first, then
        // OnLoaded registers if the flag is set. Setting them after this point would come too
        // late.
        object->SetActive(true);
        return manager;
    }
};

} // namespace ServiceTests

using namespace ServiceTests;

TEST_F(ServiceBaseTest, ManagerRegisteredUnderAnInterfaceIsFoundOnlyUnderIt)
{
    auto manager = Engine::GameObject::Create("Transitions")->AddComponent<TransitionManager>();

    EXPECT_EQ(AGame::Service<IScreenTransitionManager>().get(), static_cast<IScreenTransitionManager*>(manager.get()));
    // The lookup goes by the exact key type, so the concrete class is not found although the
    // object is one.
    EXPECT_EQ(AGame::Service<TransitionManager>(), nullptr);
}

TEST_F(ServiceBaseTest, DestroyingARegisteredServiceLeavesTheRegistryAndItsHandlerLists)
{
    auto camera = Engine::GameObject::Create("Camera")->AddComponent<CameraService>();
    ASSERT_EQ(AGame::Service<CameraService>(), camera);
    Step(1);

    // Destroy is deferred to the end of the frame, so the camera gets one more update in the next
    // step: one before this call plus one after it makes the two journal entries.
    Engine::Destroy(camera->gameObject());
    Step(2);

    EXPECT_EQ(AGame::Service<CameraService>(), nullptr);
    EXPECT_THAT(Journal(), ElementsAre("camera update", "camera update")) << "updated until destroyed at frame end";
    // Unregistering a service that is registered logs nothing, unlike the warning for one that is
    // not.
    EXPECT_EQ(log().Entries().size(), 0u);
}

TEST_F(ServiceBaseTest, ServiceOfATypeItDoesNotImplementLogsAndRegistersNothing)
{
    auto service = Engine::GameObject::Create("Wrong")->AddComponent<MisdeclaredService>();
    // OnDestroy tries the same failing cast again, which gives the second of the two expected
    // errors.
    Engine::DestroyImmediate(service->gameObject());

    EXPECT_FALSE(AGame::IsServiceRegistered<INotImplemented>());
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "Service cannot be registered as 'ServiceTests::INotImplemented'"),
              1);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "Service cannot be unregistered as 'ServiceTests::INotImplemented'"),
              1);
}

TEST_F(ServiceBaseTest, MoveUnderGlobalManagerReparentsUnderTheRootKeepingTheWorldPosition)
{
    // The root is moved off the origin so that world and local positions differ: (5,5,5) minus
    // (1,2,3) gives the local (4,3,2). With the root at zero, both would be equal and the test
    // could not tell them apart.
    game->transform()->SetPosition(Engine::Vector3(1.0f, 2.0f, 3.0f));
    auto object = Engine::GameObject::Create("Manager");
    object->transform()->SetPosition(Engine::Vector3(5.0f, 5.0f, 5.0f));
    object->SetActive(false);
    auto manager = object->AddComponent<ProtectedManager>();
    manager->SetDestroyProtectionType(DestroyProtectionType::MoveUnderGlobalManager);
    object->SetActive(true);

    EXPECT_EQ(object->transform()->parent(), game->transform());
    EXPECT_EQ(object->transform()->position(), Engine::Vector3(5.0f, 5.0f, 5.0f));
    EXPECT_EQ(object->transform()->localPosition(), Engine::Vector3(4.0f, 3.0f, 2.0f));
    EXPECT_EQ(AGame::Service<ProtectedManager>(), manager);
}

TEST_F(ServiceBaseTest, ProtectionKindsDecideWhereTheManagerLives)
{
    struct Case
    {
        DestroyProtectionType protection;
        const char* sceneName;
    };
    for (const Case& test : {Case{DestroyProtectionType::None, "Test"},
                             Case{DestroyProtectionType::DontDestroyOnLoad, "DontDestroyOnLoad"}})
    {
        auto manager = AddManager(test.protection);
        EXPECT_EQ(manager->gameObject()->scene().name(), test.sceneName);
        EXPECT_EQ(manager->transform()->parent(), nullptr);
        EXPECT_EQ(AGame::Service<ProtectedManager>(), manager);
        // Both cases use the same registry key, so the first manager must be gone before the
        // second is created; no frame is stepped here, hence the immediate form.
        Engine::DestroyImmediate(manager->gameObject());
        EXPECT_FALSE(AGame::IsServiceRegistered<ProtectedManager>());
    }
}

TEST_F(ServiceBaseTest, ProtectionOutsideTheEnumerationFailsCreationAndSkipsRegistration)
{
    // The enumeration ends at 2, so 7 matches no case and the switch falls through to the throw.
    // That leaves Awake before OnLoaded is reached, so nothing is registered, and the exception
    // shows up in the log instead of here.
    AddManager(static_cast<DestroyProtectionType>(7));

    EXPECT_FALSE(AGame::IsServiceRegistered<ProtectedManager>());
    EXPECT_TRUE(log().ContainsFragment("Specified argument was out of the range of valid values."));
}

TEST_F(ServiceBaseTest, ManagerWithRegistrationOffIsNeverRegisteredAndWarnsAtDestruction)
{
    auto manager = AddManager(DestroyProtectionType::None, false);
    EXPECT_FALSE(AGame::IsServiceRegistered<ProtectedManager>());

    // OnDestroy unregisters without looking at the registration flag, so the registry is asked to
    // remove a service it never had.
    Engine::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning,
                          "[TestGame] in UnregisterGameService() - Trying to unregister a service of type "
                          "'<b>ProtectedManager</b>' which is not registered."),
              1);
}

TEST_F(ServiceBaseTest, WhileQuittingRegistrationAndUnregistrationAreInert)
{
    auto camera = Engine::GameObject::Create("Camera")->AddComponent<CameraService>();
    // The camera is registered before the quit and the manager is created after it, so the two
    // cover unregistration and registration separately.
    std::static_pointer_cast<GameTests::TestGame>(game)->SimulateQuit();

    auto late = Engine::GameObject::Create("Late")->AddComponent<ProtectedManager>();
    Engine::DestroyImmediate(camera->gameObject());

    EXPECT_EQ(log().Entries().size(), 0u);
    // The camera's entry stays in the map although its object is destroyed, because unregistering
    // does nothing once the game is quitting.
    EXPECT_TRUE(game->ServicesInternal().contains(std::type_index(typeid(CameraService))));
    EXPECT_FALSE(game->ServicesInternal().contains(std::type_index(typeid(ProtectedManager))));
}
