#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Vesk::Debugging::Diagnostics
{

/// A value of the system report: text, a whole number, a floating-point number, a truth value or an enumeration
/// value (shown by its name).
class InfoValue
{
public:
    /// An enumeration value: the name it is shown by and its number.
    struct EnumValue
    {
        std::string Name;
        int64_t Number = 0;
        friend bool operator==(const EnumValue&, const EnumValue&) = default;
    };

    /// Empty text.
    InfoValue() = default;
    InfoValue(std::string text) : _value(std::move(text)) {}
    InfoValue(const char* text) : _value(std::string(text)) {}
    InfoValue(int value) : _value(static_cast<int64_t>(value)) {}
    InfoValue(int64_t value) : _value(value) {}
    InfoValue(float value) : _value(static_cast<double>(value)) {}
    InfoValue(double value) : _value(value) {}
    InfoValue(bool value) : _value(value) {}
    InfoValue(EnumValue value) : _value(std::move(value)) {}

    /// The value as held.
    const std::variant<std::string, int64_t, double, bool, EnumValue>& Get() const { return _value; }
    /// The value held as T, or null when it holds another kind.
    template <class T> const T* As() const { return std::get_if<T>(&_value); }

    /// The value as text: numbers invariant, "True" or "False", an enumeration value by its name.
    std::string ToString() const;

    friend bool operator==(const InfoValue&, const InfoValue&) = default;

private:
    std::variant<std::string, int64_t, double, bool, EnumValue> _value;
};

} // namespace Vesk::Debugging::Diagnostics
