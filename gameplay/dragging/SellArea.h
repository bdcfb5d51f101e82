#pragma once

#include <cstdint>

#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::CurrencySystem
{
template <class T> class ICurrencyAmount;
} // namespace Vesk::CurrencySystem

namespace Vesk::CurrencySystem::View
{
class CurrencyDisplay;
} // namespace Vesk::CurrencySystem::View

namespace Vesk::UI::MultiViews
{
class MultiViewMasterController;
} // namespace Vesk::UI::MultiViews

namespace Cogfront
{

/// What the sell area shows.
enum class SellAreaState : int32_t
{
    Idle = 0,
    DraggingGear = 1,
    GearHover = 2,
};

/// Where grid gears are dropped to be sold: it shows the sell price and its state while a gear is dragged.
class SellArea : public Engine::MonoBehaviour
{
public:
    /// "_CurrencyDisplay" and "_StateMultiView" (each optional).
    void SetViews(Engine::Ptr<Vesk::CurrencySystem::View::CurrencyDisplay> currencyDisplay,
                  Engine::Ptr<Vesk::UI::MultiViews::MultiViewMasterController> stateMultiView);

    /// The last state set.
    SellAreaState State() const { return _state; }
    /// Switches the multi-view to the state of that name, only when its current state is named otherwise.
    void SetState(SellAreaState state);
    void SetPrice(const Engine::Ptr<Vesk::CurrencySystem::ICurrencyAmount<void>>& price);

private:
    Engine::Ptr<Vesk::CurrencySystem::View::CurrencyDisplay> m_CurrencyDisplay;
    Engine::Ptr<Vesk::UI::MultiViews::MultiViewMasterController> m_StateMultiView;
    SellAreaState _state = SellAreaState::Idle;
};

} // namespace Cogfront
