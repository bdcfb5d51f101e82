/*
 * Decides by the random mode whether a definition yields its reward, drawing from the shared
 * global generator where chance is involved. ReadFields loads the mode and probability that
 * ShouldPass tests, and asking twice can give two different answers.
 */
#include "rewards/core/ARandomRewardDefinition.h"

#include <string>

#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "utils/random/RandomHelper.h"

namespace Vesk::Rewards
{
namespace
{

// A draw in [0, scale], both ends possible, against the probability; a certain chance draws nothing.
bool PassesRandomRewardChance(float probability, float scale)
{
    // This does more than save a draw: the draw can equal the scale, and the strict comparison
    // below would then fail a probability of 100 in 100.
    if (probability >= scale)
        return true;
    const float draw = Utils::Helpers::Random::RandomHelper::GlobalRng()->Next() * scale;
    // With 25 on a scale of 100, a raw 0.1 gives 10 and passes, a raw 0.4 gives 40 and fails.
    // Probability 0 never passes, even on a draw of 0.
    return draw < probability;
}

} // namespace

ARandomRewardDefinition::ARandomRewardDefinition(Rewards::RandomMode randomMode, float probability)
    : _randomMode(randomMode), _probability(probability)
{
}

bool ARandomRewardDefinition::ShouldPass() const
{
    switch (_randomMode)
    {
    case Rewards::RandomMode::WithoutRandom:
        return true;
    case Rewards::RandomMode::PercentChance:
        return PassesRandomRewardChance(_probability, 100.0f);
    case Rewards::RandomMode::ZeroToOneChance:
        return PassesRandomRewardChance(_probability, 1.0f);
    case Rewards::RandomMode::WeightedChance:
        // CreateReward(true) skips this test, so a weighted definition can still give its reward
        // that way.
        return false;
    }
    throw Engine::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. Actual value was " +
            std::to_string(static_cast<int32_t>(_randomMode)) + ".",
        "_randomMode");
}

void ARandomRewardDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ARewardDefinition::ReadFields(fields, context);
    context.Read(fields, "_randomMode", _randomMode, Engine::AssetLoadContext::OutOfRange::FailsAsset);
    context.Read(fields, "_probability", _probability);
}

} // namespace Vesk::Rewards
