#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Analytics
{

/// Registers the advert-revenue and offer-use trackers.
void RegisterAdTrackingTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Analytics
