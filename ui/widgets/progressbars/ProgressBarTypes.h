#pragma once

namespace Engine
{
class TypeRegistry;
}

namespace Vesk::CustomUI
{

/// Registers the progress bars, their displays, delta views, fills, colour controllers and decorators.
void RegisterProgressBarTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::CustomUI
