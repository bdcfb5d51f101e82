#pragma once

#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Data
{

/// Registers the abstract `AUniqueDefinition` under its framework name. Needs the core's definition types.
void RegisterUniqueDefinitionTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::Data
