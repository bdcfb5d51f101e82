/*
 * Puts currency rewards on screen from three sources: granted instances, reward definitions and
 * generator presets. The type checks are dynamic casts, so a null reward or one of another kind is
 * turned down. Linked views are weak references read through CurrencyDisplayAlive, which treats a
 * destroyed view like one that was never set. In the list controller the slot index carries the
 * state: it is reset, moves on with each currency shown, and then marks where hiding starts.
 */
#include "rewards/displays/CurrencyRewardDisplays.h"

#include <algorithm>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "currency/displays/CurrencyDefinitionDisplay.h"
#include "currency/displays/CurrencyDisplay.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/object/TypeName.h"
#include "rewards/currency/CurrencyRewardDefinition.h"
#include "rewards/currency/ICurrencyRewardInstance.h"
#include "rewards/currency/RandomCurrencyRewardDefinition.h"
#include "rewards/generators/CurrencyRewardPreset.h"
#include "rewards/generators/RangeCurrencyRewardPreset.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::Rewards::CurrencyRewards::Display
{
namespace
{

// Gives null both when the reference has expired and when the object is still referenced but
// already destroyed; lock alone would return the second kind.
template <class T> Engine::Ptr<T> CurrencyDisplayAlive(const Engine::Weak<T>& weak)
{
    auto alive = weak.lock();
    return Engine::IsAlive(alive) ? alive : nullptr;
}

} // namespace

namespace Instances
{

bool CurrencyRewardInstanceDisplay::CanDisplay(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) const
{
    return std::dynamic_pointer_cast<ICurrencyRewardInstance>(rewardInstance) != nullptr;
}

// The two views are independent, so either can be missing. A null amount skips the definition,
// which is read from it, but is still passed on to the amount view.
void CurrencyRewardInstanceDisplay::DisplayRewardInstance(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance)
{
    auto currency = std::dynamic_pointer_cast<ICurrencyRewardInstance>(rewardInstance);
    if (!currency)
        return;
    auto amount = currency->CurrencyAmount();
    if (auto definition = CurrencyDisplayAlive(CurrencyDefinitionDisplay); definition && amount)
        definition->SetCurrencyDefinition(amount->CurrencyDefinition());
    if (auto display = CurrencyDisplayAlive(CurrencyDisplay))
        display->SetAmount(amount);
}

// The order matters. The object is switched on again after an earlier Hide, the index restarts at
// slot 0, and hiding comes last because it needs the final index. With two currencies in five
// slots the index ends at 2, and slots 2, 3 and 4 are hidden.
void CurrencyRIDisplayController::SetRewardInstance(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance)
{
    gameObject()->SetActive(true);
    CurrencyDisplayIndex = 0;
    AListRewardInstanceDisplayController::SetRewardInstance(rewardInstance);
    HideAdditionalRewards();
}

// A currency reward goes to the currency slots or nowhere: when no slot is free, it is reported
// and refused, not handed to the base class. Rewards of other kinds go straight to the base class.
bool CurrencyRIDisplayController::TryDisplayReward(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance)
{
    if (auto currency = std::dynamic_pointer_cast<ICurrencyRewardInstance>(rewardInstance))
    {
        if (DisplayCurrencyReward(currency->CurrencyAmount()))
            return true;
        VDEBUG_LOG_WARNING(Core::LogHeader::Of(*this) + "DisplayReward - unable to display reward on index 0 type " +
                           Engine::TypeName(typeid(*rewardInstance)));
        return false;
    }
    return AListRewardInstanceDisplayController::TryDisplayReward(rewardInstance);
}

// Takes one slot per call, in list order, and returns false without a slot list or once it is used
// up: with three slots, the fourth currency is refused. Views missing in a slot are skipped, but
// the slot still counts as used.
bool CurrencyRIDisplayController::DisplayCurrencyReward(const Engine::Ptr<CurrencySystem::ICurrencyAmount<>>& amount)
{
    if (!RewardDisplays || CurrencyDisplayIndex < 0 || CurrencyDisplayIndex >= static_cast<int>(RewardDisplays->size()))
        return false;
    const auto& slot = (*RewardDisplays)[static_cast<size_t>(CurrencyDisplayIndex)];
    // Pointers to the weak references are looped over, so the three views get the same amount
    // without copying the references.
    for (const auto* weak : {&slot.CurrencyDisplay, &slot.CurrencyDefinitionDisplay, &slot.CurrencyValueDisplay})
        if (auto display = CurrencyDisplayAlive(*weak))
            display->SetAmount(amount);
    if (auto toggle = CurrencyDisplayAlive(slot.VisibilityToggle))
        toggle->SetState(true);
    // Moving each filled slot behind its siblings makes the order on screen follow the order in
    // which the currencies were shown.
    if (auto root = CurrencyDisplayAlive(slot.RootTransform))
        root->SetAsLastSibling();
    ++CurrencyDisplayIndex;
    return true;
}

// Switches off the slots from the index onwards. When all slots are in use, the index equals the
// size and the loop does not run.
void CurrencyRIDisplayController::HideAdditionalRewards()
{
    if (!RewardDisplays)
        return;
    // The clamp must come before the cast: -1 as size_t would be larger than any list, and no slot
    // would be hidden.
    CurrencyDisplayIndex = std::max(CurrencyDisplayIndex, 0);
    for (size_t index = static_cast<size_t>(CurrencyDisplayIndex); index < RewardDisplays->size(); ++index)
        if (auto toggle = CurrencyDisplayAlive((*RewardDisplays)[index].VisibilityToggle))
            toggle->SetState(false);
}

// Hides the whole object and leaves slots and index alone; SetRewardInstance shows it again.
void CurrencyRIDisplayController::Hide() { gameObject()->SetActive(false); }

} // namespace Instances

namespace Definitions
{

bool CurrencyRewardDefinitionDisplay::CanDisplay(
    const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition) const
{
    return std::dynamic_pointer_cast<ACurrencyRewardDefinition>(rewardDefinition) != nullptr;
}

// The pointer type picks the overload: the cast pointer leads to the currency version below, and
// the original one goes to the base class. The base class runs for every definition, even when the
// currency version has returned early.
void CurrencyRewardDefinitionDisplay::DisplayRewardDefinition(
    const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition, float totalWeight)
{
    if (auto currency = std::dynamic_pointer_cast<ACurrencyRewardDefinition>(rewardDefinition))
        DisplayRewardDefinition(currency, totalWeight);
    RandomRewardDefinitionDisplay::DisplayRewardDefinition(rewardDefinition, totalWeight);
}

// Without the main display nothing is written, not even the value view or the amount text. A
// missing value view, in contrast, is just skipped.
void CurrencyRewardDefinitionDisplay::DisplayRewardDefinition(
    const Engine::Ptr<ACurrencyRewardDefinition>& rewardDefinition, float /*totalWeight*/)
{
    auto display = CurrencyDisplayAlive(CurrencyDisplay);
    if (!display)
    {
        // The preset may be null, in which case the message carries an empty name.
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "CurrencyDisplay is null (from preset '" +
                         (DisplayPreset() ? DisplayPreset()->Name() : std::string()) + "')");
        return;
    }
    auto amount = rewardDefinition->CompareCurrencyAmount();
    if (auto value = CurrencyDisplayAlive(CurrencyValueDisplay))
        value->SetAmount(amount);
    display->SetAmount(amount);
    // Fixed amounts show one number, random ones their minimum and maximum. Any other kind of
    // currency definition throws, after the views above have been set, so a new kind needs a
    // branch here.
    if (auto fixedInt = std::dynamic_pointer_cast<CurrencyIntRewardDefinition>(rewardDefinition))
        RandomAmountDisplay.UpdateDisplay(static_cast<double>(fixedInt->Value()));
    else if (auto fixedDouble = std::dynamic_pointer_cast<CurrencyDoubleRewardDefinition>(rewardDefinition))
        RandomAmountDisplay.UpdateDisplay(fixedDouble->Value());
    else if (auto rangeDouble = std::dynamic_pointer_cast<RandomCurrencyDoubleRewardDefinition>(rewardDefinition))
        RandomAmountDisplay.UpdateDisplay(rangeDouble->GetMin(), rangeDouble->GetMax());
    else if (auto rangeInt = std::dynamic_pointer_cast<RandomCurrencyIntRewardDefinition>(rewardDefinition))
        RandomAmountDisplay.UpdateDisplay(static_cast<double>(rangeInt->GetMin()),
                                          static_cast<double>(rangeInt->GetMax()));
    else
        throw Engine::ArgumentOutOfRangeException("rewardDefinition");
}

// Whitelist mode lets through only currency definitions whose currency is listed, so an empty or
// missing list lets nothing through. Blacklist mode stops only listed currencies: with gems
// listed, coins pass, and so does a reward that is no currency at all.
bool CurrencyRewardDefinitionDisplayPreset::CanDisplayRewardDefinition(
    const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition) const
{
    auto currency = std::dynamic_pointer_cast<ACurrencyRewardDefinition>(rewardDefinition);
    // Reads the definition without a null check, so both callers test the cast result first. A
    // missing list counts as containing nothing.
    const auto listed = [this](const Engine::Ptr<ACurrencyRewardDefinition>& definition) {
        return Currencies &&
               std::find(Currencies->begin(), Currencies->end(), definition->CurrencyDefinition()) != Currencies->end();
    };
    switch (FilterMode)
    {
    case CurrencyFilterMode::Whitelist:
        if (!Currencies || Currencies->empty() || !currency || !listed(currency))
            return false;
        break;
    case CurrencyFilterMode::Blacklist:
        if (currency && listed(currency))
            return false;
        break;
    // Any other mode applies no currency filter.
    default:
        break;
    }
    // Passing the filter is not enough; the base preset can still refuse the definition.
    return RewardDefinitionDisplayPreset::CanDisplayRewardDefinition(rewardDefinition);
}

void CurrencyRewardDefinitionDisplayPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // The base class reads its own fields from the same JSON object first.
    RewardDefinitionDisplayPreset::ReadFields(fields, context);
    context.Read(fields, "FilterMode", FilterMode);
    Rewards::Display::ReadPresetList(fields, "Currencies", Currencies, context);
}

