#pragma once

// Run-time type information filled by explicit registration: C++ has no reflection, so each module
// describes its types (names, bases, flags, attributes, factories, members) from one start-up function.
// This header is the reading side; registration functions include platform/reflection/TypeBuilder.h.

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "platform/object/Object.h"
#include "platform/object/TypeName.h"

namespace Engine
{

/// A separately built unit of code, as scans see it.
struct ModuleInfo
{
    /// Short name the registry and its users key the module by ("platform", "core", "Cogfront").
    std::string Name;
    /// Display name that reference tests and name-prefix filters compare; Name when left empty.
    std::string FullName;
    /// True for a module generated at run time (scans skip those).
    bool IsDynamic = false;
    /// Full names of the modules this one references, as text.
    std::vector<std::string> ReferencedModules;

    /// True when one referenced name equals `fullName` exactly.
    bool References(std::string_view fullName) const;
};

/// Whether a type or member is visible outside its module.
enum class MemberAccess
{
    Public,
    NonPublic,
};

/// The shape of a registered type.
enum class TypeKind
{
    Class,
    Interface,
    ValueType,
};

/// Turns a pointer to a derived object into a pointer to one of its direct bases.
using PointerCast = void* (*)(void*);

/// One direct base of a type.
struct BaseLink
{
    /// The base type.
    std::type_index Type;
    /// True for an implemented interface, false for the base class.
    bool IsInterface = false;
    /// Adjusts a pointer to the derived object into a pointer to this base.
    PointerCast Cast = nullptr;
    /// Set for the base added on its own (Object for Object-derived types); an explicit base replaces it.
    bool Implicit = false;
};

/// One attribute value, stored type-erased; `Value` points at an object of exactly `Type`.
struct AttributeEntry
{
    /// The attribute's exact type.
    std::type_index Type;
    /// The attribute object.
    std::shared_ptr<const void> Value;
};

/// One way to construct a type: the decayed parameter types and a creator taking them in a list.
struct ConstructorInfo
{
    /// Parameter types, in order; arguments must hold exactly these types.
    std::vector<std::type_index> Parameters;
    /// Makes the object; the result points at the concrete type.
    std::function<std::shared_ptr<void>(const std::vector<std::any>& arguments)> Create;
};

/// What a member is.
enum class MemberKind
{
    Field,
    Property,
    Method,
};

/// A described field, property or parameterless method of a type. Instance members take a pointer to an
/// object of `DeclaringType` (see TypeRegistry::Upcast); static members take nullptr.
struct MemberInfo
{
    /// The member's name as data and logs know it ("_whenLoadedPromise").
    std::string Name;
    /// Field, property or method.
    MemberKind Kind = MemberKind::Field;
    /// True for a static member.
    bool IsStatic = false;
    /// True unless registered as non-public.
    bool IsPublic = true;
    /// The type that declares the member.
    std::type_index DeclaringType = typeid(void);
    /// The value type of a field or property, the result type of a method.
    std::type_index ValueType = typeid(void);
    /// Attributes declared on the member, in registration order.
    std::vector<AttributeEntry> Attributes;
    /// Reads the value (fields, readable properties); empty otherwise.
    std::function<std::any(void* target)> Get;
    /// Writes a value of exactly ValueType (InvalidCastException otherwise); empty when read-only.
    std::function<void(void* target, const std::any& value)> Set;
    /// Sets a field, or a property through its setter, to its type's default (null, 0); empty otherwise.
    std::function<void(void* target)> ResetToDefault;
    /// Calls a method; the result is empty for void, the value when copyable, else a shared_ptr to it.
    std::function<std::any(void* target)> Invoke;
};

/// Everything the registry knows about one type.
struct TypeInfo
{
    /// A record for `type` with everything else unset.
    explicit TypeInfo(std::type_index type) : Type(type) {}

