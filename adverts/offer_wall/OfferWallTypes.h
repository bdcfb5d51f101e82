#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Adverts::OfferWallUtils
{

/// Registers the offer-wall service and its buttons.
void RegisterOfferWallTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Adverts::OfferWallUtils
