#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the support entry, the offline user id, the unlockable toggle, the restore task and the web-build glue.
void RegisterSupportTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
