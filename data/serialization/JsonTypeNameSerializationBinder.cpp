/*
 * Binds types to the short names declared on them by attributes, falling back to the default
 * binder for the rest. Construction scans the registry's modules and fills three maps: type to
 * written name, name to type, and former name to type. Writing consults the first; reading tries
 * the second, then the third. A shared mutex lets lookups run together while registrations are
 * exclusive. The maps hold plain pointers, so the registered type infos must outlive the binder.
 */
#include "data/serialization/JsonTypeNameSerializationBinder.h"

#include <mutex>

#include "core/logging/Debug.h"
#include "core/reflection/ReflectionHelper.h"
#include "data/serialization/FormerJsonTypeNameAttribute.h"
#include "data/serialization/JsonSerializationException.h"
#include "data/serialization/JsonTypeNameAttribute.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Serialization
{
namespace
{
// The module the attributes belong to when the registry does not list them.
constexpr const char* ATTRIBUTE_MODULE = "Vesk.Data";
} // namespace

JsonTypeNameSerializationBinder::JsonTypeNameSerializationBinder(const Engine::TypeRegistry& types)
    : DefaultSerializationBinder(types)
{
    Scan(types);
}

// Only user modules that can see the attributes declare names: the attributes' own module and those referencing it.
// In each, the exported types in registration order; a later declaration of a name replaces an earlier one.
void JsonTypeNameSerializationBinder::Scan(const Engine::TypeRegistry& types)
{
    std::string attributeModule = ATTRIBUTE_MODULE;
    if (const Engine::TypeInfo* attribute = types.Find<JsonTypeNameAttribute>())
        if (const Engine::ModuleInfo* module = types.ModuleOf(*attribute))
            attributeModule = module->FullName;

    for (const Engine::ModuleInfo& module : types.Modules())
    {
        if (module.IsDynamic || Core::Utils::ReflectionHelper::IsNonUserAssembly(module))
            continue;
        if (module.FullName != attributeModule && !module.References(attributeModule))
            continue;
        // Each module has its own try block, so a failure ends only that module's scan: names it
        // registered before the failure stay, and the next modules are still read.
        try
        {
            for (const Engine::TypeInfo* type : types.TypesOf(module.Name, true))
            {
                if (const auto* name = types.GetAttribute<JsonTypeNameAttribute>(*type, false))
                    RegisterType(*type, name->TypeName());
                // Former names go into a map used only for reading, so old text still resolves
                // while new text carries the current name.
                for (const auto* former : types.GetAttributes<FormerJsonTypeNameAttribute>(*type, false))
                    RegisterFormerName(*type, former->TypeName());
            }
        }
        catch (const std::exception& exception)
        {
            VDEBUG_LOG_ERROR("ERROR Source:" + module.FullName + ", Msg:" + exception.what() + ", HelpLink: ");
            VDEBUG_LOG_ERROR(Engine::DescribeException(exception));
        }
    }
}

void JsonTypeNameSerializationBinder::BindToName(std::type_index serializedType,
                                                 std::optional<std::string>& assemblyName,
                                                 std::optional<std::string>& typeName) const
{
    {
        // The inner block releases the lock before the default binder is called.
        std::shared_lock lock(_mutex);
        if (auto found = _typeToName.find(serializedType); found != _typeToName.end())
        {
            // A declared name stands alone, so any module name the caller passed in is cleared.
            assemblyName.reset();
            typeName = found->second;
            return;
        }
    }
    DefaultSerializationBinder::BindToName(serializedType, assemblyName, typeName);
}

const Engine::TypeInfo& JsonTypeNameSerializationBinder::BindToType(const std::optional<std::string>& assemblyName,
                                                                    const std::string& typeName) const
{
    // A declared name wins whatever module the text gives; the module matters only to the default
    // binder.
    if (const Engine::TypeInfo* type = BindToType(typeName))
        return *type;
    try
    {
        return DefaultSerializationBinder::BindToType(assemblyName, typeName);
    }
    catch (const std::exception& exception)
    {
        // Callers thus get one exception type for an unresolved name, with the original failure
        // kept as its cause.
        throw JsonSerializationBinderException(exception.what(), std::current_exception());
    }
}

const Engine::TypeInfo* JsonTypeNameSerializationBinder::BindToType(const std::string& typeName) const
{
    std::shared_lock lock(_mutex);
    if (auto found = _nameToType.find(typeName); found != _nameToType.end())
        return found->second;
    // Current names come first: if one type was formerly "Item" and another is now "Item", the
    // text "Item" gives the latter. An unknown name gives null, not an exception.
    if (auto found = _formerNameToType.find(typeName); found != _formerNameToType.end())
        return found->second;
    return nullptr;
}

// Adds a name for reading only; what the type is written as does not change. A name already bound
// is rebound to this type.
void JsonTypeNameSerializationBinder::BindNameToTypeOnly(const std::string& name, const Engine::TypeInfo& type)
{
    std::unique_lock lock(_mutex);
    _nameToType[name] = &type;
}

void JsonTypeNameSerializationBinder::RegisterType(const Engine::TypeInfo& type, const std::string& name)
{
    std::unique_lock lock(_mutex);
    // Registering a type again, first as "A" and then as "B", makes it written as "B", while "A"
    // still reads back to it.
    _typeToName[type.Type] = name;
    _nameToType[name] = &type;
}

void JsonTypeNameSerializationBinder::RegisterFormerName(const Engine::TypeInfo& type, const std::string& name)
{
    std::unique_lock lock(_mutex);
    _formerNameToType[name] = &type;
}

} // namespace Vesk::Serialization
