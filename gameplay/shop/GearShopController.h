#pragma once

#include <deque>
#include <vector>

#include "gameplay/modifiers/IShopLuckVariableOwner.h"
#include "gameplay/shop/ShopQueueEntry.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::Modifiers
{
class ModifierManager;
} // namespace Vesk::Modifiers

namespace Cogfront
{

class GearChanceTablePreset;
class GearFactory;
class ShopSlotController;

/// Fills the shop slots of a build phase with gears and their prices: a queued scripted entry first, otherwise
/// weighted draws from the wave's chance table, some of them lucky at half price.
class GearShopController : public Engine::MonoBehaviour, public IShopLuckVariableOwner
{
public:
    /// "_GearFactory" and "_ShopSlots" (their number is the number of offers per roll).
    void SetSceneReferences(Engine::Ptr<Cogfront::GearFactory> gearFactory,
                            std::vector<Engine::Ptr<ShopSlotController>> shopSlots);
    const std::vector<Engine::Ptr<ShopSlotController>>& ShopSlots() const { return m_ShopSlots; }

    /// The chance table of the next rolls; a build phase begins.
    void InitializeGearDrops(Engine::Ptr<GearChanceTablePreset> table);
    /// Empties the slots and rolls a new set of offers.
    void ClearAndGenerateShopItems();
    /// Destroys every offered gear and switches prices and discount marks off; the build phase ends.
    void ClearShopItems();
    /// From InitializeGearDrops to ClearShopItems: the shop may be rolled again.
    bool IsInBuildPhase() const { return _isInBuildPhase; }
    /// Queues a scripted roll for the next roll.
    void AddGearsToQueue(ShopQueueEntry entry);
    /// The first slot holding a gear of exactly `definition`.
    bool TryGetShopSlotWithGear(const Engine::Ptr<ABaseGearDefinition>& definition,
                                Engine::Ptr<ShopSlotController>& slot) const;

    Vesk::Modifiers::FloatModifiableVariable& ShopLuck() override { return _shopLuck; }
    Engine::Seq<Vesk::Modifiers::AModifiableVariable*> GetAllModifiableVariables() override;

protected:
    /// Registers with the modifier manager and takes the base luck from the global configuration.
    void Awake() override;
    void OnDestroy() override;

private:
    void ClearSlots();
    void RollQueuedEntry();
    void RollFromTable();
    // Puts a new gear of `definition` into `slot` at its price, halved when lucky.
    void Offer(ShopSlotController& slot, const Engine::Ptr<ABaseGearDefinition>& definition, bool isLucky);

    Engine::Ptr<Cogfront::GearFactory> m_GearFactory;
    std::vector<Engine::Ptr<ShopSlotController>> m_ShopSlots;
    std::deque<ShopQueueEntry> _gearsShopQueue;
    Vesk::Modifiers::FloatModifiableVariable _shopLuck;
    Engine::Ptr<GearChanceTablePreset> _dropChances;
    Engine::Weak<Vesk::Modifiers::ModifierManager> _modifierManager;
    bool _isInBuildPhase = false;
};

} // namespace Cogfront
