#pragma once

#include "utils/conditions/ABoolCondition.h"

namespace Cogfront::Entities::Global::Scripts
{

/// Whether the mission the player starts next is the first mission of the first world; false without the world
/// service. Lets a conditional finalizer list run the tutorial finalizer only where it applies.
class IsFirstMissionCondition final : public Vesk::Conditions::ABoolCondition
{
public:
    bool GetValue() override;
};

} // namespace Cogfront::Entities::Global::Scripts
