/*
 * Checks the release badge and override lookup on a bare config object, then runs the provider and
 * the cloud-code manager as components in the remote data fixture. The component tests cover what
 * the placeholders already do: load without contributing data, register as a service and state
 * their dependencies.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "backend/authentication/AuthenticationManager.h"
#include "backend/cloudcode/CcdRemoteData.h"
#include "backend/cloudcode/CloudCodeManager.h"
#include "backend/common/GameServicesManager.h"
#include "backend/testing/RemoteDataFixture.h"
#include "platform/scene/GameObject.h"

namespace CloudCodeTests
{

using Vesk::GameServices::CloudContentDelivery::RemoteData::CcdRemoteDataConfig;
using Vesk::GameServices::CloudContentDelivery::RemoteData::CcdRemoteDataProvider;

TEST(CcdRemoteDataConfigTest, TheReleaseBadgeAndTheOverriddenEntries)
{
    CcdRemoteDataConfig config;
    // The override text is set while its switch is still off, which shows that the text alone does
    // not change the badge.
    config.m_ReleaseBadgeOverride = "beta";
    EXPECT_EQ(config.ReleaseBadge(), "latest") << "the override is off";
    config.m_OverrideReleaseBadge = true;
    EXPECT_EQ(config.ReleaseBadge(), "beta");

    EXPECT_FALSE(config.IsOverrideActive("shop")) << "no list";
    config.m_EntryOverrides = std::vector<std::string>{"shop"};
    EXPECT_TRUE(config.IsOverrideActive("shop"));
    EXPECT_FALSE(config.IsOverrideActive("Shop")) << "exact text";
}

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class CcdRemoteDataProviderTest : public Vesk::RemoteData::Testing::RemoteDataFixture
{
};

TEST_F(CcdRemoteDataProviderTest, StaysFetchingAndContributesNothing)
{
    auto manager = CreateManager();
    // The provider joins the manager's own game object before Load is called, so it is present
    // when loading starts.
    auto ccd = manager->gameObject()->AddComponent<CcdRemoteDataProvider>();
    Engine::Task<> load = manager->Load(nullptr);
    ASSERT_TRUE(StepUntilDone(load));
    // The manager's load finishes successfully even though this provider never leaves Fetching, so
    // a placeholder provider does not hold up start-up.
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(ccd->FetchState(), Vesk::RemoteData::FetchState::Fetching);
    EXPECT_EQ(ccd->RemoteDataBundle(), nullptr);
    EXPECT_TRUE(Vesk::Core::GlobalManager::AGame::IsServiceRegistered<Vesk::RemoteData::RemoteDataManager>());
}

TEST_F(CcdRemoteDataProviderTest, TheCloudCodeServiceRegistersWhenCreatedAndNeedsTheBackendThenTheSignIn)
{
    using Vesk::GameServices::CloudCode::CloudCodeManager;
    auto manager = Engine::GameObject::Create("CloudCode")->AddComponent<CloudCodeManager>();
    // Adding the component is enough to register the service; no load has been called on it.
    EXPECT_TRUE(Vesk::Core::GlobalManager::AGame::IsServiceRegistered<CloudCodeManager>());
    std::vector<std::type_index> dependencies;
    for (const std::type_index& type : manager->GetDependencies())
        dependencies.push_back(type);
    // Vector equality also compares positions, so swapping the two dependencies would fail here.
    EXPECT_EQ(dependencies,
              (std::vector<std::type_index>{typeid(Vesk::GameServices::GameServicesManager),
                                            typeid(Vesk::GameServices::Authentication::AuthenticationManager)}));
}

} // namespace CloudCodeTests
