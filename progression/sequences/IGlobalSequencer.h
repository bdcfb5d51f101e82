#pragma once

#include "progression/sequences/ISequenceContainer.h"
#include "progression/sequences/ISequencer.h"

namespace Vesk::SequenceActions
{

/// The game-wide sequencer service: actions played side by side, and tracks of actions played one after another.
class IGlobalSequencer : public ISequencer, public ISequenceContainer
{
};

} // namespace Vesk::SequenceActions
