#pragma once

#include <string>

#include "data/variables/persistent/APersistentStructVariable.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

/// A stored string; its text is a JSON string literal ("text", escaped), read back with the plain JSON reader (a
/// stored null reads as the empty string).
class PersistentStringVariable final : public APersistentStructVariable<std::string>
{
public:
    explicit operator std::string() { return GetValue(); }
};

} // namespace Vesk::DataStructures::Variables::PersistentVariables
