/*
 * Sells talents along one fixed chain and turns the bought ones into modifiers. Progress is a
 * single number in the save root, the count of positions bought; the talent at each position and
 * its level are worked out from the chain, a predefined start followed by a repeating cycle.
 * LoadRoutine takes the services and the save root, clamps the count, rebuilds the talent levels
 * and then registers as a modifier provider; OnDestroy undoes the registrations. Positions count
 * from 0 and levels from 1, so the next position has index CurrentTalentLevel() and level
 * CurrentTalentLevel() + 1.
 */
#include "gameplay/talents/TalentManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "currency/model/ICurrencyManager.h"
#include "gameplay/currencies/CurrencyGlobalData.h"
#include "gameplay/root/TalentUpgradeEvent.h"
#include "gameplay/smallparts/LevelPricingDefinition.h"
#include "gameplay/talents/TalentDefinition.h"
#include "gameplay/talents/TalentDefinitionsTranslator.h"
#include "gameplay/talents/TalentsSaveDataRoot.h"
#include "gameplay/talents/TalentsSaveDataVariable.h"
#include "gameplay/worlds/WorldManager.h"
#include "platform/assets/AssetLoadContext.h"
#include "presentation/notificationicons/GlobalNotificationHolder.h"
#include "progression/modifiers/IModifier.h"
#include "progression/modifiers/ModifierManager.h"

