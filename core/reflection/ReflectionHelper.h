#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/reflection/BindingFlags.h"
#include "core/reflection/MemberSelection.h"
#include "core/reflection/ReflectionExceptions.h"
#include "platform/object/Object.h"
#include "platform/object/TypeName.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/sequence/Generator.h"
#include "platform/sequence/Seq.h"

namespace Vesk::Core::Utils
{

/// Scans the modules of the type registry (the program's loaded code) for types and methods. Nothing is cached:
/// every call and every walk of a returned sequence scans afresh. The registry must outlive the walks.
class ReflectionHelper
{
public:
    /// A lazy sequence of types; every walk is a new scan.
    using TypeSequence = Engine::Seq<const Engine::TypeInfo*>;

    /// Every exported type of every user module (`CustomTypes()`).
    class CustomTypeEnumerable : public TypeSequence
    {
    public:
        /// A scan of `registry`.
        explicit CustomTypeEnumerable(const Engine::TypeRegistry& registry);
    };

    /// Every exported type of the user modules that can see the target's module (`CustomTypes(target)`).
    /// With T = void the target is given at run time (`Type()`), else it is T.
    template <class T = void> class AssignableTypeEnumerable : public TypeSequence
    {
    public:
        /// A scan for the run-time target `type` (null fails the walk with a null-reference error).
        AssignableTypeEnumerable(const Engine::TypeInfo* type, const Engine::TypeRegistry& registry)
        requires std::is_void_v<T>
            : TypeSequence(MakeScan(type ? std::optional<std::type_index>(type->Type) : std::nullopt, registry)),
              _type(type)
        {
        }
        /// A scan for the target T.
        explicit AssignableTypeEnumerable(const Engine::TypeRegistry& registry)
        requires(!std::is_void_v<T>)
            : TypeSequence(MakeScan(std::type_index(typeid(T)), registry)), _type(registry.Find(typeid(T)))
        {
        }
        /// The target type (null when T is not registered or none was given).
        const Engine::TypeInfo* Type() const { return _type; }

    private:
        const Engine::TypeInfo* _type;
    };

    /// The attribute of kind T declared on each type of the modules that can see T (`AttributesOfType<T>`).
    template <class T> class AttributesEnumerable : public Engine::Seq<const T*>
    {
    public:
        /// A scan of `registry`; non-exported types are visited when `includeNonPublic`.
        AttributesEnumerable(bool includeNonPublic, const Engine::TypeRegistry& registry)
            : Engine::Seq<const T*>(Engine::Seq<const T*>::FromGenerator([includeNonPublic, registry = &registry] {
                  return ScanTypeAttributes<T>(registry, includeNonPublic);
              })),
              _includeNonPublic(includeNonPublic)
        {
        }
        /// Whether non-exported types are visited.
        bool IncludeNonPublic() const { return _includeNonPublic; }

    private:
        bool _includeNonPublic;
    };

    /// The types that carry an attribute of kind T (`TypesWithAttribute<T>`).
    template <class T> class TypesWithAttributeEnumerable : public TypeSequence
    {
    public:
        /// A scan of `registry`.
        TypesWithAttributeEnumerable(bool inherit, bool includeNonPublic, const Engine::TypeRegistry& registry)
            : TypeSequence(TypeSequence::FromGenerator([inherit, includeNonPublic, registry = &registry] {
                  return ScanTypesWithAttribute<T>(registry, inherit, includeNonPublic);
              })),
              _inherit(inherit), _includeNonPublic(includeNonPublic)
        {
        }
        /// Whether inherited attributes count and every user module is visited.
        bool Inherit() const { return _inherit; }
        /// Whether non-exported types are visited.
        bool IncludeNonPublic() const { return _includeNonPublic; }

    private:
        bool _inherit;
        bool _includeNonPublic;
    };

    /// The methods that carry an attribute of kind T (`MethodsWithAttribute<T>`).
    template <class T> class MethodsWithAttributeEnumerable : public Engine::Seq<const Engine::MemberInfo*>
    {
    public:
        /// A scan of `registry` listing each type's methods with `bindingFlags`.
        MethodsWithAttributeEnumerable(Utils::BindingFlags bindingFlags, bool inherit, bool includeNonPublic,
                                       const Engine::TypeRegistry& registry)
            : Engine::Seq<const Engine::MemberInfo*>(Engine::Seq<const Engine::MemberInfo*>::FromGenerator(
                  [bindingFlags, inherit, includeNonPublic, registry = &registry] {
                      return ScanMethodsWithAttribute<T>(registry, bindingFlags, inherit, includeNonPublic);
                  })),
              _inherit(inherit), _includeNonPublic(includeNonPublic), _bindingFlags(bindingFlags)
        {
        }
        /// Whether every user module is visited.
        bool Inherit() const { return _inherit; }
        /// Whether non-exported types are visited.
        bool IncludeNonPublic() const { return _includeNonPublic; }
        /// The flags each type's methods are listed with.
        Utils::BindingFlags BindingFlags() const { return _bindingFlags; }

    private:
        bool _inherit;
        bool _includeNonPublic;
        Utils::BindingFlags _bindingFlags;
    };

