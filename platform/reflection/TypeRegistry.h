#pragma once

// Run-time type information filled by explicit registration: C++ has no reflection, so each module
// describes its types (names, bases, flags, attributes, factories, members) from one start-up function.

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

class TypeRegistry;

/// Fluent registration of one type T; every call checks at compile time what it can.
template <class T> class TypeBuilder
{
public:
    /// Made by TypeRegistry::Register; fills `info` in place.
    TypeBuilder(TypeRegistry& registry, TypeInfo& info) : _registry(registry), _info(info) {}

    /// Declares the direct base class B.
    template <class B> TypeBuilder& Base();
    /// Declares a directly implemented interface I (for an interface T: an extended interface).
    template <class I> TypeBuilder& Interface();
    /// Marks T itself as an interface (abstract, no base class).
    TypeBuilder& AsInterface();
    /// Marks T as a value type (struct with value semantics; no base class).
    TypeBuilder& AsValueType();
    /// Marks T abstract (set on its own for C++ abstract classes).
    TypeBuilder& Abstract();
    /// Marks T as not exported from its module.
    TypeBuilder& NonPublic();
    /// Attaches an attribute value to T.
    template <class A> TypeBuilder& Attribute(A attribute);
    /// Records a name T had in older data; it resolves to T.
    TypeBuilder& FormerName(std::string formerName);
    /// Registers T's parameterless constructor as its factory.
    TypeBuilder& Factory();
    /// Registers a custom parameterless factory.
    TypeBuilder& Factory(std::function<Ptr<T>()> make);
    /// Registers the constructor of T taking Args (arguments must hold the decayed types exactly).
    template <class... Args> TypeBuilder& Constructor();
    /// Records the generic arguments of a constructed generic type.
    template <class... Args> TypeBuilder& GenericArguments();
    /// Ties a constructed generic type to its registered open definition tag D.
    template <class D> TypeBuilder& GenericDefinitionType();
    /// Marks T (an OpenGeneric tag) as an open generic definition with these parameter names.
    TypeBuilder& GenericParameters(std::vector<std::string> parameterNames);
    /// Marks T as an array of E.
    template <class E> TypeBuilder& ArrayOf(int rank = 1);

    /// Describes an instance data member.
    template <class V> TypeBuilder& Field(std::string name, V T::* member, MemberAccess access = MemberAccess::Public);
    /// Describes a static variable owned by T.
    template <class V>
    TypeBuilder& StaticField(std::string name, V* variable, MemberAccess access = MemberAccess::Public);
    /// Describes an instance property from a getter (callable on const T&) and an optional setter (T&, value).
    template <class G, class S = std::nullptr_t>
    TypeBuilder& Property(std::string name, G getter, S setter = nullptr, MemberAccess access = MemberAccess::Public);
    /// Describes a static property from a getter () and an optional setter (value).
    template <class G, class S = std::nullptr_t>
    TypeBuilder& StaticProperty(std::string name, G getter, S setter = nullptr,
                                MemberAccess access = MemberAccess::Public);
    /// Describes a parameterless method: instance when callable on T&, static when callable with nothing.
    template <class F> TypeBuilder& Method(std::string name, F function, MemberAccess access = MemberAccess::Public);
    /// Attaches an attribute to the member described last.
    template <class A> TypeBuilder& MemberAttribute(A attribute);

    /// The record being filled.
    const TypeInfo& Info() const { return _info; }

private:
    template <class V> static std::any ToAny(V&& value);
    MemberInfo& AddMember(std::string name, MemberKind kind, bool isStatic, MemberAccess access,
                          std::type_index valueType);
    void DropImplicitBases();

    TypeRegistry& _registry;
    TypeInfo& _info;
};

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

    /// Registers T under its dotted full name in the current module.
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

template <class T> TypeBuilder<T> TypeRegistry::Register(std::string fullName)
{
    static_assert(!std::is_reference_v<T> && !std::is_const_v<T>, "register the plain type");
    TypeInfo& info = AddType(typeid(T), std::move(fullName), FullTypeName(typeid(T)));
    if constexpr (std::is_class_v<T>)
        info.IsAbstract = std::is_abstract_v<T>;
    if constexpr (std::is_base_of_v<Object, T> && !std::is_same_v<Object, T>)
        info.Bases.push_back(BaseLink{typeid(Object), false,
                                      [](void* p) -> void* { return static_cast<Object*>(static_cast<T*>(p)); }, true});
    return TypeBuilder<T>(*this, info);
}

