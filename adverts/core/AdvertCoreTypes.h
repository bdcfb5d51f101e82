#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Adverts
{

/// Registers the advert service, its sources, the mock source and the no-adverts condition.
void RegisterAdvertCoreTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Adverts
