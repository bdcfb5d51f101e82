#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Debugging::Diagnostics
{

/// Registers `ConsoleLoggingManager`.
void RegisterDiagnosticsTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Debugging::Diagnostics
