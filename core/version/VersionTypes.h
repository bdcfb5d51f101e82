#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Core::Versions
{

/// Registers `IVersion`, `Version` and the `GameVersion` asset (with its factory) under their framework names.
void RegisterVersionTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::Core::Versions
