#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the settings window, its switches and the change-name window.
void RegisterSettingsTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
