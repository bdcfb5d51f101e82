/*
 * Makes the logging manager known to the engine's type registry under a fixed string name, with
 * its base type and a factory.
 */
#include "utils/diagnostics/DiagnosticsTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "utils/diagnostics/ConsoleLoggingManager.h"

namespace Vesk::Debugging::Diagnostics
{

void RegisterDiagnosticsTypes(Engine::TypeRegistry& types)
{
    types.Register<ConsoleLoggingManager>("Vesk.Debugging.Diagnostics.ConsoleLoggingManager")
        .Base<Engine::MonoBehaviour>()
        .Factory();
}

} // namespace Vesk::Debugging::Diagnostics
