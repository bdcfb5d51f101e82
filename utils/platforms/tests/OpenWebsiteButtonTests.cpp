/*
 * Presses a real button next to an `OpenWebsiteButton` and compares the URLs the engine was asked
 * to open, along with the logged errors. The fixture gives each platform slot its own URL, so a
 * mixed-up slot shows in the result.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Button.h"
#include "utils/platforms/OpenWebsiteButton.h"

namespace OpenWebsiteButtonTestSupport
{

using Engine::Application;
using Engine::RuntimePlatform;
using Vesk::Utils::OpenWebsiteButton;
using URLs = std::vector<std::string>;

class OpenWebsiteButtonTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        auto object = Engine::GameObject::Create("Website");
        // The button has to be there first: the component looks for it once, in `Awake`, which
        // runs as it is added.
        button = object->AddComponent<Engine::Button>();
        website = object->AddComponent<OpenWebsiteButton>();
        website->SetURLs("https://example.com/android", "https://example.com/ios", "https://example.com/pc");
    }

    Engine::Ptr<Engine::Button> button;
    Engine::Ptr<OpenWebsiteButton> website;
};

TEST_F(OpenWebsiteButtonTest, AClickOpensTheRunningPlatformsURL)
{
    struct Case
    {
        RuntimePlatform platform;
        const char* url;
    };
    const Case cases[] = {
        {RuntimePlatform::Android, "https://example.com/android"},
        {RuntimePlatform::IPhonePlayer, "https://example.com/ios"},
        {RuntimePlatform::LinuxPlayer, "https://example.com/pc"},
        {RuntimePlatform::WindowsPlayer, "https://example.com/pc"},
        {RuntimePlatform::WebGLPlayer, "https://example.com/pc"},
    };
    // The engine's list of opened URLs grows with each press, so the expected list is built up
    // alongside and compared whole at the end.
    URLs expected;
    for (const Case& c : cases)
    {
        Application::SetPlatform(c.platform);
        EXPECT_EQ(website->GetURL(), c.url);
        button->Press();
        expected.push_back(c.url);
    }
    EXPECT_EQ(Application::openedURLs(), expected);
}

TEST_F(OpenWebsiteButtonTest, EmptyOrMalformedURLsOpenNothing)
{
    // In order: no colon, a space, a line break, a scheme that starts with a digit, and nothing
    // after the colon.
    const char* refused[] = {"www.example.com", "https://example.com/a page", "https://example.com/\nfake line",
                             "1http://example.com", "https:"};
    for (const char* url : refused)
    {
        // Only the standalone slot is filled, so the test relies on the fixture's platform being
        // neither Android nor iOS.
        website->SetURLs("", "", url);
        button->Press();
    }
    website->SetURLs("", "", "");
    button->Press();
    EXPECT_TRUE(Application::openedURLs().empty());
    EXPECT_TRUE(log().Contains("[OpenWebsiteButton] Not a URL, not opened: 'www.example.com'"));
    // The line break appears as "?", which keeps the refused text on one log line.
    EXPECT_TRUE(log().Contains("[OpenWebsiteButton] Not a URL, not opened: 'https://example.com/?fake line'"));
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "[OpenWebsiteButton] Not a URL, not opened: 'https:'"), 1);

    // Schemes are checked by form, not against a list, so a store link passes. The list holding
    // just this URL also confirms that the earlier presses opened nothing.
    website->SetURLs("", "", "market://details?id=com.vesk.cogfront");
    button->Press();
    EXPECT_EQ(Application::openedURLs(), URLs{"market://details?id=com.vesk.cogfront"});
}

TEST_F(OpenWebsiteButtonTest, StopsListeningWhenDestroyed)
{
    // Only the component is destroyed; the button lives on and can still be pressed.
    Engine::DestroyImmediate(website);
    button->Press();
    EXPECT_TRUE(Application::openedURLs().empty());
}

TEST_F(OpenWebsiteButtonTest, AnObjectWithoutAButtonIsReported)
{
    Engine::GameObject::Create("Plain")->AddComponent<OpenWebsiteButton>();
    EXPECT_TRUE(log().Contains("[OpenWebsiteButton] No button on 'Plain': clicks cannot open a URL"));
}

} // namespace OpenWebsiteButtonTestSupport