bool RandomMultiCurrencyRewDefDisplay::CanDisplay(
    const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition) const
{
    return std::dynamic_pointer_cast<RandomMultiCurrencyRewardDefinition>(rewardDefinition) != nullptr;
}

// Passes the definition on without looking at its type; CanDisplay is where other kinds are turned
// away.
void RandomMultiCurrencyRewDefDisplay::DisplayRewardDefinition(
    const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition, float totalWeight)
{
    RandomAmountRewardDefinitionDisplay::DisplayRewardDefinition(rewardDefinition, totalWeight);
}

} // namespace Definitions

namespace Generators
{

// Accepts the two preset kinds that DisplayReward has a branch for; a third kind would have to be
// added in both places.
bool CurrencyRewardPresetDisplay::CanDisplayReward(
    const Engine::Ptr<Rewards::Generators::ARewardPreset>& rewardPreset) const
{
    return std::dynamic_pointer_cast<Rewards::Generators::CurrencyRewardPreset>(rewardPreset) ||
           std::dynamic_pointer_cast<Rewards::Generators::RangeCurrencyRewardPreset>(rewardPreset);
}

// A missing currency view does not stop the amount from being shown. A preset of another kind
// changes nothing, so whatever was displayed before stays.
void CurrencyRewardPresetDisplay::DisplayReward(const Engine::Ptr<Rewards::Generators::ARewardPreset>& rewardPreset)
{
    auto currencyDisplay = CurrencyDisplayAlive(m_CurrencyDisplay);
    if (auto single = std::dynamic_pointer_cast<Rewards::Generators::CurrencyRewardPreset>(rewardPreset))
    {
        if (currencyDisplay)
            currencyDisplay->SetCurrencyDefinition(single->Currency());
        // Both number types are brought to double for the value view, so an int amount of 250 is
        // passed as 250.0. A preset with neither kind of amount shows 0.
        const double value = single->IsIntAmount()      ? static_cast<double>(single->IntAmount())
                             : single->IsDoubleAmount() ? single->DoubleAmount()
                                                        : 0.0;
        m_ValueDisplay.UpdateDisplay(value);
    }
    else if (auto range = std::dynamic_pointer_cast<Rewards::Generators::RangeCurrencyRewardPreset>(rewardPreset))
    {
        if (currencyDisplay)
            currencyDisplay->SetCurrencyDefinition(range->Currency());
        m_ValueDisplay.UpdateDisplay(range->MinAmount(), range->MaxAmount());
    }
}

} // namespace Generators

} // namespace Vesk::Rewards::CurrencyRewards::Display
