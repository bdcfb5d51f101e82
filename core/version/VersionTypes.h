#pragma once

#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Core::Versions
{

/// Registers `IVersion`, `Version` and the `GameVersion` asset (with its factory) under their framework names.
void RegisterVersionTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::Core::Versions
