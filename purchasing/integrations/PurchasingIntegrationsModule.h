#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Vesk::Purchasing::Integrations
{

/// Registers the purchasing parts built on the integrations (the AppsFlyer purchase connector), after every module
/// below.
void RegisterPurchasingIntegrationsModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Vesk::Purchasing::Integrations
