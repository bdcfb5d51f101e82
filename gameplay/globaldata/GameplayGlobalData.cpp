/*
 * Holds the gameplay settings that other code asks for and loads them from an asset's JSON fields.
 * ReadFields checks layers one by one but the two source gear durations as a pair, and the pair's
 * rule is what keeps the division in BaseSourceStepsPerSecond finite. Rejected values leave the
 * defaults or earlier values standing.
 */
#include "gameplay/globaldata/GameplayGlobalData.h"

#include <string>

#include "gameplay/globaldata/PowerScalingConfig.h"
#include "gameplay/shop/GearShopGlobalConfig.h"
#include "gameplay/units/PlayerUnitsConfig.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"

namespace Cogfront
{
namespace
{

// Reads a physics layer index; one outside the 32 layers is reported and the old value kept.
void ReadGameplayLayer(const Engine::Json& fields, const char* key, int32_t& layer, Engine::AssetLoadContext& context)
{
    // Starts from the current value and writes back only after the range check, so `layer` never
    // holds a number outside 0 to 31.
    int32_t read = layer;
    if (!context.Read(fields, key, read))
        return;
    if (read < 0 || read > 31)
    {
        context.Error(key, "must be a layer from 0 to 31, found " + std::to_string(read));
        return;
    }
    layer = read;
}

} // namespace

int32_t GameplayGlobalData::GetTeamLayer(int32_t team, bool ranged) const
{
    if (team == PLAYER_TEAM)
        return ranged ? m_PlayerRangedUnitLayer : m_PlayerMeleeUnitLayer;
    if (team == ENEMY_TEAM)
        return ranged ? m_EnemyRangedUnitLayer : m_EnemyMeleeUnitLayer;
    // There is no fallback layer: a team such as 2 or -1 throws instead of borrowing another
    // team's layer.
    throw Engine::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. (Parameter 'team')\nActual value was " +
            std::to_string(team) + ".",
        "team");
}

float GameplayGlobalData::BaseSourceStepsPerSecond() const
{
    // With the defaults this is 1 / (1.0 + 0.4), about 0.714 steps per second. The sum has to stay
    // above zero, which ReadFields checks before storing either duration.
    return 1.0f / (m_SourceRotationDuration + m_SourceDurationIncreasePerHit);
}

void GameplayGlobalData::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AGlobalDataObject::ReadFields(fields, context);
    ReadGameplayLayer(fields, "_PlayerMeleeUnitLayer", m_PlayerMeleeUnitLayer, context);
    ReadGameplayLayer(fields, "_PlayerRangedUnitLayer", m_PlayerRangedUnitLayer, context);
    ReadGameplayLayer(fields, "_EnemyMeleeUnitLayer", m_EnemyMeleeUnitLayer, context);
    ReadGameplayLayer(fields, "_EnemyRangedUnitLayer", m_EnemyRangedUnitLayer, context);
    ReadGameplayLayer(fields, "_GhostUnitLayer", m_GhostUnitLayer, context);
    ReadGameplayLayer(fields, "_IgnoreBeltLayer", m_IgnoreBeltLayer, context);
    // Both durations go into locals first, so a rejected pair changes neither member. One of them
    // may be 0: a rotation of 0 with an increase of 0.4 passes and gives 2.5 steps per second.
    float rotation = m_SourceRotationDuration;
    float increase = m_SourceDurationIncreasePerHit;
    const bool readRotation = context.ReadNonNegative(fields, "_SourceRotationDuration", rotation);
    const bool readIncrease = context.ReadNonNegative(fields, "_SourceDurationIncreasePerHit", increase);
    // Both zero would give the gears an infinite reference speed.
    if ((readRotation || readIncrease) && !(rotation + increase > 0.0f))
        context.Error(readRotation ? "_SourceRotationDuration" : "_SourceDurationIncreasePerHit",
                      "and the increase per hit must not both be 0");
    else
    {
        m_SourceRotationDuration = rotation;
        m_SourceDurationIncreasePerHit = increase;
    }
    context.ReadReference(fields, "_PowerScalingConfig", m_PowerScalingConfig);
    context.ReadReference(fields, "_PlayerUnitsConfig", m_PlayerUnitsConfig);
    context.ReadReference(fields, "_GearShopGlobalConfig", m_GearShopGlobalConfig);
}

} // namespace Cogfront