    /// True when the module's lower-cased full name starts with one of the non-user prefixes (engine, runtime and
    /// package modules).
    static bool IsNonUserAssembly(const Engine::ModuleInfo& assembly);
    /// True for a module that is neither generated at run time nor a non-user module.
    static bool IsUserModule(const Engine::ModuleInfo& module)
    {
        return !module.IsDynamic && !IsNonUserAssembly(module);
    }

    /// Every exported type of every user module, lazily.
    static CustomTypeEnumerable CustomTypes(const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global());
    /// Every exported type of the user modules that are targetType's module or reference it, lazily; no
    /// assignability test is made.
    static AssignableTypeEnumerable<>
    CustomTypes(const Engine::TypeInfo* targetType,
                const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global());
    /// CustomTypes(T).
    template <class T>
    static AssignableTypeEnumerable<T>
    CustomTypes(const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global())
    {
        return AssignableTypeEnumerable<T>(registry);
    }

    /// All of CustomTypes(type), in walk order.
    static std::vector<const Engine::TypeInfo*>
    GetAssignableTypes(const Engine::TypeInfo* type,
                       const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global());
    /// GetAssignableTypes(T).
    template <class T>
    static std::vector<const Engine::TypeInfo*>
    GetAssignableTypes(const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global())
    {
        return CustomTypes<T>(registry).ToVector();
    }

    /// Every concrete, non-generic type assignable to targetType in the modules that can see it, in load order.
    /// Modules whose full name starts with one of `excludedAssemblies` (case-sensitive; null or empty excludes
    /// nothing) are skipped. Every error is logged, never raised.
    static std::vector<const Engine::TypeInfo*>
    GetAssignableSubtypes(const Engine::TypeInfo* targetType, bool onlyExportedTypes,
                          const std::vector<std::string>* excludedAssemblies = nullptr,
                          const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global());

    /// The concrete classes strictly derived from T in T's own module, public or not.
    template <class T>
    static std::vector<const Engine::TypeInfo*>
    GetDerivedTypes(const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global())
    {
        return DerivedTypesOf(RequireType(registry, typeid(T), Engine::TypeName<T>()), registry);
    }

    /// One new instance of each type GetDerivedTypes<T> finds, made with `constructorArgs`, in the same order.
    /// A missing constructor or a constructor's error passes to the caller.
    template <class T>
    static std::vector<Engine::Ptr<T>>
    GetDerivedClassesOfType(const std::vector<std::any>& constructorArgs = {},
                            const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global())
    {
        std::vector<Engine::Ptr<T>> instances;
        for (const Engine::TypeInfo* type : GetDerivedTypes<T>(registry))
            instances.push_back(registry.Create<T>(*type, constructorArgs));
        return instances;
    }

    /// The attribute of kind T declared on each type (not inherited) of the user modules that can see T.
    template <class T>
    static AttributesEnumerable<T>
    AttributesOfType(bool includeNonPublic, const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global())
    {
        return AttributesEnumerable<T>(includeNonPublic, registry);
    }

    /// The types carrying an attribute of kind T (inherited ones too, and in every user module, when `inherit`).
    template <class T>
    static TypesWithAttributeEnumerable<T>
    TypesWithAttribute(bool inherit, bool includeNonPublic,
                       const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global())
    {
        return TypesWithAttributeEnumerable<T>(inherit, includeNonPublic, registry);
    }

    /// The methods, listed with `bindingFlags`, carrying an attribute of kind T.
    template <class T>
    static MethodsWithAttributeEnumerable<T>
    MethodsWithAttribute(Utils::BindingFlags bindingFlags, bool inherit, bool includeNonPublic,
                         const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global())
    {
        return MethodsWithAttributeEnumerable<T>(bindingFlags, inherit, includeNonPublic, registry);
    }

    /// The nearest class on the first type's base-class chain that every type is assignable to; null for a null
    /// or empty list, a null element, or no such registered class.
    static const Engine::TypeInfo*
    GetCommonBaseType(const std::vector<const Engine::TypeInfo*>* types,
                      const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global());
    /// GetCommonBaseType of a list.
    static const Engine::TypeInfo*
    GetCommonBaseType(const std::vector<const Engine::TypeInfo*>& types,
                      const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global())
    {
        return GetCommonBaseType(&types, registry);
    }
    /// The most derived type when all types lie on one line of descent; null for a null or empty list, a null
    /// element, or two types that are not on one line.
    static const Engine::TypeInfo*
    GetMostSpecificType(const std::vector<const Engine::TypeInfo*>* types,
                        const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global());
    /// GetMostSpecificType of a list.
    static const Engine::TypeInfo*
    GetMostSpecificType(const std::vector<const Engine::TypeInfo*>& types,
                        const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global())
    {
        return GetMostSpecificType(&types, registry);
    }

