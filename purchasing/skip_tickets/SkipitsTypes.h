#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Skipits
{

/// Registers the skip-ticket service, its configuration, bubble, condition and views.
void RegisterSkipitsTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Skipits
