/*
 * Copies a chest reward by wrapping the same definition in a new instance.
 */
#include "gameplay/chests/ChestRewardInstance.h"

namespace Cogfront
{

Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> ChestRewardInstance::GetCopy(bool /*deepCopy*/) const
{
    return Engine::MakeObject<ChestRewardInstance>(_chestDefinition);
}

} // namespace Cogfront
