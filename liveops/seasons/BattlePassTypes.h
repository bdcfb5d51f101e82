#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Seasonality
{

/// Registers the battle pass: templates and tracks with their translators, the module and its saved data, the
/// points multiplier module, the track-unlock reward, its claimer and requirement, and the pass data.
void RegisterBattlePassTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Seasonality
