#pragma once

#include <cstdint>
#include <vector>

#include "core/loader/ALoadableServiceManager.h"
#include "currency/model/CurrencyAmount.h"
#include "currency/model/Wallet.h"
#include "gameplay/talents/TalentState.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "progression/modifiers/IModifierProvider.h"

namespace Vesk::CurrencySystem
{
class ICurrencyManager;
} // namespace Vesk::CurrencySystem

namespace Vesk::NotificationIcons
{
class GlobalNotificationHolder;
} // namespace Vesk::NotificationIcons

namespace Cogfront
{

class LevelPricingDefinition;
class TalentDefinition;
class TalentsSaveDataRoot;
class TalentsSaveDataVariable;
class WorldManager;

/// The talents: one chain of purchases, a fixed start and then a repeating cycle, each position raising the level of
/// its talent by one. Each world reached opens a number of further positions. Only the chain length is saved; every
/// talent's level turns into one stat modifier, which the manager provides to the modifier manager.
class TalentManager : public Vesk::Loader::ALoadableServiceManager<TalentManager>,
                      public Vesk::Modifiers::IModifierProvider,
                      public Engine::IAssetFieldReader
{
public:
    using TalentPtr = Engine::Ptr<TalentDefinition>;

    int32_t MaxLevel() const { return m_MaxLevel; }
    void SetMaxLevel(int32_t level) { m_MaxLevel = level; }
    int32_t LevelsPerWorldUnlocked() const { return m_LevelsPerWorldUnlocked; }
    void SetLevelsPerWorldUnlocked(int32_t levels) { m_LevelsPerWorldUnlocked = levels; }
    const std::vector<TalentPtr>& InitialPredefinedTalentDefinitions() const
    {
        return m_InitialPredefinedTalentDefinitions;
    }
    const std::vector<TalentPtr>& RepeatingTalentDefinitions() const { return m_RepeatingTalentDefinitions; }
    /// Sets both lists (before the load).
    void SetTalentDefinitions(std::vector<TalentPtr> predefined, std::vector<TalentPtr> repeating);
    void SetSaveData(Engine::Ptr<TalentsSaveDataVariable> variable) { m_SaveData = std::move(variable); }
    void SetPricingDefinition(Engine::Ptr<LevelPricingDefinition> pricing) { m_PricingDefinition = std::move(pricing); }
    void SetTalentUnlockableNotification(Engine::Ptr<Vesk::NotificationIcons::GlobalNotificationHolder> holder)
    {
        m_TalentUnlockableNotification = std::move(holder);
    }
    /// Raised, without arguments, when a position was bought.
    Engine::Signal<>& NewTalentUnlockedSignal() { return _newTalentUnlockedSignal; }
    Engine::Signal<Vesk::Modifiers::IModifierProvider*>& ModifiersUpdatedSignal() override
    {
        return _modifiersUpdatedSignal;
    }

    /// The number of positions bought ("TalentLevel"); 0 before the load.
    int32_t CurrentTalentLevel() const;
    void SetCurrentTalentLevel(int32_t level);
    /// Every talent of the talent translator; without one, those of the two lists in order, each once.
    std::vector<TalentPtr> AllTalents() const;
    /// Positions open to the player: LevelsPerWorldUnlocked per world reached.
    int32_t MaxTalentLevelAvailableForPurchase() const;
    /// The state of talent level `level` (the 1-based position).
    TalentState GetTalentState(int32_t level) const;
    /// The world that opens talent level `level`.
    int32_t GetWorldRequiredForTalent(int32_t level) const;
    /// The price of position `index`.
    Engine::Ptr<Vesk::CurrencySystem::CurrencyAmountInt> GetTalentCost(int32_t index) const;
    /// Whether the player holds the price of position `index`; false at or past MaxLevel.
    bool HasEnoughCurrencyForTalent(int32_t index) const;
    /// The talent at position `index` and the level buying it gives; empty where the chain has no talent.
    TalentEntryData GetOrderedTalentDefinitionByIndex(int32_t index) const;
    /// Whether `talent` may be bought now: it stands at the next position and that position is Purchasable.
    bool CanUpgradeTalent(const TalentDefinition* talent) const;
    /// Buys the next position (the price was spent by the caller): saves the chain length, raises the talent's level,
    /// reports the upgrade and re-applies the modifiers. Refused with an error when CanUpgradeTalent is false.
    void UpgradeTalent(const TalentPtr& talent);
    /// Back to position 0 with every talent at level 0.
    void RemoveTalentProgress();

    /// A copy of each talent's modifier, named "talent_" and the talent's identifier, provided by this manager.
    Engine::Seq<Engine::Ptr<Vesk::Modifiers::IModifier>> GetCurrentModifiers() override;

    /// Reads "_SaveData", "_TalentUnlockableNotification", "_PricingDefinition", "_InitialPredefinedTalentDefinitions",
    /// "_RepeatingTalentDefinitions", "_MaxLevel" (0 or more) and "_LevelsPerWorldUnlocked" (1 or more).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Rebuilds every talent's level from the saved chain length, then provides the modifiers and watches the
    /// balance for the notification dot; completes at once.
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;
    /// The base's, and the currency manager.
    void PopulateDependencies(DependencySet& dependencies) override;
    /// Stops providing and listening and lets go of the saved root, then the base's teardown.
    void OnDestroy() override;

private:
    void ValidateChain() const;
    void RebuildLevels();
    void OnTalentsChanged();
    void UpdateNotifications();
    void OnCurrencyChanged(Vesk::CurrencySystem::ACurrencyPocket<>* pocket,
                           const Vesk::CurrencySystem::ICurrencyChange* change);

    Engine::Ptr<TalentsSaveDataVariable> m_SaveData;
    Engine::Ptr<Vesk::NotificationIcons::GlobalNotificationHolder> m_TalentUnlockableNotification;
    Engine::Ptr<LevelPricingDefinition> m_PricingDefinition;
    std::vector<TalentPtr> m_InitialPredefinedTalentDefinitions;
    std::vector<TalentPtr> m_RepeatingTalentDefinitions;
    int32_t m_MaxLevel = 100;
    int32_t m_LevelsPerWorldUnlocked = 5;
    Engine::Signal<> _newTalentUnlockedSignal;
    Engine::Weak<Vesk::CurrencySystem::ICurrencyManager> _currencyManager;
    Engine::Weak<WorldManager> _worldManager;
    Engine::Signal<Vesk::Modifiers::IModifierProvider*> _modifiersUpdatedSignal;
    Engine::Ptr<TalentsSaveDataRoot> _saveRoot;
    Vesk::CurrencySystem::Wallet::ChangeSignal::Callback _onCurrencyChanged =
        Vesk::CurrencySystem::Wallet::ChangeSignal::Callback::Bind(this, &TalentManager::OnCurrencyChanged);
    bool _providing = false;
};

} // namespace Cogfront
