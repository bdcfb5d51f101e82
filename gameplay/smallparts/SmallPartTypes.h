#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the currency and manual requirements, the shop-section condition, the star displays, the level price
/// and the test-crash control.
void RegisterSmallPartTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
