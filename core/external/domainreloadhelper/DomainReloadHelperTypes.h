#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Core::External::DomainReloadHelper
{

/// Registers the play-mode reset marks under their framework names.
void RegisterDomainReloadHelperTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::Core::External::DomainReloadHelper
