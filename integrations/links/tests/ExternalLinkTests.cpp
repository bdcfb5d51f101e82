/*
 * Checks which addresses a link opens, and in what order, by comparing the list of URLs that
 * Application records with the expected one. The fixture gives each test a link with a default
 * address on Android, and the time an app address takes to open is simulated to decide whether an
 * app took over. One test loads a link from JSON to see the warning for repeated platforms, and
 * another drives the link through a button. The recorded list grows within a test, so expectations
 * cover everything opened since the start or the last reset.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "integrations/links/ExternalLinkButton.h"
#include "integrations/links/SimpleExternalLink.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/runtime/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Button.h"

namespace Vesk::ExternalLinks
{
namespace
{

using Engine::Application;
using Engine::RuntimePlatform;
using PlatformLink = SimpleExternalLink::PlatformLink;

// Both addresses share the name and differ in scheme, so a recorded URL tells which entry and
// which of its two addresses was opened.
PlatformLink Entry(bool tryLink, bool tryAppLink, std::vector<RuntimePlatform> platforms, std::string name = "web")
{
    PlatformLink entry;
    entry.m_TryLink = tryLink;
    entry.m_Link = "https://" + name;
    entry.m_TryAppLink = tryAppLink;
    entry.m_AppLink = "app://" + name;
    entry.m_Platforms = std::move(platforms);
    return entry;
}

class ExternalLinkTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        Engine::EngineFixture::SetUp();
        // Set after the base fixture's own set-up, so that nothing there can replace it.
        Application::SetPlatform(RuntimePlatform::Android);
        link->SetDefaultLink("https://default");
    }
    /// Every app address opens for `appSeconds`.
    static void AppOpensFor(double appSeconds)
    {
        Application::SetOpenURLDuration(
            [appSeconds](const std::string& url) { return url.starts_with("app://") ? appSeconds : 0.0; });
    }

    Engine::Ptr<SimpleExternalLink> link = Engine::MakeObject<SimpleExternalLink>();
};

// The second and fourth cases use the same entry and differ only in duration: after 1.0 seconds
// the web address follows the app address, after 1.5 it does not. The third has its web address
// switched off, so the default follows instead.
TEST_F(ExternalLinkTest, OpensTheRunningPlatformsEntryAndFallsBackWhenNoAppTookOver)
{
    struct Case
    {
        std::vector<PlatformLink> entries;
        double appSeconds;
        std::vector<std::string> opened;
    };
    const std::vector<Case> cases{
        {{Entry(false, false, {RuntimePlatform::Android})}, 0.0, {"https://default"}},
        {{Entry(true, true, {RuntimePlatform::Android})}, 1.0, {"app://web", "https://web"}},
        {{Entry(false, true, {RuntimePlatform::Android})}, 0.5, {"app://web", "https://default"}},
        {{Entry(true, true, {RuntimePlatform::Android})}, 1.5, {"app://web"}},
        {{Entry(true, false, {RuntimePlatform::Android})}, 0.0, {"https://web"}},
        {{Entry(true, true, {RuntimePlatform::IPhonePlayer})}, 0.0, {"https://default"}},
        {{}, 0.0, {"https://default"}},
        {{Entry(true, false, {RuntimePlatform::Android}, "first"), Entry(true, false, {RuntimePlatform::Android})},
         0.0,
         {"https://first"}},
    };
    for (size_t i = 0; i < cases.size(); ++i)
    {
        // Without the reset, addresses recorded by one case would show up in the next. The
        // platform and the duration are set after it, so a case does not depend on what the reset
        // leaves behind.
        Application::ResetForTests();
        Application::SetPlatform(RuntimePlatform::Android);
        AppOpensFor(cases[i].appSeconds);
        link->SetPlatformLinkOverrides(cases[i].entries);
        link->Open();
        EXPECT_EQ(Application::openedURLs(), cases[i].opened) << "case " << i;
    }
}

// The same link is opened twice with different durations, and the record is compared once at the
// end: 1.0 seconds gives the app and web addresses, 2.0 adds the app address alone.
TEST_F(ExternalLinkTest, AnAppLinkOpensItsWebAddressOnlyWhenTheGameKeptRunning)
{
    class StoreLink final : public AAppExternalLink
    {
    public:
        std::string AppLink() const override { return "app://store"; }
        std::string WebAddress() const override { return "https://store"; }
    };
    StoreLink store;
    AppOpensFor(1.0);
    store.Open();
    AppOpensFor(2.0);
    store.Open();
    EXPECT_EQ(Application::openedURLs(), (std::vector<std::string>{"app://store", "https://store", "app://store"}));
}

// The platform numbers read from JSON show up by name later: 11 as Android, 8 as IPhonePlayer and
// 17 as WebGLPlayer. Only 11 and 8 occur in both entries, so 17 must not appear in the warning.
TEST_F(ExternalLinkTest, APlatformListedTwiceIsWarnedAboutWhenAuthored)
{
    Engine::TypeRegistry types;
    Engine::AssetDatabase database("unused", &types);
    Engine::AssetLoadContext context(database, types, "links/Store.json", link);
    context.ReadFieldsOf(*link, Engine::ParseJson(R"({"_UniqueID": "store", "_DefaultLink": "https://store",
        "_PlatformLinkOverrides": [
            {"_TryLink": true, "_Link": "https://play", "_Platforms": [11, 8]},
            {"_TryLink": true, "_Link": "https://other", "_Platforms": [11, 8, 17]}]})"));
    // A repeated platform is a warning and not an error, and both entries are kept.
    EXPECT_EQ(context.ErrorCount(), 0);
    ASSERT_EQ(link->PlatformLinkOverrides().size(), 2u);
    EXPECT_EQ(link->PlatformLinkOverrides()[1].Platforms().back(), RuntimePlatform::WebGLPlayer);
    std::string message;
    SimpleExternalLink::MessageType type = SimpleExternalLink::MessageType::None;
    EXPECT_FALSE(link->ValidateOverrides(&link->PlatformLinkOverrides(), message, type));
    EXPECT_EQ(message, "There are multiple links for the same platform: [Android, IPhonePlayer]");
    EXPECT_EQ(type, SimpleExternalLink::MessageType::Warning);
    // Null passes even though the link still holds the repeated platforms.
    EXPECT_TRUE(link->ValidateOverrides(nullptr, message, type));
    EXPECT_TRUE(log().ContainsFragment("There are multiple links for the same platform: [Android, IPhonePlayer]"));
    // Both entries list Android, and the first one wins despite the warning.
    link->Open();
    EXPECT_EQ(Application::openedURLs(), std::vector<std::string>{"https://play"});
}

TEST_F(ExternalLinkTest, TheButtonOpensItsLinkOnEveryClickUntilDestroyed)
{
    auto object = Engine::GameObject::Create("LinkButton");
    auto button = object->AddComponent<Engine::Button>();
    auto linkButton = object->AddComponent<ExternalLinkButton>();
    linkButton->SetExternalLinkDefinition(link);
    button->Press();
    button->Press();
    EXPECT_EQ(Application::openedURLs(), (std::vector<std::string>{"https://default", "https://default"}));
    // The button component itself stays on the object, so the last press shows that the destroyed
    // link component no longer reacts: the count stays at 2.
    Engine::DestroyImmediate(linkButton);
    button->Press();
    EXPECT_EQ(Application::openedURLs().size(), 2u);
}

} // namespace
} // namespace Vesk::ExternalLinks