namespace Cogfront
{
namespace
{

using Vesk::Core::LogHeader;
using Vesk::Core::GlobalManager::AGame;

constexpr const char* TALENT_MODIFIER_PREFIX = "talent_";

// How often `talent` stands in `list[0 .. count)`.
int64_t CountTalentIn(const std::vector<TalentManager::TalentPtr>& list, const TalentDefinition* talent, size_t count)
{
    return std::count_if(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(std::min(count, list.size())),
                         [talent](const auto& entry) { return entry.get() == talent; });
}

} // namespace

void TalentManager::SetTalentDefinitions(std::vector<TalentPtr> predefined, std::vector<TalentPtr> repeating)
{
    m_InitialPredefinedTalentDefinitions = std::move(predefined);
    m_RepeatingTalentDefinitions = std::move(repeating);
}

// The save root is set by LoadRoutine and dropped by OnDestroy. Without it the level reads as 0
// and setting it does nothing.
int32_t TalentManager::CurrentTalentLevel() const { return _saveRoot ? _saveRoot->TalentLevel() : 0; }

void TalentManager::SetCurrentTalentLevel(int32_t level)
{
    if (_saveRoot)
        _saveRoot->SetTalentLevel(level);
}

std::vector<TalentManager::TalentPtr> TalentManager::AllTalents() const
{
    if (TalentDefinitionsTranslator::HasInstance())
        return TalentDefinitionsTranslator::Instance()->Definitions();
    std::vector<TalentPtr> talents;
    // Without the global list, the talents are gathered from the chain itself. A talent can stand
    // there several times but is listed once; a duplicate would make GetCurrentModifiers hand out
    // its modifier twice.
    for (const auto* list : {&m_InitialPredefinedTalentDefinitions, &m_RepeatingTalentDefinitions})
        for (const auto& talent : *list)
            if (talent && std::ranges::find(talents, talent) == talents.end())
                talents.push_back(talent);
    return talents;
}

int32_t TalentManager::MaxTalentLevelAvailableForPurchase() const
{
    const auto worlds = _worldManager.lock();
    const int64_t reached = worlds ? worlds->HighestWorldReachedIndex() : 0;
    // With 10 levels per world and world index 2 reached, 10 * 3 = 30 levels are open. The product
    // is formed in 64 bits and clamped, so large settings cannot wrap to a negative limit. Without
    // a world manager index 0 counts as reached, which opens the first world's share.
    const int64_t available = static_cast<int64_t>(m_LevelsPerWorldUnlocked) * (reached + 1);
    return static_cast<int32_t>(std::clamp<int64_t>(available, 0, std::numeric_limits<int32_t>::max()));
}

// With 4 levels bought, 4 and below are Purchased, 5 is Purchasable if the worlds reached allow
// it, and 6 onward is Locked. The comparison uses 64 bits because current + 1 would overflow at
// the largest int32_t. The maximum level plays no part here; CanUpgradeTalent and
// HasEnoughCurrencyForTalent test it.
TalentState TalentManager::GetTalentState(int32_t level) const
{
    const int32_t current = CurrentTalentLevel();
    if (level <= current)
        return TalentState::Purchased;
    if (static_cast<int64_t>(level) == static_cast<int64_t>(current) + 1 &&
        level <= MaxTalentLevelAvailableForPurchase())
        return TalentState::Purchasable;
    return TalentState::Locked;
}

int32_t TalentManager::GetWorldRequiredForTalent(int32_t level) const
{
    return static_cast<int32_t>(
        std::ceil(static_cast<float>(level - 1) / static_cast<float>(std::max(m_LevelsPerWorldUnlocked, 1))));
}

Engine::Ptr<Vesk::CurrencySystem::CurrencyAmountInt> TalentManager::GetTalentCost(int32_t index) const
{
    if (!m_PricingDefinition)
    {
        VDEBUG_LOG_ERROR(LogHeader::For<TalentManager>() + "No '_PricingDefinition': talents cost nothing");
        return Engine::MakeObject<Vesk::CurrencySystem::CurrencyAmountInt>();
    }
    // Prices go by level, not position: index 0 asks for the price of level 1.
    return m_PricingDefinition->GetPrice(index + 1);
}

bool TalentManager::HasEnoughCurrencyForTalent(int32_t index) const
{
    // A finished chain counts as unaffordable, which also keeps the notification off once the last
    // level is bought.
    if (index >= m_MaxLevel)
        return false;
    const auto currencies = _currencyManager.lock();
    const auto cost = GetTalentCost(index);
    return currencies && cost->CurrencyDefinition() &&
           currencies->HasEnoughCurrency(static_cast<const Vesk::CurrencySystem::ICurrencyAmount<>*>(cost.get()));
}

// The level returned is how often the talent stands in the chain up to and including `index`. Take
// a start of A, B, A and a cycle of B, C. Index 2 is A at level 2. Index 6 lies 3 past the start,
// so cycles is 1 and inCycle is 1: that is C, with 0 from the start, 1 from the full cycle and 1
// from the current one, so level 2. An empty start, a negative index or a missing cycle gives an
// empty entry.
TalentEntryData TalentManager::GetOrderedTalentDefinitionByIndex(int32_t index) const
{
    const auto& predefined = m_InitialPredefinedTalentDefinitions;
    const auto& repeating = m_RepeatingTalentDefinitions;
    if (predefined.empty() || index < 0)
        return {};
    const auto position = static_cast<size_t>(index);
    if (position < predefined.size())
    {
        const TalentPtr& talent = predefined[position];
        return {talent, static_cast<int32_t>(CountTalentIn(predefined, talent.get(), position + 1))};
    }
    // Past the fixed start the chain needs a cycle; ValidateChain has reported a missing one.
    if (repeating.empty())
        return {};
    const size_t past = position - predefined.size();
    const size_t cycles = past / repeating.size();
    const size_t inCycle = past % repeating.size();
    const TalentPtr& talent = repeating[inCycle];
    const int64_t level = CountTalentIn(predefined, talent.get(), predefined.size()) +
                          CountTalentIn(repeating, talent.get(), repeating.size()) * static_cast<int64_t>(cycles) +
                          CountTalentIn(repeating, talent.get(), inCycle + 1);
    return {talent, static_cast<int32_t>(std::min<int64_t>(level, std::numeric_limits<int32_t>::max()))};
}

bool TalentManager::CanUpgradeTalent(const TalentDefinition* talent) const
{
    // The count of levels bought is also the index of the next position. Testing it against the
    // maximum first means next + 1 cannot overflow. Funds are not looked at here.
    const int32_t next = CurrentTalentLevel();
    if (!talent || next >= m_MaxLevel || GetTalentState(next + 1) != TalentState::Purchasable)
        return false;
    return GetOrderedTalentDefinitionByIndex(next).TalentDefinition.get() == talent;
}

void TalentManager::UpgradeTalent(const TalentPtr& talent)
{
    // The buttons spend first; this guard keeps a stale row from buying a position it does not show.
    if (!CanUpgradeTalent(talent.get()))
    {
        VDEBUG_LOG_ERROR(LogHeader::For<TalentManager>() + "Talent '" + (talent ? talent->UniqueID() : "null") +
                         "' is not the purchasable next position " + std::to_string(CurrentTalentLevel()) +
                         ": nothing bought");
        return;
    }
    // The price is looked up before the level rises, because afterwards the same call would give
    // the cost of the following position.
    const auto price = GetTalentCost(CurrentTalentLevel());
    SetCurrentTalentLevel(CurrentTalentLevel() + 1);
    _newTalentUnlockedSignal.Dispatch();
    talent->Upgrade();
    if (const auto& events = AGame::GlobalEventAggregator())
    {
        TalentUpgradeEvent upgrade(talent->AnalyticsID(), CurrentTalentLevel(), price);
        events->Trigger(upgrade);
    }
    OnTalentsChanged();
}

void TalentManager::RemoveTalentProgress()
{
    // The chain length and the talents' own levels have to fall together; resetting one alone
    // would leave them at odds until the next RebuildLevels. Nothing is paid back here.
    SetCurrentTalentLevel(0);
    for (const auto& talent : AllTalents())
        if (talent)
            talent->Reset();
    OnTalentsChanged();
}

Engine::Seq<Engine::Ptr<Vesk::Modifiers::IModifier>> TalentManager::GetCurrentModifiers()
{
    const auto self = SharedAs<Vesk::Modifiers::IModifierProvider>();
    std::vector<Engine::Ptr<Vesk::Modifiers::IModifier>> modifiers;
    for (const auto& talent : AllTalents())
    {
        if (!talent)
            continue;
        // What goes out is a copy under a prefixed ID, made with this manager passed along as the
        // provider. Null modifiers are passed over, as are null talents above.
        for (const auto& modifier : talent->GetCurrentModifiers())
            if (modifier)
                modifiers.push_back(modifier->GetCopy(TALENT_MODIFIER_PREFIX + modifier->ID(), nullptr, self));
    }
    return Engine::Seq<Engine::Ptr<Vesk::Modifiers::IModifier>>::FromVector(std::move(modifiers));
}

void TalentManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_SaveData", m_SaveData);
    context.ReadReference(fields, "_TalentUnlockableNotification", m_TalentUnlockableNotification);
    context.ReadReference(fields, "_PricingDefinition", m_PricingDefinition);
    context.ReadReferenceList(fields, "_InitialPredefinedTalentDefinitions", m_InitialPredefinedTalentDefinitions,
                              Engine::AssetLoadContext::EmptyEntries::Drop);
    context.ReadReferenceList(fields, "_RepeatingTalentDefinitions", m_RepeatingTalentDefinitions,
                              Engine::AssetLoadContext::EmptyEntries::Drop);
    // A value that fails its check is reported and the earlier one stays. The limit matters to
    // LoadRoutine, which clamps the saved level between 0 and m_MaxLevel: std::clamp is undefined
    // when the upper bound lies below the lower.
    int32_t maxLevel = m_MaxLevel;
    if (context.Read(fields, "_MaxLevel", maxLevel))
    {
        if (maxLevel < 0)
            context.NonFatalError("_MaxLevel", "must be 0 or more, found " + std::to_string(maxLevel));
        else
            m_MaxLevel = maxLevel;
    }
    int32_t perWorld = m_LevelsPerWorldUnlocked;
    if (context.Read(fields, "_LevelsPerWorldUnlocked", perWorld))
    {
        if (perWorld < 1)
            context.NonFatalError("_LevelsPerWorldUnlocked", "must be 1 or more, found " + std::to_string(perWorld));
        else
            m_LevelsPerWorldUnlocked = perWorld;
    }
}

