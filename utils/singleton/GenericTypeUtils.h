#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "platform/object/Object.h"
#include "platform/object/TypeName.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Utils
{

/// Finds the one implementation of an interface or base class in the program's code.
class GenericTypeUtils
{
public:
    /// Creates an instance of the single concrete subtype of TBundle; false with a logged error (and nothing in
    /// `resultBundle`) when there is none or more than one. A failing constructor passes its error to the caller.
    template <class TBundle>
    static bool TryGetGenericMethodBundle(Engine::Ptr<TBundle>& resultBundle,
                                          const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global())
    {
        resultBundle = nullptr;
        const Engine::TypeInfo* bundleType = registry.Find<TBundle>();
        std::vector<const Engine::TypeInfo*> implementations = FindImplementations(bundleType, registry);
        if (implementations.size() == 1)
        {
            resultBundle = registry.Create<TBundle>(*implementations.front());
            return true;
        }
        LogNotSingle(Engine::TypeName<TBundle>(), implementations.size());
        return false;
    }

private:
    // The concrete subtypes of `bundleType` from the reflection scanner, all types, with the one excluded-module
    // entry (which, being one joined text, excludes nothing).
    static std::vector<const Engine::TypeInfo*> FindImplementations(const Engine::TypeInfo* bundleType,
                                                                    const Engine::TypeRegistry& registry);
    // Logs the error of finding no implementation or several.
    static void LogNotSingle(const std::string& bundleName, size_t count);
};

} // namespace Vesk::Utils
