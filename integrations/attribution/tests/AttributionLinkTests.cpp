/*
 * Checks how the two deep link adapters pass links to their listeners. The Singular test resolves
 * a link through a recording SDK and checks the dispatched parameters, the printed text and the
 * release of the handler. The AppsFlyer test follows a link kept in static state: it waits until
 * an adapter listens, is dispatched and is then cleared. The fixture resets that static state
 * around each test.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "integrations/attribution/AppsFlyerDeepLinkAdapter.h"
#include "integrations/attribution/AppsFlyerManager.h"
#include "integrations/attribution/SingularDeepLinkAdapter.h"
#include "platform/testing/RecordingSingularSdk.h"

namespace Vesk::External::LinkTests
{
namespace
{

using AppsFlyer::AppsFlyerDeepLinkAdapter;
using AppsFlyer::AppsFlyerDeepLinkingComponent;
using DeepLinking::DeepLinkData;

/// Every link data an adapter dispatched.
struct ReceivedLinks
{
    explicit ReceivedLinks(DeepLinking::ADeepLinkAdapter& adapter)
    {
        // The listener captures the address of this object, so it must not be copied, moved or
        // destroyed while the adapter can still dispatch.
        adapter.DeepLinkReceived.AddListener(Engine::Signal<std::optional<DeepLinkData>>::Callback(
            [this](std::optional<DeepLinkData> link) { Links.push_back(std::move(link)); }));
    }
    std::vector<std::optional<DeepLinkData>> Links;
};

class AttributionLinkTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        Engine::SingularSdk::SetCurrent(sdk);
        // The pending link and the listeners are static; left alone, they would carry over from
        // one test to the next.
        AppsFlyerDeepLinkingComponent::ResetStaticState();
    }
    void TearDown() override
    {
        AppsFlyerDeepLinkingComponent::ResetStaticState();
        Engine::SingularSdk::SetCurrent(nullptr);
        GameFixture::TearDown();
    }

    std::shared_ptr<Engine::Testing::RecordingSingularSdk> sdk =
        std::make_shared<Engine::Testing::RecordingSingularSdk>();
};

TEST_F(AttributionLinkTest, AResolvedLinkDispatchesItsUrlParameters)
{
    auto adapter = Engine::MakeObject<Singular::SingularDeepLinkAdapter>();
    ReceivedLinks received(*adapter);
    adapter->Initialize();
    // The leading true marks the link as deferred, which the printed text shows as
    // "deferred:True".
    const Engine::SingularLinkParams link{true, "game://offer", "pass", {{"act", "offer"}, {"id", "7"}}};
    sdk->ResolveLink(link);
    EXPECT_EQ(received.Links, (std::vector<std::optional<DeepLinkData>>{DeepLinkData{{"act", "offer"}, {"id", "7"}}}));
    EXPECT_EQ(Singular::SingularDeepLinkAdapter::PrintLinkData(link),
              "[SingularDeepLinkAdapter] Deeplink resolved (deferred:True): game://offer\nPassthrough:pass"
              "\nParameters:[act, offer];[id, 7]");
    // An empty passthrough keeps its label, while an empty parameter list drops the whole
    // "Parameters" section.
    EXPECT_EQ(Singular::SingularDeepLinkAdapter::PrintLinkData({false, "d", "", {}}),
              "[SingularDeepLinkAdapter] Deeplink resolved (deferred:False): d\nPassthrough:");

    // A released adapter is no longer the SDK's handler.
    adapter.reset();
    sdk->ResolveLink(link);
    EXPECT_EQ(sdk->Calls.back(), "no link handler");
}

TEST_F(AttributionLinkTest, AnAppsFlyerPendingLinkGoesToTheFirstListenerAddedAndIsCleared)
{
    // Set before any adapter exists, so the link has to stay pending until the first Initialize.
    AppsFlyerDeepLinkingComponent::SetLastDeepLink(DeepLinkData{{"act", "shop"}});
    auto first = Engine::MakeObject<AppsFlyerDeepLinkAdapter>();
    auto second = Engine::MakeObject<AppsFlyerDeepLinkAdapter>();
    ReceivedLinks firstReceived(*first), secondReceived(*second);
    first->Initialize();
    // The first adapter has already consumed the pending link, so the second one starts without
    // any.
    second->Initialize();
    EXPECT_EQ(firstReceived.Links, (std::vector<std::optional<DeepLinkData>>{DeepLinkData{{"act", "shop"}}}));
    EXPECT_TRUE(secondReceived.Links.empty());
    EXPECT_FALSE(AppsFlyerDeepLinkingComponent::LastDeepLink().has_value());

    AppsFlyerDeepLinkingComponent::SetLastDeepLink(DeepLinkData{{"act", "news"}});
    // Both adapters are listening now, so one dispatch reaches both, and the link is cleared after
    // it: the first has 2 links in total, the second 1.
    AppsFlyerDeepLinkingComponent::DispatchLinkActivated();
    EXPECT_EQ(firstReceived.Links.size(), 2u);
    EXPECT_EQ(secondReceived.Links, (std::vector<std::optional<DeepLinkData>>{DeepLinkData{{"act", "news"}}}));
    EXPECT_FALSE(AppsFlyerDeepLinkingComponent::LastDeepLink().has_value());

    // Without listeners a link waits.
    first->Terminate();
    second->Terminate();
    AppsFlyerDeepLinkingComponent::SetLastDeepLink(DeepLinkData{{"act", "later"}});
    AppsFlyerDeepLinkingComponent::DispatchLinkActivated();
    EXPECT_TRUE(AppsFlyerDeepLinkingComponent::LastDeepLink().has_value());
    // Still the single "news" link: the terminated adapter received nothing more.
    EXPECT_EQ(secondReceived.Links.size(), 1u);

    DeepLinking::ADeepLinkAdapter::DependencySet dependencies;
    // The dependencies can be asked for even after Terminate.
    first->PopulateDependencies(dependencies);
    EXPECT_EQ(dependencies, (DeepLinking::ADeepLinkAdapter::DependencySet{typeid(AppsFlyer::AppsFlyerManager),
                                                                          typeid(AppsFlyerDeepLinkingComponent)}));
}

} // namespace
} // namespace Vesk::External::LinkTests
