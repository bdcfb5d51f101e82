#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::ExternalLinks
{

/// Registers the links, their button and their provider.
void RegisterLinksTypes(Engine::TypeRegistry& types);

} // namespace Vesk::ExternalLinks
