#pragma once

namespace Vesk::Core
{

/// Something that can tell whether it is usable (a saved definition is not once it stands in for a missing one).
class IValid
{
public:
    virtual ~IValid() = default;
    /// True while the object is usable.
    virtual bool IsValid() const = 0;
};

} // namespace Vesk::Core
