#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "integrations/web/DynamicSpriteVisualPresets.h"
#include "integrations/web/WebAssetManager.h"
#include "integrations/web/WebSpriteAssetController.h"
#include "integrations/web/WebUrlFetchHandlers.h"
#include "platform/audio/AudioClip.h"
#include "platform/net/HttpTransferClient.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/LoopbackHttpServer.h"
#include "platform/testing/TestMedia.h"
#include "platform/ui/Image.h"
#include "presentation/dynamicsprites/DynamicSpriteDisplay.h"

namespace WebAssetTests
{

using namespace Vesk::Integrations::Web;
using Engine::LogLevel;
using Engine::Testing::LoopbackReply;
using Vesk::DynamicSprites::DynamicSpriteState;

/// The real HTTP client over a loopback server, and a loaded web asset service.
class WebAssetTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        Engine::Net::HttpClient::SetCurrent(client);
        server.Script("/picture.png", LoopbackReply{200, Engine::Testing::TinyPng(), {}, false, "image/png"});
        server.Script("/page.html", LoopbackReply{200, "<html></html>", {}, false, "text/html"});
        server.Script("/jingle.wav", LoopbackReply{200, Engine::Testing::SilentWav(4000), {}, false, "audio/wav"});
        server.Script("/notes.txt", LoopbackReply{200, "first line\nsecond line"});
        manager = Engine::GameObject::Create("Web")->AddComponent<WebAssetManager>();
        ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
    }
    void TearDown() override
    {
        Engine::Net::HttpClient::SetCurrent(nullptr);
        GameFixture::TearDown();
    }
    /// Steps frames until `done`, waiting (bounded) for the client's answers in between.
    bool StepUntil(const std::function<bool()>& done)
    {
        // A download sends its request a frame after it starts.
        for (int i = 0; i < 20; ++i)
        {
            if (done())
                return true;
            Step();
            if (done())
                return true;
            client->WaitForAnswer(std::chrono::seconds(5));
        }
        return done();
    }
    static bool Settled(const WebAssetManager::SourcePtr& source)
    {
        return source->State() == DynamicSpriteState::LoadedSuccesfully ||
               source->State() == DynamicSpriteState::FailedToLoad;
    }

    // The server outlives the client, so that no kept-alive connection holds its end.
    Engine::Testing::LoopbackHttpServer server;
    std::shared_ptr<Engine::Net::HttpTransferClient> client = std::make_shared<Engine::Net::HttpTransferClient>();
    Engine::Ptr<WebAssetManager> manager;
};

