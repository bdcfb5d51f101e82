#pragma once

#include <functional>

#include "platform/object/Object.h"

namespace Vesk::Saving
{

class ISavableObject;

/// Told when a background save or load of a save object has finished, with that save object.
using SaveCompletion = std::function<void(const Engine::Ptr<ISavableObject>&)>;

/// Something that can be written to device storage, at once or in the background.
class ISavableObject
{
public:
    virtual ~ISavableObject() = default;

    /// Writes now; false when nothing could be asked to write.
    virtual bool Save() = 0;

    /// Starts a background write; false when it could not be started. `callback` (may be empty) is told when it ends.
    virtual bool SaveAsync(SaveCompletion callback) = 0;
};

} // namespace Vesk::Saving
