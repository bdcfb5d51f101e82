#include "rewards/generators/GeneratorSimplification.h"

namespace Vesk::Rewards::Generators
{

Engine::Ptr<Interface::IRewardInstance> SimplifyGeneratedReward(const Engine::Ptr<Interface::IRewardInstance>& reward,
                                                                bool simplify)
{
    static_cast<void>(simplify);
    return reward;
}

} // namespace Vesk::Rewards::Generators