TEST_F(WebAssetTest, ViewsOfOneAddressShareOneDownloadStartedByTheFirstAsk)
{
    const std::string url = server.Url("/picture.png");
    const auto first = manager->GetWebSprite(url, false);
    EXPECT_EQ(manager->GetWebSprite(url, false), first);
    EXPECT_EQ(first->State(), DynamicSpriteState::InitializedNotLoading);
    int updates = 0;
    first->OnSpriteUpdated().AddListener([&updates] { ++updates; });

    Engine::Ptr<Engine::Sprite> sprite;
    EXPECT_FALSE(first->TryGetCurrentSprite(sprite));
    EXPECT_EQ(first->State(), DynamicSpriteState::Loading);
    ASSERT_TRUE(StepUntil([&] { return Settled(first); }));
    EXPECT_EQ(updates, 1);
    ASSERT_TRUE(first->TryGetCurrentSprite(sprite));
    EXPECT_EQ(sprite->rect(), Engine::Rect(0.0f, 0.0f, 2.0f, 2.0f));
    EXPECT_EQ(sprite->pivot(), Engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(sprite->pixelsPerUnit(), 100.0f);
    EXPECT_EQ(manager->GetWebSprite(url, true), first);
    EXPECT_EQ(server.Received().size(), 1u);
}

TEST_F(WebAssetTest, AFailedAddressIsReportedOnceAndNotTriedAgain)
{
    const std::string missing = server.Url("/missing.png");
    const std::string notAPicture = server.Url("/page.html");
    // A plain server under an https address: the secure handshake fails.
    const std::string insecure = "https://127.0.0.1:" + std::to_string(server.Port()) + "/picture.png";
    struct Case
    {
        std::string url;
        LogLevel level;
        std::string logged;
        size_t requests;
    };
    const Case cases[] = {
        {missing, LogLevel::Error, "Error while trying to fetch url " + missing + " - ProtocolError: HTTP/1.1 404", 1},
        {notAPicture, LogLevel::Error,
         "Error while trying to fetch url " + notAPicture + " - DataProcessingError: ", 1},
        {insecure, LogLevel::Error, "Error while trying to fetch url " + insecure + " - ConnectionError: ", 0},
        {"", LogLevel::Warning, "Trying to download sprite with empty URL!", 0},
        {"ftp://127.0.0.1/picture.png", LogLevel::Warning, "Only http and https addresses are fetched", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.url);
        const size_t before = server.Received().size();
        const auto source = manager->GetWebSprite(c.url, true);
        ASSERT_TRUE(StepUntil([&] { return Settled(source); }));
        EXPECT_EQ(source->State(), DynamicSpriteState::FailedToLoad);
        EXPECT_TRUE(log().ContainsFragment(c.logged)) << c.logged;
        Engine::Ptr<Engine::Sprite> sprite;
        EXPECT_FALSE(source->TryGetCurrentSprite(sprite));
        Step(3);
        EXPECT_EQ(server.Received().size() - before, c.requests) << "not retried";
    }
}

TEST_F(WebAssetTest, DisposingAnOwnSourceReleasesItsTexture)
{
    const auto own = manager->CreateWebSpriteAssetController(server.Url("/picture.png"));
    EXPECT_NE(own, manager->GetWebSprite(server.Url("/picture.png"), false));
    own->Load();
    ASSERT_TRUE(StepUntil([&] { return Settled(own); }));
    Engine::Ptr<Engine::Sprite> sprite;
    ASSERT_TRUE(own->TryGetCurrentSprite(sprite));
    const Engine::Ptr<Engine::Texture2D> texture = sprite->texture();
    own->Dispose();
    Step();
    EXPECT_FALSE(Engine::IsAlive(texture));
    EXPECT_FALSE(Engine::IsAlive(sprite));
}

TEST_F(WebAssetTest, SoundsAndTextsArriveOrOnlyTheirErrorDoes)
{
    struct Outcome
    {
        std::vector<std::string> results;
        std::vector<std::string> errors;
    };
    const auto audio = [&](const std::string& path, std::shared_ptr<Outcome> outcome) {
        AudioClipWebUrlFetchHandler::LoadAudioClipFromURL(
            server.Url(path), AudioType::WAV,
            [outcome](Engine::Ptr<Engine::AudioClip> clip) {
                outcome->results.push_back(clip != nullptr ? std::to_string(clip->length()) : "null");
            },
            [outcome](std::string error) { outcome->errors.push_back(std::move(error)); });
    };
    const auto text = [&](const std::string& path, std::shared_ptr<Outcome> outcome) {
        FileContentsWebUrlFetchHandler::LoadFileContentsFromURL(
            server.Url(path), [outcome](std::string body) { outcome->results.push_back(std::move(body)); },
            [outcome](std::string error) { outcome->errors.push_back(std::move(error)); });
    };
    std::vector<std::shared_ptr<Outcome>> outcomes;
    for (int i = 0; i < 5; ++i)
        outcomes.push_back(std::make_shared<Outcome>());
    audio("/jingle.wav", outcomes[0]);
    audio("/notes.txt", outcomes[1]);
    audio("/missing.wav", outcomes[2]);
    text("/notes.txt", outcomes[3]);
    text("/missing.txt", outcomes[4]);
    ASSERT_TRUE(StepUntil([&] {
        return std::ranges::all_of(outcomes, [](const auto& o) { return o->results.size() + o->errors.size() > 0; });
    }));
    Step(2);
    EXPECT_EQ(outcomes[0]->results, std::vector<std::string>{std::to_string(0.5f)});
    EXPECT_TRUE(outcomes[0]->errors.empty());
    EXPECT_TRUE(outcomes[1]->results.empty()) << "a body that is no sound gives no clip";
    EXPECT_EQ(outcomes[1]->errors.size(), 1u);
    EXPECT_TRUE(outcomes[2]->results.empty());
    EXPECT_EQ(outcomes[2]->errors, std::vector<std::string>{"HTTP/1.1 404"});
    EXPECT_EQ(outcomes[3]->results, std::vector<std::string>{"first line\nsecond line"});
    EXPECT_TRUE(outcomes[3]->errors.empty());
    EXPECT_TRUE(outcomes[4]->results.empty());
    EXPECT_EQ(outcomes[4]->errors, std::vector<std::string>{"HTTP/1.1 404"});
}

TEST_F(WebAssetTest, ADynamicSpritePresetHandsADisplayTheSharedSourceOfItsAddressWithoutLoadingIt)
{
    const std::string url = server.Url("/picture.png");
    const auto id = Engine::MakeObject<DynamicSpriteVisualID>();
    DynamicSpriteVisualPreset preset;
    preset.Set(id, url);
    const auto display =
        Engine::GameObject::Create("Picture")->AddComponent<Vesk::DynamicSprites::DynamicSpriteDisplay>();
    const auto image = Engine::GameObject::Create("Image")->AddComponent<Engine::Image>();
    DynamicSpriteVisualSwitcher switcher;
    EXPECT_TRUE(switcher.FilterTarget(Engine::Any(display)));
    EXPECT_FALSE(switcher.FilterTarget(Engine::Any(image)));
    switcher.AddElement(display, id);
    switcher.AddElement(image, id);
    switcher.ApplyPreset(preset);
    const auto shared = manager->GetWebSprite(url, false);
    EXPECT_EQ(display->CurrentSpriteAssetController(), shared);
    EXPECT_EQ(shared->State(), DynamicSpriteState::InitializedNotLoading);
}

} // namespace WebAssetTests
