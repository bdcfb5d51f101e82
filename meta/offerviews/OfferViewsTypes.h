#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the offer decorator views, the offer displays and the offer controllers.
void RegisterOfferViewsTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