template <class T> TypeBuilder<T> TypeRegistry::Register() { return Register<T>(DottedName(FullTypeName(typeid(T)))); }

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

// ---- TypeBuilder templates ----

template <class T> template <class B> TypeBuilder<T>& TypeBuilder<T>::Base()
{
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>: B must be a base class of T");
    DropImplicitBases();
    _info.Bases.push_back(
        BaseLink{typeid(B), false, [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); }, false});
    return *this;
}

template <class T> template <class I> TypeBuilder<T>& TypeBuilder<T>::Interface()
{
    static_assert(std::is_base_of_v<I, T> && !std::is_same_v<I, T>, "Interface<I>: I must be a base of T");
    static_assert(!std::is_base_of_v<Object, I>, "Interface<I>: interfaces do not derive from Object");
    _info.Bases.push_back(
        BaseLink{typeid(I), true, [](void* p) -> void* { return static_cast<I*>(static_cast<T*>(p)); }, false});
    return *this;
}

template <class T> TypeBuilder<T>& TypeBuilder<T>::AsInterface()
{
    static_assert(!std::is_base_of_v<Object, T>, "AsInterface: interfaces do not derive from Object");
    _info.Kind = TypeKind::Interface;
    _info.IsAbstract = true;
    return *this;
}

template <class T> TypeBuilder<T>& TypeBuilder<T>::AsValueType()
{
    static_assert(!std::is_base_of_v<Object, T>, "AsValueType: Object-derived types are reference types");
    _info.Kind = TypeKind::ValueType;
    return *this;
}

template <class T> TypeBuilder<T>& TypeBuilder<T>::Abstract()
{
    _info.IsAbstract = true;
    return *this;
}

template <class T> TypeBuilder<T>& TypeBuilder<T>::NonPublic()
{
    _info.IsExported = false;
    return *this;
}

template <class T> template <class A> TypeBuilder<T>& TypeBuilder<T>::Attribute(A attribute)
{
    static_assert(std::is_copy_constructible_v<A> || std::is_move_constructible_v<A>);
    _info.Attributes.push_back(AttributeEntry{typeid(A), std::make_shared<const A>(std::move(attribute))});
    return *this;
}

template <class T> TypeBuilder<T>& TypeBuilder<T>::FormerName(std::string formerName)
{
    _registry.AddFormerName(_info, std::move(formerName));
    return *this;
}

template <class T> TypeBuilder<T>& TypeBuilder<T>::Factory() { return Constructor<>(); }

template <class T> TypeBuilder<T>& TypeBuilder<T>::Factory(std::function<Ptr<T>()> make)
{
    if (!make)
        throw ArgumentNullException("Value cannot be null.", "make");
    std::erase_if(_info.Constructors, [](const ConstructorInfo& c) { return c.Parameters.empty(); });
    _info.Constructors.push_back(ConstructorInfo{
        {}, [make = std::move(make)](const std::vector<std::any>&) -> std::shared_ptr<void> { return make(); }});
    return *this;
}

template <class T> template <class... Args> TypeBuilder<T>& TypeBuilder<T>::Constructor()
{
    static_assert(!std::is_abstract_v<T>, "an abstract type has no factory");
    static_assert(std::is_constructible_v<T, std::decay_t<Args>...>, "T has no such constructor");
    std::vector<std::type_index> parameters{std::type_index(typeid(std::decay_t<Args>))...};
    std::erase_if(_info.Constructors, [&](const ConstructorInfo& c) { return c.Parameters == parameters; });
    _info.Constructors.push_back(
        ConstructorInfo{std::move(parameters), [](const std::vector<std::any>& arguments) -> std::shared_ptr<void> {
                            // Parameter types were checked by the caller; indices follow the pack.
                            return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                                return std::static_pointer_cast<void>(
                                    std::make_shared<T>(*std::any_cast<std::decay_t<Args>>(&arguments[Index])...));
                            }(std::index_sequence_for<Args...>{});
                        }});
    return *this;
}

