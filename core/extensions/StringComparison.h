#pragma once

namespace Vesk::Core::ExtensionMethods
{

/// How two texts are compared. Cultures are invariant here, so the culture-aware rules compare code
/// points like the ordinal ones.
enum class StringComparison
{
    CurrentCulture = 0,
    CurrentCultureIgnoreCase = 1,
    InvariantCulture = 2,
    InvariantCultureIgnoreCase = 3,
    Ordinal = 4,
    OrdinalIgnoreCase = 5,
};

} // namespace Vesk::Core::ExtensionMethods
