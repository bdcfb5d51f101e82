#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Analytics
{

/// Registers the analytics manager and its implementation contract, the engagement tracker and the A/B context.
void RegisterAnalyticsTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Analytics