template <class T> template <class... Args> TypeBuilder<T>& TypeBuilder<T>::GenericArguments()
{
    static_assert(sizeof...(Args) > 0, "a constructed generic type has arguments");
    _info.GenericArguments = {std::type_index(typeid(Args))...};
    return *this;
}

template <class T> template <class D> TypeBuilder<T>& TypeBuilder<T>::GenericDefinitionType()
{
    _info.GenericDefinition = std::type_index(typeid(D));
    return *this;
}

template <class T> TypeBuilder<T>& TypeBuilder<T>::GenericParameters(std::vector<std::string> parameterNames)
{
    if (parameterNames.empty())
        throw ArgumentException("A generic definition needs at least one type parameter.", "parameterNames");
    _info.IsGenericDefinition = true;
    _info.IsAbstract = true; // an open definition cannot be instantiated
    _info.GenericParameterNames = std::move(parameterNames);
    return *this;
}

template <class T> template <class E> TypeBuilder<T>& TypeBuilder<T>::ArrayOf(int rank)
{
    if (rank < 1)
        throw ArgumentOutOfRangeException("An array has a rank of at least 1.", "rank");
    _info.ElementType = std::type_index(typeid(E));
    _info.ArrayRank = rank;
    return *this;
}

template <class T> template <class V> std::any TypeBuilder<T>::ToAny(V&& value)
{
    using Value = std::decay_t<V>;
    if constexpr (std::is_copy_constructible_v<Value>)
        return std::any(std::forward<V>(value));
    else
        return std::any(std::make_shared<Value>(std::forward<V>(value)));
}

template <class T>
MemberInfo& TypeBuilder<T>::AddMember(std::string name, MemberKind kind, bool isStatic, MemberAccess access,
                                      std::type_index valueType)
{
    if (_info.FindMember(name) != nullptr)
        throw InvalidOperationException("Type '" + _info.FullName + "' already has a member '" + name + "'.");
    MemberInfo& member = _info.Members.emplace_back();
    member.Name = std::move(name);
    member.Kind = kind;
    member.IsStatic = isStatic;
    member.IsPublic = access == MemberAccess::Public;
    member.DeclaringType = typeid(T);
    member.ValueType = valueType;
    return member;
}

template <class T> void TypeBuilder<T>::DropImplicitBases()
{
    std::erase_if(_info.Bases, [](const BaseLink& link) { return link.Implicit; });
}

// Assigns from an any holding exactly V; anything else is a cast error, as data must not coerce silently.
namespace Detail
{
template <class V> const V& ValueFromAny(const std::any& value, const std::string& memberName)
{
    const V* typed = std::any_cast<V>(&value);
    if (typed == nullptr)
        throw InvalidCastException("Cannot assign a value of type '" + TypeName(value.type()) + "' to member '" +
                                   memberName + "' of type '" + TypeName<V>() + "'.");
    return *typed;
}
} // namespace Detail

template <class T>
template <class V>
TypeBuilder<T>& TypeBuilder<T>::Field(std::string name, V T::* memberPointer, MemberAccess access)
{
    static_assert(!std::is_function_v<V>, "Field: use Method for member functions");
    MemberInfo& member = AddMember(std::move(name), MemberKind::Field, false, access, typeid(V));
    member.Get = [memberPointer](void* target) { return ToAny(static_cast<T*>(target)->*memberPointer); };
    if constexpr (std::is_copy_assignable_v<V> && std::is_copy_constructible_v<V>)
        member.Set = [memberPointer, memberName = member.Name](void* target, const std::any& value) {
            static_cast<T*>(target)->*memberPointer = Detail::ValueFromAny<V>(value, memberName);
        };
    if constexpr (std::is_default_constructible_v<V> && std::is_move_assignable_v<V>)
        member.ResetToDefault = [memberPointer](void* target) { static_cast<T*>(target)->*memberPointer = V{}; };
    return *this;
}

