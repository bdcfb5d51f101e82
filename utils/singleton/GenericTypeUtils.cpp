/*
 * Does the parts of the implementation lookup that need no template: one function gathers the
 * candidate types, and the other reports when their count isn't one.
 */
#include "utils/singleton/GenericTypeUtils.h"

#include "core/logging/Debug.h"
#include "core/reflection/ReflectionHelper.h"

namespace Vesk::Utils
{

std::vector<const Engine::TypeInfo*> GenericTypeUtils::FindImplementations(const Engine::TypeInfo* bundleType,
                                                                           const Engine::TypeRegistry& registry)
{
    // The engine's module prefix and the runtime library's root namespace joined into a single entry.
    const std::vector<std::string> excludedAssemblies{"Engine, std"};
    return Core::Utils::ReflectionHelper::GetAssignableSubtypes(bundleType, false, &excludedAssemblies, registry);
}

// Expects a count other than 1, as the caller returns earlier on a single match; so here non-zero
// means two or more.
void GenericTypeUtils::LogNotSingle(const std::string& bundleName, size_t count)
{
    if (count == 0)
        VDEBUG_LOG_ERROR("No implementation of " + bundleName + " found!");
    else
        VDEBUG_LOG_ERROR("There are multiple implementations of " + bundleName + ", this is not allowed!");
}

} // namespace Vesk::Utils
