/*
 * Builds the error thrown when a value cast through Any::As finds another type or nothing.
 */
#include "platform/object/Any.h"

#include "platform/object/TypeName.h"

namespace Engine
{

void Any::ThrowInvalidCast(const std::type_info& target) const
{
    // Null is tested first because Type() answers void for it.
    std::string source = IsNull() ? std::string("null") : TypeName(Type());
    throw InvalidCastException("Unable to cast object of type '" + source + "' to type '" + TypeName(target) + "'.");
}

} // namespace Engine
