#include "integrations/webhook/DiscordWebhookChannel.h"

#include <charconv>
#include <exception>
#include <utility>

#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/net/HttpAwait.h"
#include "platform/object/TypeName.h"

namespace Vesk::Integrations::Webhooks
{

namespace
{

using Channel = IDiscordWebhookChannel;

void WebhookPut(Engine::Json& json, const char* key, const std::string& text)
{
    if (!text.empty())
        json[key] = text;
}

Engine::Json WebhookEmbedJson(const Channel::Embed& embed)
{
    Engine::Json json = Engine::Json::object();
    const Channel::EmbedAuthor& author = embed.m_EmbedAuthor;
    if (!author.m_Name.empty() || !author.m_Url.empty() || !author.m_IconUrl.empty())
    {
        Engine::Json& written = json["author"] = Engine::Json::object();
        WebhookPut(written, "name", author.m_Name);
        WebhookPut(written, "url", author.m_Url);
        WebhookPut(written, "icon_url", author.m_IconUrl);
    }
    WebhookPut(json, "title", embed.m_Title);
    WebhookPut(json, "url", embed.m_Url);
    WebhookPut(json, "description", embed.m_Description);
    WebhookPut(json, "color", embed.m_Color);
    if (!embed.m_Image.m_Url.empty())
        json["image"] = Engine::Json{{"url", embed.m_Image.m_Url}};
    if (!embed.m_Thumbnail.m_Url.empty())
        json["thumbnail"] = Engine::Json{{"url", embed.m_Thumbnail.m_Url}};
    if (!embed.m_Fields.empty())
    {
        Engine::Json& fields = json["fields"] = Engine::Json::array();
        for (const Channel::Field& field : embed.m_Fields)
        {
            Engine::Json written = Engine::Json::object();
            WebhookPut(written, "name", field.m_Name);
            WebhookPut(written, "value", field.m_Value);
            if (field.m_Inline)
                written["inline"] = true;
            fields.push_back(std::move(written));
        }
    }
    if (!embed.m_Footer.m_Text.empty() || !embed.m_Footer.m_IconUrl.empty())
    {
        Engine::Json& footer = json["footer"] = Engine::Json::object();
        WebhookPut(footer, "text", embed.m_Footer.m_Text);
        WebhookPut(footer, "icon_url", embed.m_Footer.m_IconUrl);
    }
    return json;
}

Channel::RequestOutcome WebhookOutcomeOf(Engine::Net::HttpResultKind kind)
{
    switch (kind)
    {
    case Engine::Net::HttpResultKind::Success:
        return Channel::RequestOutcome::Success;
    case Engine::Net::HttpResultKind::ProtocolError:
        return Channel::RequestOutcome::ProtocolError;
    case Engine::Net::HttpResultKind::DataProcessingError:
        return Channel::RequestOutcome::DataProcessingError;
    case Engine::Net::HttpResultKind::ConnectionError:
        break;
    }
    return Channel::RequestOutcome::ConnectionError;
}

bool WebhookIsWebAddress(const std::string& address)
{
    return (address.starts_with("https://") || address.starts_with("http://")) &&
           address.find_first_of(" \r\n") == std::string::npos;
}

} // namespace

std::string DiscordWebhookChannel::MessageJson(const Message& message, bool indented)
{
    Engine::Json json = Engine::Json::object();
    WebhookPut(json, "username", message.m_UserName);
    WebhookPut(json, "avatar_url", message.m_AvatarUrl);
    WebhookPut(json, "content", message.m_Content);
    WebhookPut(json, "flags", message._flags);
    if (!message.m_Embed.empty())
    {
        Engine::Json& embeds = json["embeds"] = Engine::Json::array();
        for (const Embed& embed : message.m_Embed)
            embeds.push_back(WebhookEmbedJson(embed));
    }
    return indented ? json.dump(2) : json.dump();
}

int DiscordWebhookChannel::Flags(const Message& message)
{
    int flags = 0;
    const std::string& text = message._flags;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), flags);
    return error == std::errc() && end == text.data() + text.size() ? flags : 0;
}

void DiscordWebhookChannel::SetFlags(Message& message, int flags) { message._flags = std::to_string(flags); }

std::string DiscordWebhookChannel::Redacted(std::string text) const
{
    if (m_WebHook.empty())
        return text;
    for (size_t at = text.find(m_WebHook); at != std::string::npos; at = text.find(m_WebHook, at))
        text.replace(at, m_WebHook.size(), "<webhook>");
    return text;
}

Engine::Task<> DiscordWebhookChannel::Send(Message message, std::vector<TextFile> textFiles,
                                           std::shared_ptr<WebRequestResult> result)
{
    // Kept alive while the post runs, also when the caller lets go of the channel.
    const Engine::Ptr<Engine::Object> self = shared_from_this();
    const std::string header = "[" + Engine::TypeName(typeid(*this)) + "]";
    if (!WebhookIsWebAddress(m_WebHook))
    {
        VDEBUG_LOG_ERROR(header + " No http or https webhook address is configured; nothing is sent.");
        if (result != nullptr)
            result->Result = RequestOutcome::ConnectionError;
        co_return;
    }
    Engine::Net::HttpRequest request;
    request.method = Engine::Net::HttpMethod::Post;
    request.url = m_WebHook;
    request.form.push_back({"payload_json", "", "application/json", MessageJson(message, false)});
    for (size_t index = 0; index < textFiles.size(); ++index)
    {
        const TextFile& file = textFiles[index];
        const std::string at = header + ".Send() - textFile at index " + std::to_string(index);
        if (file.m_Filename.empty())
        {
            VDEBUG_LOG_ERROR(at + " has null or empty field '_Filename'");
            continue;
        }
        if (file.m_Data.empty())
        {
            VDEBUG_LOG_WARNING(at + " has null or empty field '_Data'");
            continue;
        }
        try
        {
            request.form.push_back({file.m_Filename, file.m_Filename, file.GetContentTypeMIME(), file.m_Data});
        }
        catch (const std::exception& failure)
        {
            VDEBUG_LOG_ERROR(at + " has an unknown content type: " + failure.what());
        }
    }
    Engine::Task<Engine::Net::HttpResponse> answer = Engine::Net::SendAsync(std::move(request));
    const Engine::Net::HttpResponse response = co_await answer;
    if (result != nullptr)
    {
        result->Result = WebhookOutcomeOf(response.result);
        result->Response = response.body;
    }
    if (response.result == Engine::Net::HttpResultKind::Success)
        co_return;
    const char* kind = response.result == Engine::Net::HttpResultKind::ProtocolError ? " HTTP Error: " : " Error: ";
    VDEBUG_LOG_ERROR(header + kind + Redacted(response.error) + " Response: " + response.body + " Json: vvvvv\n" +
                     MessageJson(message, true));
}

void DiscordWebhookChannel::SendAndForget(Message message, std::vector<TextFile> textFiles)
{
    Send(std::move(message), std::move(textFiles), nullptr).Forget();
}

void DiscordWebhookChannel::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AUniqueDefinition::ReadFields(fields, context);
    context.Read(fields, "_WebHook", m_WebHook);
}

} // namespace Vesk::Integrations::Webhooks
