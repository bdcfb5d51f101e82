#pragma once

namespace Engine
{
class TypeRegistry;
}

namespace Vesk::CustomUI
{

/// Registers the radial and flexible-grid layouts, the rotator, the auto-scroller and the gradient images.
void RegisterLayoutTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::CustomUI
