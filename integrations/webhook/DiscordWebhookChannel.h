#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/definitions/ADefinitionsProvider.h"
#include "data/definitions/AUniqueDefinition.h"
#include "integrations/api/IDiscordWebhookChannel.h"

namespace Vesk::Integrations::Webhooks
{

/// A chat webhook channel: posts a message with text attachments as a multipart form. Its endpoint address is a
/// credential (whoever has it can post): it comes from configuration outside the repository and is never logged.
class DiscordWebhookChannel : public Data::AUniqueDefinition, public IDiscordWebhookChannel
{
public:
    /// Sets the endpoint address from configuration.
    void SetWebHook(std::string address) { m_WebHook = std::move(address); }
    /// Whether an endpoint address is configured.
    bool HasWebHook() const { return !m_WebHook.empty(); }

    /// Posts the message; logs a failure (never with the address) and fills `result` when given.
    Engine::Task<> Send(Message message, std::vector<TextFile> textFiles,
                        std::shared_ptr<WebRequestResult> result) override;
    /// Starts Send without a result holder and lets it run on.
    void SendAndForget(Message message, std::vector<TextFile> textFiles);

    /// The message's JSON text: members without a value left out, compact or indented.
    static std::string MessageJson(const Message& message, bool indented);
    /// The message flags as a number (0 when empty or not a number).
    static int Flags(const Message& message);
    /// Writes the message flags as decimal text.
    static void SetFlags(Message& message, int flags);

    /// Reads "_WebHook" from a configuration file that sets it.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    /// `text` with the endpoint address masked.
    std::string Redacted(std::string text) const;

    std::string m_WebHook;
};

/// The authored list of webhook channels.
class DiscordWebhookChannelProvider
    : public Data::ADefinitionsProvider<DiscordWebhookChannel, DiscordWebhookChannelProvider>
{
};

} // namespace Vesk::Integrations::Webhooks
