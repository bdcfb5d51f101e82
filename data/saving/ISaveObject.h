#pragma once

#include "data/saving/ISavableObject.h"

namespace Vesk::Saving
{

/// A save object: the state one storage keeps.
class ISaveObject : public virtual ISavableObject
{
public:
    /// Resets every member to its default.
    virtual void WriteDefaults() = 0;
};

} // namespace Vesk::Saving
