#pragma once

#include "platform/object/Object.h"
#include "progression/sequences/ISequenceAction.h"

namespace Vesk::SequenceActions
{

/// Plays sequence actions side by side.
class ISequencer
{
public:
    virtual ~ISequencer() = default;
    /// Adds `action` to the actions played side by side; it plays from the next update on. An action a sequencer
    /// holds already stays where it is. ArgumentNullException for null.
    virtual void AddSingleImmediate(const Engine::Ptr<ISequenceAction>& action) = 0;
};

} // namespace Vesk::SequenceActions
