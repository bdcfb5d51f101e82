#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "integrations/webhook/DiscordWebhookChannel.h"
#include "platform/json/Json.h"
#include "platform/net/HttpTransferClient.h"
#include "platform/testing/LoopbackHttpServer.h"

namespace DiscordWebhookChannelTests
{

using Vesk::Integrations::Webhooks::DiscordWebhookChannel;
using Channel = Vesk::Integrations::Webhooks::IDiscordWebhookChannel;
using Engine::Json;
using Engine::Testing::LoopbackReply;

TEST(DiscordWebhookMessageTest, MembersWithoutAValueAreLeftOut)
{
    Channel::Message plain;
    plain.m_Content = "hello";
    EXPECT_EQ(Json::parse(DiscordWebhookChannel::MessageJson(plain, false)), Json({{"content", "hello"}}));

    Channel::Message rich;
    rich.m_UserName = "Shop";
    rich.SetSilent();
    Channel::Embed embed;
    embed.m_Title = "Purchases";
    embed.m_Fields = {{"gold", "25", false}, {"gems", "5", true}};
    embed.m_Footer.m_Text = "build 7";
    rich.m_Embed = {embed};
    const Json written = Json::parse(DiscordWebhookChannel::MessageJson(rich, false));
    EXPECT_EQ(written["flags"], "4096");
    EXPECT_EQ(DiscordWebhookChannel::Flags(rich), 4096);
    const Json& writtenEmbed = written["embeds"][0];
    EXPECT_FALSE(writtenEmbed.contains("author"));
    EXPECT_FALSE(writtenEmbed.contains("image"));
    EXPECT_FALSE(writtenEmbed.contains("thumbnail"));
    EXPECT_EQ(writtenEmbed["fields"][0], Json({{"name", "gold"}, {"value", "25"}}));
    EXPECT_EQ(writtenEmbed["fields"][1]["inline"], true);
    EXPECT_EQ(writtenEmbed["footer"], Json({{"text", "build 7"}}));
    EXPECT_NE(DiscordWebhookChannel::MessageJson(rich, true).find("\n  "), std::string::npos);
}

/// A channel posting through the real HTTP client to a loopback server, its address holding a secret.
class DiscordWebhookChannelTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        Engine::Net::HttpClient::SetCurrent(client);
        channel = Engine::MakeObject<DiscordWebhookChannel>();
        channel->SetWebHook(server.Url(SECRET_PATH));
    }
    void TearDown() override
    {
        Engine::Net::HttpClient::SetCurrent(nullptr);
        GameFixture::TearDown();
    }
    /// Sends and steps frames (waiting, bounded, for the client's answer) until the post has ended.
    std::shared_ptr<Channel::WebRequestResult> Post(Channel::Message message, std::vector<Channel::TextFile> files)
    {
        auto result = std::make_shared<Channel::WebRequestResult>();
        Engine::Task<> send = channel->Send(std::move(message), std::move(files), result);
        for (int i = 0; i < 20 && !send.IsCompleted(); ++i)
        {
            client->WaitForAnswer(std::chrono::seconds(5));
            Step();
        }
        EXPECT_TRUE(send.IsCompletedSuccessfully());
        return result;
    }
    bool SecretLogged()
    {
        for (const std::string& message : log().Messages())
            if (message.find("secret-token") != std::string::npos)
                return true;
        return false;
    }

    static constexpr const char* SECRET_PATH = "/api/webhooks/1/secret-token";
    // The server outlives the client, so that no kept-alive connection holds its end.
    Engine::Testing::LoopbackHttpServer server;
    std::shared_ptr<Engine::Net::HttpTransferClient> client = std::make_shared<Engine::Net::HttpTransferClient>();
    Engine::Ptr<DiscordWebhookChannel> channel;
};

TEST_F(DiscordWebhookChannelTest, AMessagePostsAsAFormWithThePayloadFirstAndOnlyNamedFiles)
{
    server.Script(SECRET_PATH, LoopbackReply{204, ""});
    Channel::Message message;
    message.m_Content = "Logs";
    const auto result = Post(message, {Channel::TextFile("", "lost", Channel::ContentType::txt),
                                       Channel::TextFile("IAPLogs.txt", "bought 40 gold", Channel::ContentType::txt)});
    EXPECT_EQ(result->Result, Channel::RequestOutcome::Success);
    EXPECT_TRUE(
        log().Contains("[DiscordWebhookChannel].Send() - textFile at index 0 has null or empty field '_Filename'"));
    ASSERT_EQ(server.Received().size(), 1u);
    const auto parts = server.Received()[0].parts;
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].name, "payload_json");
    EXPECT_EQ(parts[0].contentType, "application/json");
    EXPECT_EQ(Json::parse(parts[0].data), Json({{"content", "Logs"}}));
    EXPECT_EQ(parts[1].name, "IAPLogs.txt");
    EXPECT_EQ(parts[1].fileName, "IAPLogs.txt");
    EXPECT_EQ(parts[1].contentType, "text/plain");
    EXPECT_EQ(parts[1].data, "bought 40 gold");
    EXPECT_FALSE(SecretLogged());
}

TEST_F(DiscordWebhookChannelTest, FailuresAreLoggedWithTheMessageButNeverWithTheAddress)
{
    server.Script(SECRET_PATH, LoopbackReply{400, "bad payload"});
    Channel::Message message;
    message.m_Content = "Logs";
    auto result = Post(message, {});
    EXPECT_EQ(result->Result, Channel::RequestOutcome::ProtocolError);
    EXPECT_EQ(result->Response, "bad payload");
    EXPECT_TRUE(log().ContainsFragment("[DiscordWebhookChannel] HTTP Error: HTTP/1.1 400 Response: bad payload Json: "
                                       "vvvvv\n{\n  \"content\": \"Logs\"\n}"));

    // A port nobody listens on, then an address that is no web address.
    channel->SetWebHook("http://127.0.0.1:1/api/webhooks/1/secret-token");
    result = Post(message, {});
    EXPECT_EQ(result->Result, Channel::RequestOutcome::ConnectionError);
    EXPECT_TRUE(log().ContainsFragment("[DiscordWebhookChannel] Error: "));
    channel->SetWebHook("ftp://127.0.0.1:" + std::to_string(server.Port()) + "/secret-token");
    result = Post(message, {});
    EXPECT_EQ(result->Result, Channel::RequestOutcome::ConnectionError);
    EXPECT_TRUE(log().ContainsFragment("No http or https webhook address is configured"));
    EXPECT_EQ(server.Received().size(), 1u);
    EXPECT_FALSE(SecretLogged());
}

} // namespace DiscordWebhookChannelTests