    /// The C++ type.
    std::type_index Type;
    /// Namespace-qualified dotted name, the key data uses ("Vesk.Core.AGame").
    std::string FullName;
    /// Demangled C++ name ("Vesk::Core::AGame").
    std::string CppName;
    /// Simple name: the last dotted segment of FullName before any '[' ("AGame", "AService`1").
    std::string Name;
    /// Name of the registering module.
    std::string Module;
    /// Class, interface or value type.
    TypeKind Kind = TypeKind::Class;
    /// True for abstract classes and for interfaces.
    bool IsAbstract = false;
    /// True when visible outside its module (exported).
    bool IsExported = true;
    /// True for an open generic definition (registered through a tag type such as OpenGeneric<X>).
    bool IsGenericDefinition = false;
    /// Type parameter names of an open generic definition ("T1", "T2").
    std::vector<std::string> GenericParameterNames;
    /// The open definition a constructed generic type was made from, when registered.
    std::optional<std::type_index> GenericDefinition;
    /// Generic arguments of a constructed generic type, in order.
    std::vector<std::type_index> GenericArguments;
    /// The element type of an array type.
    std::optional<std::type_index> ElementType;
    /// Rank of an array type; 0 for non-arrays.
    int ArrayRank = 0;
    /// Direct bases: the base class (at most one is reported by BaseType) and implemented interfaces.
    std::vector<BaseLink> Bases;
    /// Attributes declared on the type itself, in registration order.
    std::vector<AttributeEntry> Attributes;
    /// Names the type had in older data.
    std::vector<std::string> FormerNames;
    /// Ways to construct it; the one without parameters is the plain factory.
    std::vector<ConstructorInfo> Constructors;
    /// Declared members (not those of bases), in registration order.
    std::vector<MemberInfo> Members;

    /// True for interfaces.
    bool IsInterface() const { return Kind == TypeKind::Interface; }
    /// True for classes (neither interface nor value type).
    bool IsClass() const { return Kind == TypeKind::Class; }
    /// True for value types.
    bool IsValueType() const { return Kind == TypeKind::ValueType; }
    /// True for array types.
    bool IsArray() const { return ElementType.has_value(); }
    /// True for open and constructed generic types.
    bool IsGeneric() const { return IsGenericDefinition || !GenericArguments.empty(); }
    /// The base class: the first non-interface base; none for interfaces, value types and roots.
    std::optional<std::type_index> BaseType() const;
    /// True when the type can be made without arguments.
    bool HasDefaultConstructor() const { return FindConstructor({}) != nullptr; }
    /// The constructor taking exactly these decayed parameter types, or null.
    const ConstructorInfo* FindConstructor(const std::vector<std::type_index>& parameters) const;
    /// The declared member of that name, or null.
    const MemberInfo* FindMember(std::string_view name) const;
};

/// Tag that stands for an open generic definition, which C++ cannot name as a type:
/// `Register<OpenGeneric<AService>>("Vesk.Core.AService`1").GenericParameters({"T"})`.
template <template <class...> class Generic> struct OpenGeneric
{
};

/// Fluent registration of one type (platform/reflection/TypeBuilder.h).
template <class T> class TypeBuilder;

/// The process's type database. Fill it during start-up (one registration function per module), then read it;
/// reads do not modify it, so concurrent readers are safe once registration is over.
class TypeRegistry
{
public:
    /// An empty registry (tests make their own; start-up fills Global()).
    TypeRegistry() = default;
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    /// The registry start-up fills and the framework reads.
    static TypeRegistry& Global();

    /// Adds a module in load order and makes it the one Register adds to. Throws on a duplicate name.
    void AddModule(ModuleInfo module);
    /// Makes an already added module the one Register adds to.
    void UseModule(std::string_view moduleName);
    /// Modules in load order.
    const std::vector<ModuleInfo>& Modules() const { return _modules; }
    /// A module by name or full name, or null.
    const ModuleInfo* FindModule(std::string_view name) const;
    /// The module that registered a type, or null.
    const ModuleInfo* ModuleOf(const TypeInfo& type) const;
    /// True when `module` is `target` or references target's full name exactly.
    static bool CanSee(const ModuleInfo& module, const ModuleInfo& target);

