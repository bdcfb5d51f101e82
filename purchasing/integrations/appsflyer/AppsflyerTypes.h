#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Purchasing::AppsflyerPurchaseTracking
{

/// Registers the AppsFlyer purchase connector.
void RegisterAppsflyerTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Purchasing::AppsflyerPurchaseTracking
