#pragma once

#include <cstdint>

#include "platform/object/Object.h"
#include "platform/signals/Delegate.h"

namespace Vesk::Rewards::Interface
{
class IGlobalRewardClaimer;
} // namespace Vesk::Rewards::Interface

namespace Cogfront
{

class AUnitController;
class EnemyWaveController;
class LevelPositionTranslator;
class WavePreset;

/// Pays a wave's run coins out over its kills, one claim per kill flying from the dead enemy, so that the whole
/// wave pays exactly its amount; the fraction of a coin carries from kill to kill, also into the next wave.
class WaveRewardHandler final : public Engine::Object
{
public:
    /// Takes the global reward claimer and the level's position translator from the registry.
    explicit WaveRewardHandler(const Engine::Ptr<EnemyWaveController>& waves);
    ~WaveRewardHandler() override;

    /// Pays `wave`'s coins from now on.
    void RegisterEventsForWave(Engine::Ptr<WavePreset> wave);
    /// Stops paying and clears the wave's counts (not the carried fraction).
    void UnregisterEvents();

    /// The coins the next kill of the current wave pays, counting it.
    int32_t NextKillAmount();
    float ExcessCurrencyAmount() const { return _excessCurrencyAmount; }

private:
    void OnEnemyDied(Engine::Ptr<AUnitController> unit);

    Engine::Weak<Vesk::Rewards::Interface::IGlobalRewardClaimer> _globalRewardClaimer;
    Engine::Weak<LevelPositionTranslator> _levelPositionTranslator;
    Engine::Weak<EnemyWaveController> _waves;
    Engine::Ptr<WavePreset> _currentWave;
    float _excessCurrencyAmount = 0.0f;
    int32_t _enemiesKilled = 0;
    int32_t _currencyAmountGained = 0;
    Engine::Delegate<void(Engine::Ptr<AUnitController>)> _died;
    bool _listening = false;
};

} // namespace Cogfront
