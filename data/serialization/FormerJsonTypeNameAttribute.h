#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Vesk::Serialization
{

/// A name a class was written under before: still read in "$type", never written. A class may carry several.
class FormerJsonTypeNameAttribute
{
public:
    /// The former name.
    explicit FormerJsonTypeNameAttribute(std::string typeName) : _typeName(std::move(typeName)) {}

    /// The former JSON name.
    const std::string& TypeName() const { return _typeName; }
    /// The hash of the name.
    std::size_t GetHashCode() const { return std::hash<std::string>{}(_typeName); }

    /// Equal when the names are equal (exact text).
    friend bool operator==(const FormerJsonTypeNameAttribute& a, const FormerJsonTypeNameAttribute& b)
    {
        return a._typeName == b._typeName;
    }

private:
    std::string _typeName;
};

} // namespace Vesk::Serialization