void TalentManager::ValidateChain() const
{
    // A chain without a cycle is accepted as long as the start covers it: 5 predefined talents
    // satisfy a maximum of 5, while a maximum of 6 is reported. The outcome is a log entry, and
    // loading goes on.
    if (m_InitialPredefinedTalentDefinitions.empty())
        VDEBUG_LOG_ERROR(LogHeader::For<TalentManager>() +
                         "No '_InitialPredefinedTalentDefinitions': the chain has no talents");
    else if (m_RepeatingTalentDefinitions.empty() &&
             static_cast<size_t>(m_MaxLevel) > m_InitialPredefinedTalentDefinitions.size())
        VDEBUG_LOG_ERROR(LogHeader::For<TalentManager>() + "No '_RepeatingTalentDefinitions': positions past " +
                         std::to_string(m_InitialPredefinedTalentDefinitions.size()) + " have no talent");
}

Engine::Task<> TalentManager::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    Engine::Ptr<WorldManager> worlds;
    if (!AGame::TryGetService(worlds))
        VDEBUG_LOG_ERROR(LogHeader::For<TalentManager>() + "No WorldManager: only the first world's talents are open");
    _worldManager = worlds;
    Engine::Ptr<Vesk::CurrencySystem::ICurrencyManager> currencies;
    AGame::TryGetService(currencies);
    _currencyManager = currencies;

    if (m_SaveData)
        _saveRoot = m_SaveData->GetValue();
    if (!_saveRoot)
    {
        VDEBUG_LOG_ERROR(LogHeader::For<TalentManager>() + "No '_SaveData': talents start fresh and are not saved");
        _saveRoot = Engine::MakeObject<TalentsSaveDataRoot>();
    }
    // Paired with PopReferenceCount in OnDestroy, for a stored root and a fresh one alike.
    _saveRoot->PushReferenceCount();
    ValidateChain();
    // A damaged level would walk that many positions and buy past the end of the chain.
    const int32_t saved = _saveRoot->TalentLevel();
    const int32_t clamped = std::clamp(saved, 0, m_MaxLevel);
    if (clamped != saved)
    {
        VDEBUG_LOG_ERROR(LogHeader::For<TalentManager>() + "Saved \"TalentLevel\" " + std::to_string(saved) +
                         " is outside 0 to " + std::to_string(m_MaxLevel) + " - using " + std::to_string(clamped));
        _saveRoot->SetTalentLevel(clamped);
    }
    // The levels must be right before others are told: the dispatch and AddProvider below can lead
    // to GetCurrentModifiers, which reads them.
    RebuildLevels();
    OnTalentsChanged();

    Engine::Ptr<Vesk::Modifiers::ModifierManager> modifiers;
    if (AGame::TryGetService(modifiers))
    {
        modifiers->AddProvider(SharedAs<Vesk::Modifiers::IModifierProvider>());
        // Remembered so that OnDestroy withdraws the provider just when it was added.
        _providing = true;
    }
    else
        VDEBUG_LOG_ERROR(LogHeader::For<TalentManager>() + "No ModifierManager: the talents change no stat");
    if (currencies && currencies->SignalOnCurrencyChange())
        currencies->SignalOnCurrencyChange()->AddListener(_onCurrencyChanged);
    UpdateNotifications();
    if (progress)
        progress(1.0f);
    co_return;
}

