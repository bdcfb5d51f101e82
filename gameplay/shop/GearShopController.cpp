/*
 * Stocks the shop slots and keeps the luck value that decides discounts. A roll first empties the
 * slots, then takes the oldest queued entry or, with an empty queue, draws from the current chance
 * table; both routes end in Offer, which creates the gear and sets its price. InitializeGearDrops
 * supplies the table and opens the build phase without rolling, and ClearShopItems closes it. The
 * roll itself does not test the phase, so callers have to.
 */
#include "gameplay/shop/GearShopController.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "currency/model/CurrencyAmount.h"
#include "gameplay/gears/ABaseGearController.h"
#include "gameplay/gears/ABaseGearDefinition.h"
#include "gameplay/gears/GearFactory.h"
#include "gameplay/globaldata/GameplayGlobalData.h"
#include "gameplay/grid/ShopSlotController.h"
#include "gameplay/shop/GearChanceTablePreset.h"
#include "gameplay/shop/GearShopGlobalConfig.h"
#include "platform/random/Random.h"
#include "progression/modifiers/ModifierManager.h"

namespace Cogfront
{
namespace
{

constexpr float LuckyPriceFactor = 0.5f;

} // namespace

void GearShopController::SetSceneReferences(Engine::Ptr<Cogfront::GearFactory> gearFactory,
                                            std::vector<Engine::Ptr<ShopSlotController>> shopSlots)
{
    m_GearFactory = std::move(gearFactory);
    m_ShopSlots = std::move(shopSlots);
}

void GearShopController::Awake()
{
    Engine::Ptr<Vesk::Modifiers::ModifierManager> modifiers;
    Vesk::Core::GlobalManager::AGame::TryGetService(modifiers);
    // Held weakly, so OnDestroy can unregister if the manager still exists and skip it otherwise.
    _modifierManager = modifiers;
    if (modifiers != nullptr)
        modifiers->AddReceiver(SharedAs<Vesk::Modifiers::IModifierReceiver>());
    const auto globalData = GameplayGlobalData::Instance();
    if (globalData != nullptr && globalData->GearShopGlobalConfig() != nullptr)
        _shopLuck.SetBaseValue(globalData->GearShopGlobalConfig()->BaseLuck());
    else
        _shopLuck.SetBaseValue(GearShopGlobalConfig().BaseLuck());
}

void GearShopController::OnDestroy()
{
    if (const auto modifiers = _modifierManager.lock())
        modifiers->RemoveReceiver(SharedAs<Vesk::Modifiers::IModifierReceiver>());
}

Engine::Seq<Vesk::Modifiers::AModifiableVariable*> GearShopController::GetAllModifiableVariables()
{
    return Engine::Seq<Vesk::Modifiers::AModifiableVariable*>::Of({&_shopLuck});
}

// Queued entries are left alone and still go before the new table. A null table is accepted here
// and reported at the next roll that needs it.
void GearShopController::InitializeGearDrops(Engine::Ptr<GearChanceTablePreset> table)
{
    _dropChances = std::move(table);
    _isInBuildPhase = true;
}

void GearShopController::AddGearsToQueue(ShopQueueEntry entry) { _gearsShopQueue.push_back(std::move(entry)); }

void GearShopController::ClearShopItems()
{
    // The queue and the chance table survive this; just the slots and the phase flag change.
    ClearSlots();
    _isInBuildPhase = false;
}

void GearShopController::ClearSlots()
{
    for (const auto& slot : m_ShopSlots)
    {
        if (!Engine::IsAlive(slot))
            continue;
        slot->UnequipAndDestroy();
        slot->ClearPrice();
        // The mark has to be reset here because Offer switches it on for lucky gears but never
        // off.
        slot->SetDiscounted(false);
    }
}

void GearShopController::ClearAndGenerateShopItems()
{
    ClearSlots();
    if (!_gearsShopQueue.empty())
        RollQueuedEntry();
    else
        RollFromTable();
}

void GearShopController::RollQueuedEntry()
{
    // The entry leaves the queue before its gears are offered, so it serves a single roll even if
    // gears cannot be created.
    const ShopQueueEntry entry = std::move(_gearsShopQueue.front());
    _gearsShopQueue.pop_front();
    // Gears match slots by index and the shorter list ends the loop: two gears for five slots
    // leave three slots empty, and surplus gears are dropped. A gear whose slot is no longer alive
    // is not moved to another one.
    for (size_t i = 0; i < m_ShopSlots.size() && i < entry.Gears.size(); ++i)
        if (Engine::IsAlive(m_ShopSlots[i]))
            Offer(*m_ShopSlots[i], entry.Gears[i].Definition, entry.Gears[i].IsLucky);
}

void GearShopController::RollFromTable()
{
    if (_dropChances == nullptr)
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<GearShopController>() + "No gear definition remaining in bag!");
        return;
    }
    // A new bag per roll picks up gears unlocked since the last one and brings back those removed
    // by draws without duplicates.
    const auto bag = _dropChances->CreateBag();
    const bool withDuplicates = _dropChances->AllowDuplicateGears();
    for (const auto& slot : m_ShopSlots)
    {
        Engine::Ptr<ABaseGearDefinition> definition;
        // The draw comes before the slot's alive check, so a dead slot still uses up a draw.
        // Without duplicates, a bag of three entries serves three slots; the fourth draw fails and
        // ends the roll, leaving the remaining slots empty.
        const bool drawn = withDuplicates ? bag->TryGetRandom(definition) : bag->TryGetRandomAndRemove(definition);
        if (!drawn || definition == nullptr)
        {
            VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<GearShopController>() + "No gear definition remaining in bag!");
            return;
        }
        // Luck is compared with a fresh random value for each offer: at luck 0.2, a value of 0.1
        // is lucky and 0.3 is not.
        if (Engine::IsAlive(slot))
            Offer(*slot, definition, Engine::Random::Value() < _shopLuck.CurrentValue());
    }
}

void GearShopController::Offer(ShopSlotController& slot, const Engine::Ptr<ABaseGearDefinition>& definition,
                               bool isLucky)
{
    const auto gear =
        Engine::IsAlive(m_GearFactory) && definition != nullptr ? m_GearFactory->CreateGear(definition) : nullptr;
    // The factory has logged why it made nothing; the slot stays empty rather than showing a price for no gear.
    if (gear == nullptr)
        return;
    gear->DisableBehaviour();
    slot.SetGear(gear);
    ShopSlotController::AmountPtr price = definition->Price();
    if (isLucky)
    {
        // A price of 10 becomes 5. The result replaces the local price, which is handed to the
        // slot after the discount mark is set.
        price = price->Multiply(LuckyPriceFactor);
        slot.SetDiscounted(true);
    }
    slot.SetPrice(std::move(price));
}

bool GearShopController::TryGetShopSlotWithGear(const Engine::Ptr<ABaseGearDefinition>& definition,
                                                Engine::Ptr<ShopSlotController>& slot) const
{
    for (const auto& candidate : m_ShopSlots)
        if (Engine::IsAlive(candidate) && Engine::IsAlive(candidate->CurrentGear()) &&
            candidate->CurrentGear()->BaseGearDefinition() == definition)
        {
            slot = candidate;
            return true;
        }
    // Clears the output on failure so the caller is not left with a slot from an earlier search.
    slot = nullptr;
    return false;
}

} // namespace Cogfront
