#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Offers
{

/// Registers the older offer model: offer records and instances, generators and the offer manager.
void RegisterLegacyOfferTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Offers
