#include "integrations/webhook/WebhookTypes.h"

#include "data/definitions/DefinitionProviderTypes.h"
#include "integrations/webhook/DiscordWebhookChannel.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Integrations::Webhooks
{

void RegisterWebhookTypes(Engine::TypeRegistry& types)
{
    const std::string prefix = "Vesk.Integrations.Webhooks.";
    types.Register<DiscordWebhookChannel>(prefix + "DiscordWebhookChannel").Base<Data::AUniqueDefinition>().Factory();
    Data::RegisterDefinitionsProvider<DiscordWebhookChannelProvider>(types, prefix + "DiscordWebhookChannelProvider")
        .Factory();
}

} // namespace Vesk::Integrations::Webhooks
