#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::SpecialOffers
{

/// Registers the special offers: definitions, running packs, the saved record and the manager base.
void RegisterSpecialOfferTypes(Engine::TypeRegistry& types);

} // namespace Vesk::SpecialOffers
