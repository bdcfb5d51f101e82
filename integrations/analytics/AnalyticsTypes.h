#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Analytics
{

/// Registers the engagement tracker and the A/B test context.
void RegisterAnalyticsTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Analytics
