#pragma once

#include <string>
#include <string_view>

#include "data/variables/preferences/APlayerPrefsListVariable.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

/// A list of 32-bit floats kept as one text, each item in the invariant culture's shortest round-trip text, so the
/// list reads back unchanged on any device.
class PlayerPrefsFloatListVariable : public APlayerPrefsListVariable<float>
{
protected:
    std::string ConvertToString(const float& item) override;
    /// An invariant float text; FormatException for anything else, an empty piece included.
    float ConvertFromString(std::string_view text) override;
};

} // namespace Vesk::DataStructures::Variables::PersistentVariables
