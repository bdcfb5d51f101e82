/*
 * Turns enemy deaths into coin claims. RegisterEventsForWave sets the wave to pay for and listens
 * to the controller's death signal; every death then runs through OnEnemyDied, which asks
 * NextKillAmount for a whole number of coins and claims them at the unit's screen position.
 * UnregisterEvents has to run between two waves, since it is what resets the kill and coin counts.
 */
#include "gameplay/waves/WaveRewardHandler.h"

#include <cmath>

#include "core/globalmanager/AGame.h"
#include "gameplay/claiming/ClaimMetaData.h"
#include "gameplay/currencies/CurrencyGlobalData.h"
#include "gameplay/units/AUnitController.h"
#include "gameplay/waves/EnemyWaveController.h"
#include "gameplay/waves/LevelFlowDefinition.h"
#include "meta/api/LevelPositionTranslator.h"
#include "platform/scene/Transform.h"
#include "rewards/claiming/IGlobalRewardClaimer.h"
#include "rewards/currency/CurrencyRewardsExtensionMethods.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;
using Vesk::Rewards::Interface::IGlobalRewardClaimer;

WaveRewardHandler::WaveRewardHandler(const Engine::Ptr<EnemyWaveController>& waves)
    : _waves(waves),
      _died(Engine::Delegate<void(Engine::Ptr<AUnitController>)>::Bind(this, &WaveRewardHandler::OnEnemyDied))
{
    if (Engine::Ptr<IGlobalRewardClaimer> claimer; AGame::TryGetService(claimer))
        _globalRewardClaimer = claimer;
    if (Engine::Ptr<LevelPositionTranslator> translator; AGame::TryGetService(translator))
        _levelPositionTranslator = translator;
}

// The delegate is bound to a plain this pointer, so it must be off the signal before the object
// goes.
WaveRewardHandler::~WaveRewardHandler() { UnregisterEvents(); }

void WaveRewardHandler::RegisterEventsForWave(Engine::Ptr<WavePreset> wave)
{
    _currentWave = std::move(wave);
    // The flag keeps a second call from adding the listener again, which would pay each kill
    // twice.
    if (const auto waves = _waves.lock(); Engine::IsAlive(waves) && !_listening)
    {
        waves->EnemyDiedSignal().AddListener(_died);
        _listening = true;
    }
}

void WaveRewardHandler::UnregisterEvents()
{
    _currentWave = nullptr;
    _enemiesKilled = 0;
    _currencyAmountGained = 0;
    if (const auto waves = _waves.lock(); waves != nullptr && _listening)
        waves->EnemyDiedSignal().RemoveListener(_died);
    _listening = false;
}

// Needs a current wave with at least one enemy, as it reads the wave unchecked and divides by its
// count; OnEnemyDied tests both first.
int32_t WaveRewardHandler::NextKillAmount()
{
    const int32_t total = _currentWave->RunCurrencyAmountReward();
    const int32_t enemies = _currentWave->TotalEnemiesCount();
    ++_enemiesKilled;
    // The last kill takes whatever is unpaid, so rounding cannot change the wave's total. It
    // leaves the carried fraction untouched for the next wave.
    if (_enemiesKilled == enemies)
        return total - _currencyAmountGained;
    const float share = static_cast<float>(total) / static_cast<float>(enemies);
    const float whole = std::floor(share);
    // For 10 coins over 3 enemies the share is 3.33: the first two kills pay 3 each and bring the
    // carry to 0.67, and the last pays 10 - 6 = 4.
    _excessCurrencyAmount += share - whole;
    const float extra = std::floor(_excessCurrencyAmount);
    _excessCurrencyAmount -= extra;
    const int32_t amount = static_cast<int32_t>(whole + extra);
    _currencyAmountGained += amount;
    return amount;
}

void WaveRewardHandler::OnEnemyDied(Engine::Ptr<AUnitController> unit)
{
    if (_currentWave == nullptr || _currentWave->TotalEnemiesCount() <= 0)
        return;
    const int32_t amount = NextKillAmount();
    const auto reward = Vesk::Rewards::CurrencyRewards::CurrencyRewardsExtensionMethods::CreateCurrencyRewardInstance(
        CurrencyGlobalData::RunCoins(), amount);
    const auto translator = _levelPositionTranslator.lock();
    const auto claimer = _globalRewardClaimer.lock();
    if (!Engine::IsAlive(translator) || claimer == nullptr || reward == nullptr)
        return;
    // A unit that is already gone still pays, with the zero vector as its world position.
    const Engine::Vector3 screen = translator->WorldToScreen(
        Engine::IsAlive(unit) && unit->transform() != nullptr ? unit->transform()->position() : Engine::Vector3());
    claimer->TryClaim(reward, Engine::MakeObject<ClaimMetaData>(screen.x, screen.y, screen.z), true);
}

} // namespace Cogfront
