/*
 * Supplies the one shared empty-name attribute, and a hash of the name alone so that equal
 * attributes hash alike.
 */
#include "data/serialization/JsonTypeNameAttribute.h"

#include <functional>

namespace Vesk::Serialization
{

const JsonTypeNameAttribute& JsonTypeNameAttribute::Default()
{
    static const JsonTypeNameAttribute defaultAttribute;
    return defaultAttribute;
}

std::size_t JsonTypeNameAttribute::GetHashCode() const { return std::hash<std::string>{}(_typeName); }

} // namespace Vesk::Serialization
