#include "core/reflection/ReflectionHelper.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <exception>

#include "core/logging/Debug.h"

namespace Vesk::Core::Utils
{

namespace
{

// Lower-case name prefixes of the module families that are not the game's own, in this order: the engine, the
// standard library's root namespace, the runtime's core library, the runtime's own modules, the runtime
// vendor, the mobile-platform vendor's SDK, the analytics and messaging SDK, the editor-extension package, the
// tween library and the offer-wall advertising SDK. None may match "Vesk." or the game's "Cogfront".
constexpr std::array<std::string_view, 10> kNonUserPrefixes = {
    "engine",       "std.",       "libstdc++",  "libgcc.",  "gnu",
    "platformsdk.", "messaging.", "editorext.", "tweenlib", "offerwall",
};

std::string ToLowerAscii(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char character) { return static_cast<char>(std::tolower(character)); });
    return lower;
}

// Where our own scans raise a preparation error; the platform's exceptions carry no source of their own.
constexpr std::string_view kErrorSource = "Vesk.Core";

Engine::Generator<const Engine::TypeInfo*> ScanCustomTypes(const Engine::TypeRegistry* registry)
{
    const std::vector<Engine::ModuleInfo> modules = registry->Modules();
    for (const Engine::ModuleInfo& module : modules)
    {
        if (!ReflectionHelper::IsUserModule(module))
            continue;
        for (const Engine::TypeInfo* type : registry->TypesOf(module.Name, true))
            co_yield type;
    }
}

Engine::Generator<const Engine::TypeInfo*> ScanVisibleTypes(const Engine::TypeRegistry* registry,
                                                            std::optional<std::type_index> target)
{
    if (!target)
        throw Engine::NullReferenceException();
    const Engine::TypeInfo* targetType = registry->Find(*target);
    const Engine::ModuleInfo* targetModule = targetType ? registry->ModuleOf(*targetType) : nullptr;
    if (targetModule == nullptr)
        throw Engine::KeyNotFoundException("Type '" + Engine::TypeName(*target) + "' is not registered.");
    const std::string targetName = targetModule->FullName;
    const std::vector<Engine::ModuleInfo> modules = registry->Modules();
    for (const Engine::ModuleInfo& module : modules)
    {
        if (!ReflectionHelper::IsUserModule(module))
            continue;
        if (module.Name != targetModule->Name && !module.References(targetName))
            continue;
        for (const Engine::TypeInfo* type : registry->TypesOf(module.Name, true))
            co_yield type;
    }
}

// The first type of a non-empty list narrowed by `step(candidate, type)` with each type in turn; null for a null
// or empty list, a null element, or a step that answers null.
template <class Step> const Engine::TypeInfo* FoldTypes(const std::vector<const Engine::TypeInfo*>* types, Step step)
{
    if (types == nullptr || types->empty())
        return nullptr;
    const Engine::TypeInfo* candidate = types->front();
    for (const Engine::TypeInfo* type : *types)
    {
        if (type == nullptr || candidate == nullptr)
            return nullptr;
        candidate = step(candidate, type);
    }
    return candidate;
}

} // namespace

bool ReflectionHelper::IsNonUserAssembly(const Engine::ModuleInfo& assembly)
{
    const std::string name = ToLowerAscii(assembly.FullName.empty() ? assembly.Name : assembly.FullName);
    return std::any_of(kNonUserPrefixes.begin(), kNonUserPrefixes.end(),
                       [&](std::string_view prefix) { return name.starts_with(prefix); });
}

ReflectionHelper::CustomTypeEnumerable::CustomTypeEnumerable(const Engine::TypeRegistry& registry)
    : TypeSequence(TypeSequence::FromGenerator([registry = &registry] { return ScanCustomTypes(registry); }))
{
}

ReflectionHelper::TypeSequence::Factory ReflectionHelper::MakeScan(std::optional<std::type_index> target,
                                                                   const Engine::TypeRegistry& registry)
{
    return [target, registry = &registry]() -> TypeSequence::Cursor {
        auto scan = std::make_shared<Engine::Generator<const Engine::TypeInfo*>>(ScanVisibleTypes(registry, target));
        return [scan] { return scan->Next(); };
    };
}

ReflectionHelper::CustomTypeEnumerable ReflectionHelper::CustomTypes(const Engine::TypeRegistry& registry)
{
    return CustomTypeEnumerable(registry);
}

ReflectionHelper::AssignableTypeEnumerable<> ReflectionHelper::CustomTypes(const Engine::TypeInfo* targetType,
                                                                           const Engine::TypeRegistry& registry)
{
    return AssignableTypeEnumerable<>(targetType, registry);
}

std::vector<const Engine::TypeInfo*> ReflectionHelper::GetAssignableTypes(const Engine::TypeInfo* type,
                                                                          const Engine::TypeRegistry& registry)
{
    return CustomTypes(type, registry).ToVector();
}

bool ReflectionHelper::Contains(const std::vector<std::string>& array, std::string_view item)
{
    return std::find(array.begin(), array.end(), item) != array.end();
}