    /// Registers T under its dotted full name in the current module (defined in TypeBuilder.h).
    template <class T> TypeBuilder<T> Register(std::string fullName);
    /// Registers T under its C++ name written with dots.
    template <class T> TypeBuilder<T> Register();

    /// Every type, modules in load order and each module's types in registration order.
    std::vector<const TypeInfo*> Types() const;
    /// The types of one module in registration order (exported ones only when asked).
    std::vector<const TypeInfo*> TypesOf(std::string_view moduleName, bool exportedOnly = false) const;

    /// By full dotted name, C++ name, former name, or simple name when unique; null when unknown or ambiguous.
    const TypeInfo* Find(std::string_view name) const;
    /// By C++ type; null when not registered.
    const TypeInfo* Find(std::type_index type) const;
    /// By C++ type; null when not registered.
    template <class T> const TypeInfo* Find() const { return Find(std::type_index(typeid(T))); }
    /// Find with a reason: false, `type` null and `error` naming the type when it is unknown or ambiguous.
    bool TryResolve(std::string_view name, const TypeInfo*& type, std::string& error) const;
    /// Find, or KeyNotFoundException with the TryResolve message.
    const TypeInfo& Resolve(std::string_view name) const;

    /// True when a `source` can be used where a `target` is expected (through bases and interfaces; also equal).
    bool IsAssignableFrom(std::type_index target, std::type_index source) const;
    /// IsAssignableFrom on C++ types.
    template <class Target, class Source> bool IsAssignableFrom() const
    {
        return IsAssignableFrom(typeid(Target), typeid(Source));
    }
    /// True when `type` derives from class `baseClass` through base classes, strictly (never itself, never interfaces).
    bool IsSubclassOf(std::type_index type, std::type_index baseClass) const;
    /// IsSubclassOf on C++ types.
    template <class Type, class BaseClass> bool IsSubclassOf() const
    {
        return IsSubclassOf(typeid(Type), typeid(BaseClass));
    }
    /// All types other than `type` assignable to it (subclasses and implementations), in Types() order.
    std::vector<const TypeInfo*> DerivedTypes(std::type_index type) const;
    /// The root object type (Engine::Object), the base class of every Object-derived type.
    static std::type_index RootObjectType() { return typeid(Object); }

    /// Converts a pointer to an object of exactly `from` into a pointer to its `to` part; null without a path.
    void* Upcast(void* object, std::type_index from, std::type_index to) const;

    /// Makes an instance with the constructor matching `arguments`; points at the concrete type.
    /// NotSupportedException when no constructor matches; a constructor's exception passes through.
    std::shared_ptr<void> CreateInstance(const TypeInfo& type, const std::vector<std::any>& arguments = {}) const;
    /// CreateInstance viewed as I; InvalidCastException when the type is not an I.
    template <class I> Ptr<I> Create(const TypeInfo& type, const std::vector<std::any>& arguments = {}) const;
    /// Resolves `name` and creates it as an I without arguments; false with `error` when unknown, not an I,
    /// or without parameterless constructor. A constructor's exception passes through.
    template <class I> bool TryCreate(std::string_view name, Ptr<I>& result, std::string& error) const;

    /// Attributes of kind A (or registered kinds derived from A) on the type; with `inherit`, then the base classes'.
    template <class A> std::vector<const A*> GetAttributes(const TypeInfo& type, bool inherit) const;
    /// The first of GetAttributes, or null.
    template <class A> const A* GetAttribute(const TypeInfo& type, bool inherit = false) const;
    /// Attributes of kind A (or derived) on a member.
    template <class A> std::vector<const A*> GetAttributes(const MemberInfo& member) const;
    /// True when the type itself declares an attribute of exactly `attributeType`.
    static bool DefinesAttributeExactly(const TypeInfo& type, std::type_index attributeType);
    /// Types carrying an attribute of kind A (own, or inherited too), in Types() order.
    template <class A> std::vector<const TypeInfo*> TypesWithAttribute(bool inherit) const;

