#pragma once

#include <cstdint>

#include "gameplay/modifiers/IFreeRerollVariableOwner.h"
#include "platform/signals/Signal.h"
#include "progression/modifiers/IntModifiableVariable.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/sequence/Seq.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::Modifiers
{
class ModifierManager;
} // namespace Vesk::Modifiers

namespace Vesk::CurrencySystem
{
class CurrencyAmountInt;
class ICurrencyManager;
} // namespace Vesk::CurrencySystem

namespace Cogfront
{

class GearShopController;
class RerollCostDisplayView;

/// The shop's reroll button: a few free rerolls per level, then run coins at a cost that grows with each paid one.
/// Free-reroll modifiers reach it: it is a modifier receiver while it lives.
class RerollController : public Engine::MonoBehaviour, public IFreeRerollVariableOwner
{
public:
    /// "_BaseCost", "_CostIncrease" and "_BaseFreeRerollCount".
    void SetCosts(int32_t baseCost, int32_t costIncrease, int32_t baseFreeRerollCount);
    /// "_ShopController", "_RerollButton" and "_RerollCostDisplay" (optional).
    void SetSceneReferences(Engine::Ptr<GearShopController> shopController, Engine::Ptr<Engine::Button> rerollButton,
                            Engine::Ptr<RerollCostDisplayView> rerollCostDisplay);

    /// The run coins of the next paid reroll.
    Engine::Ptr<Vesk::CurrencySystem::CurrencyAmountInt> CurrentCost() const;
    /// Rerolls the shop when it is in its build phase and the reroll is free or paid; false changes nothing.
    bool TryReroll();
    /// A new level: no rerolls done, the authored free rerolls.
    void Reset();
    void UpdateDisplay();

    Vesk::Modifiers::IntModifiableVariable& FreeReroll() override { return _freeReroll; }
    /// Dispatched after each granted reroll.
    Engine::Signal<>& OnRerollSignal() { return _onRerollSignal; }
    Engine::Seq<Vesk::Modifiers::AModifiableVariable*> GetAllModifiableVariables() override;

protected:
    /// Binds the button's click and registers with the modifier manager.
    void Awake() override;
    void OnDestroy() override;
    /// Takes the currency manager, then Reset.
    void Start() override;

private:
    int32_t m_BaseCost = 0;
    int32_t m_CostIncrease = 0;
    int32_t m_BaseFreeRerollCount = 0;
    Engine::Ptr<GearShopController> m_ShopController;
    Engine::Ptr<Engine::Button> m_RerollButton;
    Engine::Ptr<RerollCostDisplayView> m_RerollCostDisplay;
    Engine::Weak<Vesk::CurrencySystem::ICurrencyManager> _currencyManager;
    Engine::Weak<Vesk::Modifiers::ModifierManager> _modifierManager;
    int32_t _rerollCount = 0;
    Engine::Signal<> _onRerollSignal;
    Vesk::Modifiers::IntModifiableVariable _freeReroll{0};
};

} // namespace Cogfront
