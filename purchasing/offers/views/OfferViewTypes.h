#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::UniversalOffers::View
{

/// Registers the offer views.
void RegisterOfferViewTypes(Engine::TypeRegistry& types);

} // namespace Vesk::UniversalOffers::View