    /// Problems of the registered data: unregistered bases, interface flags that disagree.
    std::vector<std::string> Validate() const;
    /// Drops every module and type.
    void Clear();

    /// Low-level: attributes in `attributes` assignable to `kind`, each pointing at its `kind` part.
    std::vector<const void*> FindAttributes(const std::vector<AttributeEntry>& attributes, std::type_index kind) const;
    /// Low-level: FindAttributes on the type, then up its base classes when `inherit`.
    std::vector<const void*> FindTypeAttributes(const TypeInfo& type, std::type_index kind, bool inherit) const;

private:
    template <class T> friend class TypeBuilder;

    TypeInfo& AddType(std::type_index type, std::string fullName, std::string cppName);
    void AddFormerName(TypeInfo& type, std::string formerName);
    static std::string DottedName(const std::string& cppName);
    static std::string SimpleNameOf(const std::string& fullName);
    const TypeInfo* Lookup(std::string_view name, std::string* error) const;

    std::vector<ModuleInfo> _modules;
    std::vector<std::vector<TypeInfo*>> _moduleTypes; // parallel to _modules
    std::optional<std::size_t> _currentModule;
    std::vector<std::unique_ptr<TypeInfo>> _types;
    std::unordered_map<std::type_index, TypeInfo*> _byType;
    std::unordered_map<std::string, TypeInfo*> _byFullName;
    std::unordered_map<std::string, TypeInfo*> _byCppName;
    std::unordered_map<std::string, std::vector<TypeInfo*>> _byFormerName;
    std::unordered_map<std::string, std::vector<TypeInfo*>> _bySimpleName;
};

// ---- TypeRegistry templates ----

template <class I> Ptr<I> TypeRegistry::Create(const TypeInfo& type, const std::vector<std::any>& arguments) const
{
    std::shared_ptr<void> instance = CreateInstance(type, arguments);
    void* view = Upcast(instance.get(), type.Type, typeid(I));
    if (view == nullptr)
        throw InvalidCastException("Type '" + type.FullName + "' is not a '" + TypeName<I>() + "'.");
    return Ptr<I>(std::move(instance), static_cast<I*>(view));
}

template <class I> bool TypeRegistry::TryCreate(std::string_view name, Ptr<I>& result, std::string& error) const
{
    result = nullptr;
    const TypeInfo* type = nullptr;
    if (!TryResolve(name, type, error))
        return false;
    if (!IsAssignableFrom(typeid(I), type->Type))
    {
        error = "Type '" + type->FullName + "' is not a '" + TypeName<I>() + "'.";
        return false;
    }
    if (!type->HasDefaultConstructor())
    {
        error = "Type '" + type->FullName + "' has no parameterless constructor.";
        return false;
    }
    result = Create<I>(*type);
    error.clear();
    return true;
}

template <class A> std::vector<const A*> TypeRegistry::GetAttributes(const TypeInfo& type, bool inherit) const
{
    std::vector<const A*> result;
    for (const void* attribute : FindTypeAttributes(type, typeid(A), inherit))
        result.push_back(static_cast<const A*>(attribute));
    return result;
}

template <class A> const A* TypeRegistry::GetAttribute(const TypeInfo& type, bool inherit) const
{
    std::vector<const void*> found = FindTypeAttributes(type, typeid(A), inherit);
    return found.empty() ? nullptr : static_cast<const A*>(found.front());
}

template <class A> std::vector<const A*> TypeRegistry::GetAttributes(const MemberInfo& member) const
{
    std::vector<const A*> result;
    for (const void* attribute : FindAttributes(member.Attributes, typeid(A)))
        result.push_back(static_cast<const A*>(attribute));
    return result;
}

template <class A> std::vector<const TypeInfo*> TypeRegistry::TypesWithAttribute(bool inherit) const
{
    std::vector<const TypeInfo*> result;
    for (const TypeInfo* type : Types())
        if (!FindTypeAttributes(*type, typeid(A), inherit).empty())
            result.push_back(type);
    return result;
}

} // namespace Engine
