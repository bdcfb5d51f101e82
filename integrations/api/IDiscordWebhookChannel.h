#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "platform/tasks/Task.h"

namespace Vesk::Integrations::Webhooks
{

/// What lower modules call of the chat webhook channel: posting one message with text attachments. The endpoint
/// address is the channel's configuration, never the caller's.
class IDiscordWebhookChannel
{
public:
    /// A link of an embed.
    struct Link
    {
        std::string m_Url;
    };
    /// The author line of an embed.
    struct EmbedAuthor
    {
        std::string m_Name;
        std::string m_Url;
        std::string m_IconUrl;
    };
    /// One name-value field of an embed.
    struct Field
    {
        std::string m_Name;
        std::string m_Value;
        bool m_Inline = false;
    };
    /// The footer of an embed.
    struct Footer
    {
        std::string m_Text;
        std::string m_IconUrl;
    };
    /// A rich block of a message.
    struct Embed
    {
        EmbedAuthor m_EmbedAuthor;
        std::string m_Title;
        std::string m_Url;
        std::string m_Description;
        std::string m_Color;
        Link m_Image;
        Link m_Thumbnail;
        std::vector<Field> m_Fields;
        Footer m_Footer;
    };
    /// One message.
    struct Message
    {
        std::string m_UserName;
        std::string m_AvatarUrl;
        std::string m_Content;
        /// The message flags as decimal text.
        std::string _flags;
        std::vector<Embed> m_Embed;

        /// Posts without notifying the channel's members.
        void SetSilent() { _flags = "4096"; }
    };
    /// The kind of an attachment's text.
    enum class ContentType
    {
        txt = 0,
        xml = 1,
    };
    /// One text attachment.
    struct TextFile
    {
        TextFile(std::string filename, std::string data, ContentType content)
            : m_Filename(std::move(filename)), m_Data(std::move(data)), m_Content(content)
        {
        }
        std::string m_Filename;
        std::string m_Data;
        ContentType m_Content = ContentType::txt;

        /// "text/plain" or "text/xml".
        std::string GetContentTypeMIME() const
        {
            switch (m_Content)
            {
            case ContentType::txt:
                return "text/plain";
            case ContentType::xml:
                return "text/xml";
            }
            throw Engine::ArgumentOutOfRangeException("_Content");
        }
    };
    /// How a request ended.
    enum class RequestOutcome
    {
        InProgress = 0,
        Success = 1,
        ConnectionError = 2,
        ProtocolError = 3,
        DataProcessingError = 4,
    };
    /// The outcome of a send, filled when the request ends.
    class WebRequestResult
    {
    public:
        RequestOutcome Result = RequestOutcome::InProgress;
        std::string Response;
    };

    virtual ~IDiscordWebhookChannel() = default;

    /// Posts the message with the attachments; fills `result`, when given, once the request has ended.
    virtual Engine::Task<> Send(Message message, std::vector<TextFile> textFiles,
                                std::shared_ptr<WebRequestResult> result) = 0;
};

} // namespace Vesk::Integrations::Webhooks
