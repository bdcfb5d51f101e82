#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include <fmt/core.h>

#include "platform/object/Object.h"
#include "platform/object/TypeName.h"

namespace Vesk::Core
{

namespace LogArgumentDetail
{
template <class T> struct IsOptional : std::false_type
{
};
template <class T> struct IsOptional<std::optional<T>> : std::true_type
{
};
template <class T> struct IsSmartPointer : std::false_type
{
};
template <class T> struct IsSmartPointer<std::shared_ptr<T>> : std::true_type
{
};
template <class T, class D> struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type
{
};
template <class T> struct IsWeakPointer : std::false_type
{
};
template <class T> struct IsWeakPointer<std::weak_ptr<T>> : std::true_type
{
};
template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};
} // namespace LogArgumentDetail

/// One argument of a log message or a composite format: none, a text, or a number kept raw so that a
/// format specifier can still apply to it. Built implicitly from any value.
class LogArgument
{
public:
    /// What an argument holds.
    enum class Kind
    {
        Null,
        Text,
        Signed,
        Unsigned,
        Single,
        Double,
    };

    /// None.
    LogArgument() = default;

    /// Captures any value: texts, numbers, booleans ("True"/"False"), pointers (null or a destroyed
    /// object is none, else what they point to), values fmt can format, values with `ToString()`,
    /// objects (their name), enumerations (their number), anything else (its type's short name).
    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, LogArgument>)
    LogArgument(const T& value)
    {
        Assign(value);
    }

    /// What is held.
    Kind GetKind() const { return _kind; }
    /// True for none.
    bool IsNull() const { return _kind == Kind::Null; }

    /// The general text: "Null" for none, numbers culture-invariant and shortest ("1.5").
    std::string ToString() const;

    /// The text inside a composite format: none is empty; numbers follow `formatSpecifier` ("F2", "N0",
    /// "0.##", ...; empty for the general form); texts ignore it. Fails with FormatException on a bad
    /// specifier.
    std::string Format(std::string_view formatSpecifier) const;

private:
    template <class T> void Assign(const T& value)
    {
        using V = std::remove_cvref_t<T>;
        namespace D = LogArgumentDetail;
        if constexpr (std::is_same_v<V, std::nullptr_t>)
            return;
        else if constexpr (std::is_array_v<V>)
            SetText(std::string_view(static_cast<const char*>(value)));
        else if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>)
        {
            if (value != nullptr)
                SetText(std::string_view(value));
        }
        else if constexpr (std::is_convertible_v<const V&, std::string_view>)
            SetText(std::string_view(value));
        else if constexpr (D::IsOptional<V>::value)
        {
            if (value)
                Assign(*value);
        }
        else if constexpr (std::is_same_v<V, bool>)
            SetText(value ? "True" : "False");
        else if constexpr (std::is_same_v<V, char>)
            SetText(std::string_view(&value, 1));
        else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>)
            SetSigned(static_cast<int64_t>(value), static_cast<int>(sizeof(V)));
        else if constexpr (std::is_integral_v<V>)
            SetUnsigned(static_cast<uint64_t>(value), static_cast<int>(sizeof(V)));
        else if constexpr (std::is_same_v<V, float>)
        {
            _kind = Kind::Single;
            _double = value;
        }
        else if constexpr (std::is_floating_point_v<V>)
        {
            _kind = Kind::Double;
            _double = static_cast<double>(value);
        }
        else if constexpr (D::IsSmartPointer<V>::value ||
                           (std::is_pointer_v<V> && !std::is_void_v<std::remove_pointer_t<V>>))
        {
            if (value)
                Assign(*value);
        }
        else if constexpr (D::IsWeakPointer<V>::value)
            Assign(value.lock());
        else if constexpr (std::is_base_of_v<Engine::Object, V>)
        {
            // A destroyed engine object counts as none, as the alive check says.
            if (!value.IsAlive())
                return;
            if constexpr (fmt::is_formattable<V>::value)
                SetText(fmt::format("{}", value));
            else if constexpr (D::HasToString<V>)
                SetText(value.ToString());
            else
                SetText(value.Name());
        }
        else if constexpr (fmt::is_formattable<V>::value)
            SetText(fmt::format("{}", value));
        else if constexpr (D::HasToString<V>)
            SetText(value.ToString());
        else if constexpr (std::is_enum_v<V>)
            Assign(static_cast<std::underlying_type_t<V>>(value));
        else
            SetText(Engine::TypeName(typeid(value)));
    }

    void SetText(std::string_view text)
    {
        _kind = Kind::Text;
        _text = text;
    }
    void SetSigned(int64_t value, int byteWidth)
    {
        _kind = Kind::Signed;
        _signed = value;
        _byteWidth = byteWidth;
    }
    void SetUnsigned(uint64_t value, int byteWidth)
    {
        _kind = Kind::Unsigned;
        _unsigned = value;
        _byteWidth = byteWidth;
    }

    Kind _kind = Kind::Null;
    std::string _text;
    int64_t _signed = 0;
    uint64_t _unsigned = 0;
    double _double = 0.0;
    int _byteWidth = 0;
};

} // namespace Vesk::Core