void TalentManager::RebuildLevels()
{
    // The loop below replays the purchases: with a chain of A, B, A and 3 levels bought, A ends at
    // 2 and B at 1. The reset comes first because Upgrade adds to whatever level is there, so a
    // second run would count twice. Positions without a talent are skipped.
    for (const auto& talent : AllTalents())
        if (talent)
            talent->Reset();
    for (int32_t index = 0; index < CurrentTalentLevel(); ++index)
        if (const auto entry = GetOrderedTalentDefinitionByIndex(index); entry.TalentDefinition)
            entry.TalentDefinition->Upgrade();
}

void TalentManager::OnTalentsChanged()
{
    UpdateNotifications();
    _modifiersUpdatedSignal.Dispatch(this);
}

void TalentManager::UpdateNotifications()
{
    if (!m_TalentUnlockableNotification)
        return;
    // The notification shows 1 or 0, not the number of affordable levels, because the chain offers
    // a single next position.
    const int32_t next = CurrentTalentLevel();
    const bool buyable = GetTalentState(next + 1) == TalentState::Purchasable && HasEnoughCurrencyForTalent(next);
    m_TalentUnlockableNotification->SetOwnNotificationsCount(buyable ? 1 : 0);
}

void TalentManager::OnCurrencyChanged(Vesk::CurrencySystem::ACurrencyPocket<>* pocket,
                                      const Vesk::CurrencySystem::ICurrencyChange*)
{
    if (!pocket)
        return;
    // The soft currency pays the talents; a price in another currency is watched as well.
    const auto changed = pocket->Definition();
    const auto soft = CurrencyGlobalData::SoftCurrency();
    const bool pricing = m_PricingDefinition && changed == m_PricingDefinition->CurrencyDefinition();
    if ((soft && changed == soft) || pricing)
        UpdateNotifications();
}

void TalentManager::PopulateDependencies(DependencySet& dependencies)
{
    ALoadableServiceManager::PopulateDependencies(dependencies);
    dependencies.insert(typeid(Vesk::CurrencySystem::ICurrencyManager));
}

void TalentManager::OnDestroy()
{
    if (_providing)
        if (Engine::Ptr<Vesk::Modifiers::ModifierManager> modifiers; AGame::TryGetService(modifiers))
            modifiers->RemoveProvider(SharedAs<Vesk::Modifiers::IModifierProvider>());
    _providing = false;
    if (const auto currencies = _currencyManager.lock(); currencies && currencies->SignalOnCurrencyChange())
        currencies->SignalOnCurrencyChange()->RemoveListener(_onCurrencyChanged);
    // The root is still null when loading did not take place, and then there is no reference count
    // to give back.
    if (_saveRoot)
        _saveRoot->PopReferenceCount();
    _saveRoot.reset();
    ALoadableServiceManager::OnDestroy();
}

} // namespace Cogfront
