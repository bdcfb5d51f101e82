#pragma once

// A loosely typed value: nothing, a reference to an object, or a boxed copy of a value.

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "platform/diagnostics/Exceptions.h"
#include "platform/object/Object.h"

namespace Engine
{

namespace AnyDetail
{
template <class T> struct IsPtr : std::false_type
{
};
template <class U> struct IsPtr<std::shared_ptr<U>> : std::true_type
{
    using Element = U;
};

template <class T>
concept EqualityComparable = requires(const T& a, const T& b) {
    { a == b } -> std::convertible_to<bool>;
};

// Immutable storage of a boxed value; copies of an Any share it, as boxes are shared by reference.
class BoxBase
{
public:
    virtual ~BoxBase() = default;
    virtual const std::type_info& Type() const = 0;
    virtual bool Equals(const BoxBase& other) const = 0;
};

template <class T> class Box final : public BoxBase
{
public:
    explicit Box(T value) : Value(std::move(value)) {}
    const std::type_info& Type() const override { return typeid(T); }
    bool Equals(const BoxBase& other) const override
    {
        if (other.Type() != typeid(T))
            return false;
        if constexpr (EqualityComparable<T>)
            return Value == static_cast<const Box<T>&>(other).Value;
        else
            return this == &other;
    }
    const T Value;
};
} // namespace AnyDetail

/// An argument of unknown type: null, an object reference (`Ptr<Object>`), or a boxed value.
/// Object references are tested and cast through any class or interface of the object;
/// boxed values only under their exact type.
class Any
{
public:
    /// Null.
    Any() = default;
    /// Null.
    Any(std::nullptr_t) {}
    /// Text literals are boxed as std::string.
    Any(const char* text) : Any(std::string(text ? text : "")) {}

    /// Boxes a value, or keeps an object reference when given a pointer to an object or interface.
    template <class T>
    requires(!std::is_same_v<std::decay_t<T>, Any> && !std::is_same_v<std::decay_t<T>, std::nullptr_t> &&
             !std::is_array_v<std::remove_reference_t<T>>)
    Any(T&& value)
    {
        using Value = std::decay_t<T>;
        if constexpr (AnyDetail::IsPtr<Value>::value)
        {
            using Element = typename AnyDetail::IsPtr<Value>::Element;
            static_assert(!std::is_const_v<Element>, "Any holds mutable object references only");
            if (!value)
                return;
            if constexpr (std::is_base_of_v<Object, Element>)
                _object = std::static_pointer_cast<Object>(std::forward<T>(value));
            else if constexpr (std::is_polymorphic_v<Element>)
            {
                _object = std::dynamic_pointer_cast<Object>(value);
                if (!_object)
                    _box = std::make_shared<AnyDetail::Box<Value>>(std::forward<T>(value));
            }
            else
                _box = std::make_shared<AnyDetail::Box<Value>>(std::forward<T>(value));
        }
        else
            _box = std::make_shared<AnyDetail::Box<Value>>(std::forward<T>(value));
    }

    /// True when nothing is held.
    bool IsNull() const { return !_object && !_box; }
    /// True when an object reference is held.
    bool IsObject() const { return _object != nullptr; }
    /// The held object reference, or null for a boxed value or null.
    const Ptr<Object>& GetObject() const { return _object; }

    /// The run-time type of what is held: the object's dynamic class, the boxed type, or void for null.
    std::type_index Type() const
    {
        if (_object)
            return typeid(*_object);
        if (_box)
            return _box->Type();
        return typeid(void);
    }

    /// "Is a T": for `Ptr<U>` or a class/interface U, whether the held object is a U; for values, exact type.
    template <class T> bool Is() const
    {
        if constexpr (AnyDetail::IsPtr<T>::value)
            return IsReferenceTo<typename AnyDetail::IsPtr<T>::Element>();
        else if constexpr (std::is_class_v<T> && std::is_polymorphic_v<T>)
            return IsReferenceTo<T>() || HoldsBoxOf<T>();
        else
            return HoldsBoxOf<T>();
    }

    /// Reads the held value as T; writes T's default value and answers false when it is not a T.
    template <class T> bool TryGet(T& out) const
    {
        if constexpr (AnyDetail::IsPtr<T>::value)
        {
            out = CastReference<typename AnyDetail::IsPtr<T>::Element>();
            return out != nullptr;
        }
        else
        {
            if (const T* value = Peek<T>())
            {
                out = *value;
                return true;
            }
            out = T{};
            return false;
        }
    }

    /// The held value as T. A `Ptr<U>` answers null when the object is not a U (or nothing is held);
    /// a value type fails with an invalid-cast error when the box holds another type.
    template <class T> T As() const
    {
        if constexpr (AnyDetail::IsPtr<T>::value)
            return CastReference<typename AnyDetail::IsPtr<T>::Element>();
        else
        {
            if (const T* value = Peek<T>())
                return *value;
            ThrowInvalidCast(typeid(T));
        }
    }

    /// The boxed value of exact type T in place, or null.
    template <class T> const T* Peek() const
    {
        if (!_box || _box->Type() != typeid(T))
            return nullptr;
        return &static_cast<const AnyDetail::Box<T>&>(*_box).Value;
    }

    /// Equal when both are null, hold the same object, or hold equal boxed values of one type
    /// (types without == compare as the same box only).
    friend bool operator==(const Any& a, const Any& b)
    {
        if (a._object || b._object)
            return a._object == b._object;
        if (!a._box || !b._box)
            return a._box == b._box;
        return a._box == b._box || a._box->Equals(*b._box);
    }

private:
    template <class U> bool IsReferenceTo() const
    {
        if (_object)
        {
            if constexpr (std::is_base_of_v<Object, U>)
                return dynamic_cast<const U*>(_object.get()) != nullptr;
            else if constexpr (std::is_polymorphic_v<U>)
                return dynamic_cast<const U*>(_object.get()) != nullptr;
            else
                return false;
        }
        return HoldsBoxOf<Ptr<U>>();
    }

    template <class U> Ptr<U> CastReference() const
    {
        if (_object)
        {
            if constexpr (std::is_polymorphic_v<U>)
                return std::dynamic_pointer_cast<U>(_object);
            else
                return nullptr;
        }
        if (const Ptr<U>* boxed = Peek<Ptr<U>>())
            return *boxed;
        return nullptr;
    }

    template <class T> bool HoldsBoxOf() const { return _box && _box->Type() == typeid(T); }

    [[noreturn]] void ThrowInvalidCast(const std::type_info& target) const;

    Ptr<Object> _object;
    std::shared_ptr<const AnyDetail::BoxBase> _box;
};

} // namespace Engine
