/*
 * Enters the reload marks in the type registry under their full dotted names. Both concrete marks
 * name DomainReloadHelperAttribute as their base, which lets a search for that base kind find
 * either of them, and a new mark needs the same link to be found that way.
 */
#include "core/external/domainreloadhelper/DomainReloadHelperTypes.h"

#include "core/external/domainreloadhelper/ClearOnReloadAttribute.h"
#include "core/external/domainreloadhelper/DomainReloadHelperAttribute.h"
#include "core/external/domainreloadhelper/ExecuteOnReloadAttribute.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Core::External::DomainReloadHelper
{

void RegisterDomainReloadHelperTypes(Engine::TypeRegistry& registry)
{
    registry.Register<DomainReloadHelperAttribute>("Vesk.Core.External.DomainReloadHelper.DomainReloadHelperAttribute");
    registry.Register<ClearOnReloadAttribute>("Vesk.Core.External.DomainReloadHelper.ClearOnReloadAttribute")
        .Base<DomainReloadHelperAttribute>();
    registry.Register<ExecuteOnReloadAttribute>("Vesk.Core.External.DomainReloadHelper.ExecuteOnReloadAttribute")
        .Base<DomainReloadHelperAttribute>();
}

} // namespace Vesk::Core::External::DomainReloadHelper
