#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Utils::WordGenerating
{

/// Registers the word generator and its generation sets.
void RegisterWordGeneratorTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Utils::WordGenerating
