#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::RateApp
{

/// Registers the rate prompt: its settings, services, windows, button and conditions.
void RegisterRateAppTypes(Engine::TypeRegistry& types);

} // namespace Vesk::RateApp