    /// The single attribute of kind A declared on `type` or, with `inherit`, on the nearest base class declaring
    /// one; null when none. AmbiguousMatchException when that level declares more than one.
    template <class A>
    static const A* GetSingleAttribute(const Engine::TypeInfo& type, bool inherit,
                                       const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global())
    {
        for (const Engine::TypeInfo* level = &type; level != nullptr;)
        {
            std::vector<const A*> found = registry.GetAttributes<A>(*level, false);
            if (found.size() > 1)
                ThrowAmbiguous(Engine::TypeName<A>());
            if (found.size() == 1)
                return found.front();
            if (!inherit)
                return nullptr;
            std::optional<std::type_index> base = level->BaseType();
            level = base ? registry.Find(*base) : nullptr;
        }
        return nullptr;
    }

    /// The single attribute of kind A on a member, or null; AmbiguousMatchException when there are several.
    template <class A>
    static const A* GetSingleAttribute(const Engine::MemberInfo& member,
                                       const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global())
    {
        std::vector<const A*> found = registry.GetAttributes<A>(member);
        if (found.size() > 1)
            ThrowAmbiguous(Engine::TypeName<A>());
        return found.empty() ? nullptr : found.front();
    }

private:
    static TypeSequence::Factory MakeScan(std::optional<std::type_index> target, const Engine::TypeRegistry& registry);
    static const Engine::TypeInfo& RequireType(const Engine::TypeRegistry& registry, std::type_index type,
                                               const std::string& typeName);
    static std::vector<const Engine::TypeInfo*> DerivedTypesOf(const Engine::TypeInfo& type,
                                                               const Engine::TypeRegistry& registry);
    [[noreturn]] static void ThrowAmbiguous(const std::string& attributeName);
    /// True when the text form of one of `array` equals `item` exactly.
    static bool Contains(const std::vector<std::string>& array, std::string_view item);
    /// Step 1 of the attribute scans: the attribute's module, or null after logging the failure.
    static const Engine::ModuleInfo* PrepareAttributeScan(const Engine::TypeRegistry& registry,
                                                          std::type_index attributeType, const std::string& typeName);
    /// The user modules an attribute scan visits, in load order.
    static std::vector<const Engine::ModuleInfo*>
    AttributeScanModules(const Engine::TypeRegistry& registry, const Engine::ModuleInfo& attributeModule, bool inherit);

    template <class A>
    static Engine::Generator<const A*> ScanTypeAttributes(const Engine::TypeRegistry* registry, bool includeNonPublic)
    {
        const Engine::ModuleInfo* attributeModule = PrepareAttributeScan(*registry, typeid(A), Engine::TypeName<A>());
        if (attributeModule == nullptr)
            co_return;
        for (const Engine::ModuleInfo* module : AttributeScanModules(*registry, *attributeModule, false))
            for (const Engine::TypeInfo* type : registry->TypesOf(module->Name, !includeNonPublic))
                if (const A* attribute = GetSingleAttribute<A>(*type, false, *registry))
                    co_yield attribute;
    }

    template <class A>
    static Engine::Generator<const Engine::TypeInfo*> ScanTypesWithAttribute(const Engine::TypeRegistry* registry,
                                                                             bool inherit, bool includeNonPublic)
    {
        const Engine::ModuleInfo* attributeModule = PrepareAttributeScan(*registry, typeid(A), Engine::TypeName<A>());
        if (attributeModule == nullptr)
            co_return;
        for (const Engine::ModuleInfo* module : AttributeScanModules(*registry, *attributeModule, inherit))
            for (const Engine::TypeInfo* type : registry->TypesOf(module->Name, !includeNonPublic))
                if (GetSingleAttribute<A>(*type, inherit, *registry) != nullptr)
                    co_yield type;
    }

    template <class A>
    static Engine::Generator<const Engine::MemberInfo*> ScanMethodsWithAttribute(const Engine::TypeRegistry* registry,
                                                                                 Utils::BindingFlags bindingFlags,
                                                                                 bool inherit, bool includeNonPublic)
    {
        const Engine::ModuleInfo* attributeModule = PrepareAttributeScan(*registry, typeid(A), Engine::TypeName<A>());
        if (attributeModule == nullptr)
            co_return;
        for (const Engine::ModuleInfo* module : AttributeScanModules(*registry, *attributeModule, inherit))
            for (const Engine::TypeInfo* type : registry->TypesOf(module->Name, !includeNonPublic))
                for (const Engine::MemberInfo* method : MemberSelection::Methods(*type, bindingFlags, *registry))
                    if (GetSingleAttribute<A>(*method, *registry) != nullptr)
                        co_yield method;
    }
};

} // namespace Vesk::Core::Utils