template <class T>
template <class V>
TypeBuilder<T>& TypeBuilder<T>::StaticField(std::string name, V* variable, MemberAccess access)
{
    if (variable == nullptr)
        throw ArgumentNullException("Value cannot be null.", "variable");
    MemberInfo& member = AddMember(std::move(name), MemberKind::Field, true, access, typeid(V));
    member.Get = [variable](void*) { return ToAny(*variable); };
    if constexpr (std::is_copy_assignable_v<V> && std::is_copy_constructible_v<V>)
        member.Set = [variable, memberName = member.Name](void*, const std::any& value) {
            *variable = Detail::ValueFromAny<V>(value, memberName);
        };
    if constexpr (std::is_default_constructible_v<V> && std::is_move_assignable_v<V>)
        member.ResetToDefault = [variable](void*) { *variable = V{}; };
    return *this;
}

template <class T>
template <class G, class S>
TypeBuilder<T>& TypeBuilder<T>::Property(std::string name, G getter, S setter, MemberAccess access)
{
    static_assert(std::is_invocable_v<G, const T&>, "Property: the getter takes const T&");
    using V = std::decay_t<std::invoke_result_t<G, const T&>>;
    MemberInfo& member = AddMember(std::move(name), MemberKind::Property, false, access, typeid(V));
    member.Get = [getter](void* target) { return ToAny(std::invoke(getter, *static_cast<const T*>(target))); };
    if constexpr (!std::is_same_v<S, std::nullptr_t>)
    {
        static_assert(std::is_invocable_v<S, T&, const V&>, "Property: the setter takes (T&, value)");
        member.Set = [setter, memberName = member.Name](void* target, const std::any& value) {
            std::invoke(setter, *static_cast<T*>(target), Detail::ValueFromAny<V>(value, memberName));
        };
        if constexpr (std::is_default_constructible_v<V>)
            member.ResetToDefault = [setter](void* target) { std::invoke(setter, *static_cast<T*>(target), V{}); };
    }
    return *this;
}

template <class T>
template <class G, class S>
TypeBuilder<T>& TypeBuilder<T>::StaticProperty(std::string name, G getter, S setter, MemberAccess access)
{
    static_assert(std::is_invocable_v<G>, "StaticProperty: the getter takes nothing");
    using V = std::decay_t<std::invoke_result_t<G>>;
    MemberInfo& member = AddMember(std::move(name), MemberKind::Property, true, access, typeid(V));
    member.Get = [getter](void*) { return ToAny(std::invoke(getter)); };
    if constexpr (!std::is_same_v<S, std::nullptr_t>)
    {
        static_assert(std::is_invocable_v<S, const V&>, "StaticProperty: the setter takes the value");
        member.Set = [setter, memberName = member.Name](void*, const std::any& value) {
            std::invoke(setter, Detail::ValueFromAny<V>(value, memberName));
        };
        if constexpr (std::is_default_constructible_v<V>)
            member.ResetToDefault = [setter](void*) { std::invoke(setter, V{}); };
    }
    return *this;
}

template <class T>
template <class F>
TypeBuilder<T>& TypeBuilder<T>::Method(std::string name, F function, MemberAccess access)
{
    if constexpr (std::is_invocable_v<F, T&>)
    {
        using R = std::invoke_result_t<F, T&>;
        MemberInfo& member = AddMember(std::move(name), MemberKind::Method, false, access, typeid(R));
        member.Invoke = [function](void* target) -> std::any {
            if constexpr (std::is_void_v<R>)
            {
                std::invoke(function, *static_cast<T*>(target));
                return {};
            }
            else
                return ToAny(std::invoke(function, *static_cast<T*>(target)));
        };
    }
    else
    {
        static_assert(std::is_invocable_v<F>, "Method: callable on T& (instance) or with nothing (static)");
        using R = std::invoke_result_t<F>;
        MemberInfo& member = AddMember(std::move(name), MemberKind::Method, true, access, typeid(R));
        member.Invoke = [function](void*) -> std::any {
            if constexpr (std::is_void_v<R>)
            {
                std::invoke(function);
                return {};
            }
            else
                return ToAny(std::invoke(function));
        };
    }
    return *this;
}

template <class T> template <class A> TypeBuilder<T>& TypeBuilder<T>::MemberAttribute(A attribute)
{
    if (_info.Members.empty())
        throw InvalidOperationException("Type '" + _info.FullName + "' has no member to attach an attribute to.");
    _info.Members.back().Attributes.push_back(
        AttributeEntry{typeid(A), std::make_shared<const A>(std::move(attribute))});
    return *this;
}

} // namespace Engine
