#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::External::FPS_Stats
{

/// Registers the frame rate counter and its display.
void RegisterFPSStatsTypes(Engine::TypeRegistry& types);

} // namespace Vesk::External::FPS_Stats
