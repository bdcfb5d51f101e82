#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the tiered card bundles (with the bundle that cannot generate), their records and their preset.
void RegisterCardBundlesTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
