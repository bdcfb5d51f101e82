/*
 * Feeds small JSON objects to the advert components through the same field-reader interface that
 * asset loading uses, then checks the fields and the number of reported errors. The Read helper
 * finds the reader through the type registry, so a component whose registration lacks that
 * interface fails as well. Each test looks at defaults, at a full set of changed values and at bad
 * values, which must be counted and must leave the field as it was.
 */
#include <functional>
#include <string>
#include <typeindex>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "adverts/AdvertsModule.h"
#include "adverts/networks/ApplovinMaxAds.h"
#include "adverts/networks/ApplovinMaxBannerAds.h"
#include "adverts/networks/GoogleMobileAds.h"
#include "core/testing/GameTestSupport.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"

namespace Vesk::Adverts::NetworkFieldTests
{
namespace
{
using namespace ApplovinMaxAds;
using namespace GoogleMobileAds;

// Uses a type registry of its own instead of the global one, so the registrations last only as
// long as one test.
class NetworkFieldsTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        RegisterAdvertsModule(types, reboots);
    }

    /// Reads `json` into `component` through the field reader its registration names; the errors reported.
    template <class T> int Read(const Engine::Ptr<T>& component, const std::string& json)
    {
        // The registry works on untyped pointers. dynamic_cast to void* gives the address of the
        // complete object, and Upcast turns that into the address of its IAssetFieldReader part,
        // or null if the registry knows no such path.
        auto* reader = static_cast<Engine::IAssetFieldReader*>(
            types.Upcast(dynamic_cast<void*>(component.get()), typeid(T), typeid(Engine::IAssetFieldReader)));
        EXPECT_NE(reader, nullptr) << Engine::TypeName<T>();
        // The tests expect counts of zero or more, so -1 also fails the caller's check, and the
        // null reader is not dereferenced.
        if (reader == nullptr)
            return -1;
        Engine::AssetLoadContext context(database, types, "Max.json", nullptr);
        context.ReadFieldsOf(*reader, Engine::ParseJson(json));
        // Both kinds of error are added up, so a caller sees a rejected value whichever way it was
        // reported.
        return context.ErrorCount() + context.NonFatalErrorCount();
    }

    // Puts all switches on one line so that a table row can compare them in a single check.
    // Adapters that are not one-shot adverts have no reload protection and print "-" in its place.
    static std::string Switches(const ApplovinMaxFullScreenAds& ads)
    {
        const auto* oneShot = dynamic_cast<const ApplovinMaxOneShotAds*>(&ads);
        return fmt::format("delay {} auto {} retry {} reload {} ids {}/{}", ads.m_InitDelay, ads.m_AutoLoad,
                           ads.m_TryLoadOnFailedShowRequest,
                           oneShot ? fmt::format("{}", oneShot->m_ReloadProtection) : "-", ads.m_AndroidIdObsolete,
                           ads.m_IosIdObsolete);
    }

    Engine::TypeRegistry types;
    Engine::RebootRegistry reboots;
    // Only needed to build the load context; no test here loads anything from it.
    Engine::AssetDatabase database{"unused"};
};

// Each row names an adapter, its JSON, the expected error count and the resulting switches.
TEST_F(NetworkFieldsTest, TheFullScreenAdaptersReadTheirSwitchesAndKeepTheirDefaultsOtherwise)
{
    const auto object = Engine::GameObject::Create("Max");
    struct Case
    {
        // Adds a new component on each call, so every row starts from the defaults even though all
        // rows share one game object.
        std::function<Engine::Ptr<ApplovinMaxFullScreenAds>(int&, const std::string&)> Make;
        std::string Json;
        int Errors;
        std::string Switches;
    };
    // The component type cannot be deduced from an argument, which is why the rows name it through
    // operator()<T>(). The inner lambda returns the base pointer, so all three adapter types fit
    // in one table.
    const auto make = [&]<class T>() {
        return [&](int& errors, const std::string& json) {
            auto ads = object->AddComponent<T>();
            errors = Read(ads, json);
            return Engine::Ptr<ApplovinMaxFullScreenAds>(ads);
        };
    };
    // Changes every switch away from its default. The rewarded row has JSON of its own without
    // "_ReloadProtection", a field that adapter does not have.
    const std::string all = R"({"_InitDelay": 2, "_AutoLoad": false, "_TryLoadOnFailedShowRequest": false,
        "_ReloadProtection": false, "_AndroidIdObsolete": "a", "_IosIdObsolete": "i"})";
    // The delay 1.5 is valid for the rewarded adapter but not for the interstitial. In the last
    // row it counts as one error and the text "no" for a boolean as another, giving 2, and both
    // fields keep their defaults.
    const Case cases[] = {
        {make.operator()<ApplovinMaxRewardedVideoAds>(), "{}", 0, "delay 0 auto true retry true reload - ids /"},
        {make.operator()<ApplovinMaxInterstitialAds>(), "{}", 0, "delay 0 auto true retry true reload true ids /"},
        {make.operator()<ApplovinMaxAppOpenAds>(), "{}", 0, "delay 0 auto true retry true reload true ids /"},
        {make.operator()<ApplovinMaxRewardedVideoAds>(),
         R"({"_InitDelay": 1.5, "_AutoLoad": false, "_TryLoadOnFailedShowRequest": false, "_AndroidIdObsolete": "a",
             "_IosIdObsolete": "i"})",
         0, "delay 1.5 auto false retry false reload - ids a/i"},
        {make.operator()<ApplovinMaxInterstitialAds>(), all, 0, "delay 2 auto false retry false reload false ids a/i"},
        {make.operator()<ApplovinMaxAppOpenAds>(), all, 0, "delay 2 auto false retry false reload false ids a/i"},
        {make.operator()<ApplovinMaxAppOpenAds>(), R"({"_InitDelay": 0.5})", 0,
         "delay 0.5 auto true retry true reload true ids /"},
        // The interstitial waits whole seconds only.
        {make.operator()<ApplovinMaxInterstitialAds>(), R"({"_InitDelay": 1.5, "_AutoLoad": "no"})", 2,
         "delay 0 auto true retry true reload true ids /"},
    };
    for (const auto& c : cases)
    {
        int errors = 0;
        const auto ads = c.Make(errors, c.Json);
        EXPECT_EQ(errors, c.Errors) << c.Json;
        EXPECT_EQ(Switches(*ads), c.Switches) << c.Json;
    }
}

