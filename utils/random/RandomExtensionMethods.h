#pragma once

#include <memory>

#include "utils/random/RandomHelper.h"

namespace Vesk::Utils::Helpers::Random
{

namespace RandomExtensionMethods
{

/// random, or GlobalRng when it is missing.
inline std::shared_ptr<IRandom> GlobalRNGIfNull(const std::shared_ptr<IRandom>& random)
{
    return random ? random : RandomHelper::GlobalRng();
}

} // namespace RandomExtensionMethods

} // namespace Vesk::Utils::Helpers::Random
