#pragma once

#include <cstddef>
#include <string>

namespace Vesk::Serialization
{

/// Declares the short, stable name a class is written under in "$type" (attach it with `TypeBuilder::Attribute`).
class JsonTypeNameAttribute
{
public:
    /// The empty name.
    JsonTypeNameAttribute() = default;
    /// The given name.
    explicit JsonTypeNameAttribute(std::string typeName) : _typeName(std::move(typeName)) {}

    /// The JSON name.
    const std::string& TypeName() const { return _typeName; }
    /// The attribute with the empty name.
    static const JsonTypeNameAttribute& Default();
    /// True when equal to `Default`.
    bool IsDefaultAttribute() const { return *this == Default(); }
    /// The hash of the name.
    std::size_t GetHashCode() const;

    /// Equal when the names are equal (exact text).
    friend bool operator==(const JsonTypeNameAttribute& a, const JsonTypeNameAttribute& b)
    {
        return a._typeName == b._typeName;
    }

private:
    std::string _typeName;
};

} // namespace Vesk::Serialization
