#pragma once

#include <string_view>

#include "platform/object/Object.h"
#include "progression/sequences/ISequenceAction.h"

namespace Vesk::SequenceActions
{

/// Plays sequence actions one after another, on named tracks.
class ISequenceContainer
{
public:
    virtual ~ISequenceContainer() = default;
    /// Appends `action` to `track` (empty: the default track); the actions of one track play one after another,
    /// each once the one before has completed or was killed. An action a sequencer holds already stays where it
    /// is. ArgumentNullException for null.
    virtual void Append(const Engine::Ptr<ISequenceAction>& action, std::string_view track = {}) = 0;
};

} // namespace Vesk::SequenceActions
