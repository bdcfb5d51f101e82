#pragma once

namespace Engine
{
class TypeRegistry;
}

namespace Cogfront
{

/// Registers the game's offers: the purchase records, the offer model and service, the purchase handlers and the
/// periodic offers.
void RegisterOffersTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
