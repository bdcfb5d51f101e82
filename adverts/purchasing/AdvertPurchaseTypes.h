#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Adverts::Purchasing
{

/// Registers the advert parts that reach the purchasing service and arms the offer-wall network's purchase reports.
void RegisterAdvertPurchaseTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Adverts::Purchasing
