#pragma once

// Registration of types with the TypeRegistry: the fluent TypeBuilder and the templates that fill a TypeInfo.
// Only registration functions include this; code that looks types up includes TypeRegistry.h.

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "platform/object/Object.h"
#include "platform/object/TypeName.h"
#include "platform/reflection/TypeRegistry.h"

namespace Engine
{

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
    /// Describes an instance method taking arguments of exactly the types Args: the member's value (Get) is a
    /// std::function<R(Args...)> calling it on that target (valid while the target lives); see MemberLookup.h.
    template <class... Args, class F>
    TypeBuilder& MethodWithArguments(std::string name, F function, MemberAccess access = MemberAccess::Public);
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

// ---- TypeRegistry registration templates ----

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

template <class T>
template <class... Args, class F>
TypeBuilder<T>& TypeBuilder<T>::MethodWithArguments(std::string name, F function, MemberAccess access)
{
    static_assert(sizeof...(Args) > 0, "MethodWithArguments: use Method for a parameterless method");
    static_assert(std::is_invocable_v<F, T&, Args...>, "MethodWithArguments: callable on T& with Args");
    using R = std::invoke_result_t<F, T&, Args...>;
    using Bound = std::function<R(Args...)>;
    MemberInfo& member = AddMember(std::move(name), MemberKind::Method, false, access, typeid(Bound));
    member.Get = [function](void* target) -> std::any {
        T* self = static_cast<T*>(target);
        return std::any(Bound([function, self](Args... arguments) -> R {
            return std::invoke(function, *self, std::forward<Args>(arguments)...);
        }));
    };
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
