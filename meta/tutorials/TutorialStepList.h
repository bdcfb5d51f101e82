#pragma once

#include "liveops/tutorials/ATutorialStepList.h"
#include "meta/tutorials/TutorialStep.h"

namespace Cogfront::Entities::Tutorial::Scripts
{

/// A tutorial of the game: the framework's step list of the game's steps.
class TutorialStepList final : public Vesk::Tutorials::ATutorialStepList<TutorialStep>
{
};

} // namespace Cogfront::Entities::Tutorial::Scripts
