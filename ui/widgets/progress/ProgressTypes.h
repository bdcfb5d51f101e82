#pragma once

namespace Engine
{
class TypeRegistry;
}

namespace Vesk::CustomUI
{

/// Registers the progress controllers, displays, transforms and sprite fills.
void RegisterProgressTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::CustomUI
