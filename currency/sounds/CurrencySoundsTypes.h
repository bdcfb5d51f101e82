#pragma once

namespace Engine
{
class TypeRegistry;
}

namespace Vesk::Sounds
{

/// Registers the currency controller's change sound.
void RegisterCurrencySoundsTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Sounds
