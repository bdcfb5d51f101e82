#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::CurrencySystem::Overlay
{

/// Registers the overlay's components ("Vesk.CurrencySystem.Overlay.").
void RegisterCurrencyOverlayTypes(Engine::TypeRegistry& types);

} // namespace Vesk::CurrencySystem::Overlay