std::vector<const Engine::TypeInfo*>
ReflectionHelper::GetAssignableSubtypes(const Engine::TypeInfo* targetType, bool onlyExportedTypes,
                                        const std::vector<std::string>* excludedAssemblies,
                                        const Engine::TypeRegistry& registry)
{
    std::vector<const Engine::TypeInfo*> result;
    std::vector<Engine::ModuleInfo> modules;
    const Engine::ModuleInfo* targetModule = nullptr;
    std::string targetName;
    try
    {
        if (targetType == nullptr)
            throw Engine::NullReferenceException();
        targetModule = registry.ModuleOf(*targetType);
        if (targetModule == nullptr)
            throw Engine::KeyNotFoundException("The module of type '" + targetType->FullName + "' is not registered.");
        targetName = targetModule->FullName;
        modules = registry.Modules();
    }
    catch (const std::exception& error)
    {
        VDEBUG_LOG_EXCEPTION(error);
        modules.clear();
    }

    const bool excludes = excludedAssemblies != nullptr && !excludedAssemblies->empty();
    for (const Engine::ModuleInfo& module : modules)
    {
        if (module.IsDynamic)
            continue;
        if (excludes && std::any_of(excludedAssemblies->begin(), excludedAssemblies->end(),
                                    [&](const std::string& prefix) { return module.FullName.starts_with(prefix); }))
            continue;
        if (module.Name != targetModule->Name && !Contains(module.ReferencedModules, targetName))
            continue;
        try
        {
            for (const Engine::TypeInfo* type : registry.TypesOf(module.Name, onlyExportedTypes))
            {
                if (type->IsAbstract || type->IsGeneric())
                    continue;
                if (registry.IsAssignableFrom(targetType->Type, type->Type))
                    result.push_back(type);
            }
        }
        catch (const ReflectionTypeLoadException& error)
        {
            VDEBUG_LOG_EXCEPTION(error);
            for (const std::exception_ptr& loaderError : error.LoaderExceptions())
                VDEBUG_LOG_EXCEPTION(loaderError);
        }
        catch (const std::exception& error)
        {
            VDEBUG_LOG_EXCEPTION(error);
        }
    }
    return result;
}

const Engine::TypeInfo& ReflectionHelper::RequireType(const Engine::TypeRegistry& registry, std::type_index type,
                                                      const std::string& typeName)
{
    const Engine::TypeInfo* info = registry.Find(type);
    if (info == nullptr)
        throw Engine::KeyNotFoundException("Type '" + typeName + "' is not registered.");
    return *info;
}

std::vector<const Engine::TypeInfo*> ReflectionHelper::DerivedTypesOf(const Engine::TypeInfo& type,
                                                                      const Engine::TypeRegistry& registry)
{
    std::vector<const Engine::TypeInfo*> derived;
    for (const Engine::TypeInfo* candidate : registry.TypesOf(type.Module, false))
        if (candidate->IsClass() && !candidate->IsAbstract && registry.IsSubclassOf(candidate->Type, type.Type))
            derived.push_back(candidate);
    return derived;
}

void ReflectionHelper::ThrowAmbiguous(const std::string& attributeName)
{
    throw AmbiguousMatchException("Multiple custom attributes of the same type '" + attributeName + "' found.");
}

const Engine::ModuleInfo* ReflectionHelper::PrepareAttributeScan(const Engine::TypeRegistry& registry,
                                                                 std::type_index attributeType,
                                                                 const std::string& typeName)
{
    try
    {
        const Engine::TypeInfo& attribute = RequireType(registry, attributeType, typeName);
        const Engine::ModuleInfo* module = registry.ModuleOf(attribute);
        if (module == nullptr)
            throw Engine::KeyNotFoundException("The module of type '" + attribute.FullName + "' is not registered.");
        return module;
    }
    catch (const Engine::Exception& error)
    {
        VDEBUG_LOG_ERROR_FORMAT("ERROR Source:{0}, Msg:{1}, HelpLink: {2}", kErrorSource, error.Message(), "");
    }
    return nullptr;
}

std::vector<const Engine::ModuleInfo*> ReflectionHelper::AttributeScanModules(const Engine::TypeRegistry& registry,
                                                                              const Engine::ModuleInfo& attributeModule,
                                                                              bool inherit)
{
    std::vector<const Engine::ModuleInfo*> taken;
    for (const Engine::ModuleInfo& module : registry.Modules())
    {
        if (!IsUserModule(module))
            continue;
        if (inherit || module.Name == attributeModule.Name ||
            Contains(module.ReferencedModules, attributeModule.FullName))
            taken.push_back(&module);
    }
    return taken;
}

const Engine::TypeInfo* ReflectionHelper::GetCommonBaseType(const std::vector<const Engine::TypeInfo*>* types,
                                                            const Engine::TypeRegistry& registry)
{
    return FoldTypes(types, [&registry](const Engine::TypeInfo* candidate, const Engine::TypeInfo* type) {
        while (candidate != nullptr && !registry.IsAssignableFrom(candidate->Type, type->Type))
        {
            std::optional<std::type_index> base = candidate->BaseType();
            candidate = base ? registry.Find(*base) : nullptr;
        }
        return candidate;
    });
}

const Engine::TypeInfo* ReflectionHelper::GetMostSpecificType(const std::vector<const Engine::TypeInfo*>* types,
                                                              const Engine::TypeRegistry& registry)
{
    return FoldTypes(types, [&registry](const Engine::TypeInfo* candidate, const Engine::TypeInfo* type) {
        if (registry.IsAssignableFrom(candidate->Type, type->Type))
            return type;
        return registry.IsAssignableFrom(type->Type, candidate->Type) ? candidate : nullptr;
    });
}

} // namespace Vesk::Core::Utils