// One banner is read three times, so each read starts from what the previous one left behind.
TEST_F(NetworkFieldsTest, TheBannerReadsItsSwitchesAndRefusesAPositionOutsideTheNine)
{
    const auto object = Engine::GameObject::Create("Max");
    const auto banner = object->AddComponent<ApplovinMaxBannerAds>();
    EXPECT_EQ(Read(banner, "{}"), 0);
    EXPECT_TRUE(banner->m_AdaptiveBanners);
    EXPECT_TRUE(banner->m_AutoRefresh);
    EXPECT_EQ(banner->m_DefaultBannerPosition, BannerPosition::Bottom);
    // The default background is opaque black.
    EXPECT_EQ(banner->m_BackgroundColor, Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));

    // Positions are stored as numbers; 2 reads as Top.
    EXPECT_EQ(Read(banner, R"({"_AdaptiveBanners": false, "_AutoRefresh": false, "_DefaultBannerPosition": 2,
        "_BackgroundColor": {"r": 1, "g": 0.5, "b": 0, "a": 1}, "_AndroidIdObsolete": "a", "_IosIdObsolete": "i"})"),
              0);
    EXPECT_FALSE(banner->m_AdaptiveBanners);
    EXPECT_FALSE(banner->m_AutoRefresh);
    EXPECT_EQ(banner->m_DefaultBannerPosition, BannerPosition::Top);
    EXPECT_EQ(banner->m_BackgroundColor, Engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(banner->m_AndroidIdObsolete + "/" + banner->m_IosIdObsolete, "a/i");

    // 9 is no position: one error is counted and Top stays from the read before, not the default
    // Bottom.
    EXPECT_EQ(Read(banner, R"({"_DefaultBannerPosition": 9})"), 1);
    EXPECT_EQ(banner->m_DefaultBannerPosition, BannerPosition::Top) << "a bad position keeps the one read before";
}

TEST_F(NetworkFieldsTest, TheGoogleNetworkAndItsKindsReadTheirSwitchesWithTheTestUnitsAsDefaults)
{
    const auto object = Engine::GameObject::Create("Google");
    const auto network = object->AddComponent<GoogleMobileAdverts>();
    const auto interstitial = object->AddComponent<GoogleMobileInterstitialAds>();
    const auto rewarded = object->AddComponent<GoogleMobileRewardedVideoAds>();
    // The test units are in place before any JSON is read, so a component without authored ids
    // still has them.
    EXPECT_EQ(interstitial->m_AndroidTestAdUnitId, Engine::MobileAdsTestUnits::AndroidInterstitial);
    EXPECT_EQ(interstitial->m_IOSTestAdUnitId, Engine::MobileAdsTestUnits::IosInterstitial);
    EXPECT_EQ(rewarded->m_AndroidTestAdUnitId, Engine::MobileAdsTestUnits::AndroidRewarded);
    EXPECT_EQ(rewarded->m_IOSTestAdUnitId, Engine::MobileAdsTestUnits::IosRewarded);
    EXPECT_EQ(network->UserIdExtraKeyName(), "UserID");

    EXPECT_EQ(Read(network, R"({"_InitializeOnStart": true, "_UserIdExtraKeyName": "uid"})"), 0);
    EXPECT_TRUE(network->m_InitializeOnStart);
    EXPECT_EQ(network->UserIdExtraKeyName(), "uid");
    // Changes all seven fields at once; the formatted line below compares them together, so a
    // mix-up between the Android and iOS units would show.
    EXPECT_EQ(Read(rewarded, R"({"_AdUnitId": "unit", "_UseTestIdsWhenIsDeveloper": false, "_AndroidTestAdUnitId": "ta",
        "_IOSTestAdUnitId": "ti", "_InitDelay": 0.5, "_AutoLoad": false, "_TryLoadOnFailedShowRequest": false})"),
              0);
    EXPECT_EQ(fmt::format("{} {} {}/{} {} {} {}", rewarded->m_AdUnitId, rewarded->m_UseTestIdsWhenIsDeveloper,
                          rewarded->m_AndroidTestAdUnitId, rewarded->m_IOSTestAdUnitId, rewarded->m_InitDelay,
                          rewarded->m_AutoLoad, rewarded->m_TryLoadOnFailedShowRequest),
              "unit false ta/ti 0.5 false false");
    // A number where text is expected is one error and is not converted to "7".
    EXPECT_EQ(Read(interstitial, R"({"_AdUnitId": 7})"), 1);
    EXPECT_EQ(interstitial->m_AdUnitId, "") << "a bad value keeps the field";
}

} // namespace
} // namespace Vesk::Adverts::NetworkFieldTests
