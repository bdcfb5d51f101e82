#pragma once

namespace Engine
{
class TypeRegistry;
}

namespace Vesk::UniversalOffers
{

/// Registers the universal offers: the offer manager, handler and provider bases, the offer and sale-trigger
/// translators, the caches, variants and roll tables.
void RegisterOfferTypes(Engine::TypeRegistry& types);

} // namespace Vesk::UniversalOffers
