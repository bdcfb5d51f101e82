#pragma once

namespace Engine
{

class TypeRegistry;

/// Registers `Engine.Locale`, `Engine.StringTable` and `Engine.LocalizeStringEvent` in the registry's current module.
void RegisterLocalizationTypes(TypeRegistry& registry);

} // namespace Engine
