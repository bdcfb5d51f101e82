#pragma once

#include <cstdint>

#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class Text;
} // namespace Engine

namespace Vesk::CurrencySystem
{
template <class T> class ICurrencyAmount;
} // namespace Vesk::CurrencySystem

namespace Vesk::CurrencySystem::View
{
class CurrencyDisplay;
} // namespace Vesk::CurrencySystem::View

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Cogfront
{

/// Shows what the next shop reroll costs, or how many free rerolls remain.
class RerollCostDisplayView : public Engine::MonoBehaviour
{
public:
    using Toggle = Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour>;

    /// "_CurrencyDisplay", "_IsFreeRerollToggle", "_CanRerollBeUsed" and "_FreeRerollRemainingText" (optional).
    void SetViews(Engine::Ptr<Vesk::CurrencySystem::View::CurrencyDisplay> currencyDisplay, Toggle isFreeRerollToggle,
                  Toggle canRerollBeUsed, Engine::Ptr<Engine::Text> freeRerollRemainingText);

    void SetFreeReroll(int32_t remaining);
    void SetCoinCost(const Engine::Ptr<Vesk::CurrencySystem::ICurrencyAmount<void>>& cost);

private:
    Engine::Ptr<Vesk::CurrencySystem::View::CurrencyDisplay> m_CurrencyDisplay;
    Toggle m_IsFreeRerollToggle;
    Toggle m_CanRerollBeUsed;
    Engine::Ptr<Engine::Text> m_FreeRerollRemainingText;
};

} // namespace Cogfront
