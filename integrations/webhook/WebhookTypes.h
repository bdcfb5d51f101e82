#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Integrations::Webhooks
{

/// Registers the webhook channel and its provider.
void RegisterWebhookTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Integrations::Webhooks
