/*
 * Keeps the sell area's state and passes state and price on to two optional views. A state reaches
 * the multi-view by name: SetState turns it into a string and looks for that name in the view's
 * definition, so the names here must match those of the definition.
 */
#include "gameplay/dragging/SellArea.h"

#include <string>

#include "currency/displays/CurrencyDisplay.h"
#include "ui/multiviews/MultiViewDefinition.h"
#include "ui/multiviews/MultiViewMasterController.h"
#include "ui/multiviews/MultiViewStateID.h"

namespace Cogfront
{

namespace
{
const char* SellAreaStateName(SellAreaState state)
{
    switch (state)
    {
    case SellAreaState::Idle:
        return "Idle";
    case SellAreaState::DraggingGear:
        return "DraggingGear";
    case SellAreaState::GearHover:
        return "GearHover";
    }
    return "";
}
} // namespace

void SellArea::SetViews(Engine::Ptr<Vesk::CurrencySystem::View::CurrencyDisplay> currencyDisplay,
                        Engine::Ptr<Vesk::UI::MultiViews::MultiViewMasterController> stateMultiView)
{
    m_CurrencyDisplay = std::move(currencyDisplay);
    m_StateMultiView = std::move(stateMultiView);
}

void SellArea::SetState(SellAreaState state)
{
    // Stored before the view is checked, so State also answers when no multi-view is set.
    _state = state;
    if (!Engine::IsAlive(m_StateMultiView) || m_StateMultiView->Definition() == nullptr)
        return;
    const std::string name = SellAreaStateName(state);
    if (const auto& current = m_StateMultiView->CurrentState(); current != nullptr && current->Name() == name)
        return;
    // The first state of that name is taken; with none found the view stays as it is, although
    // State has changed.
    for (const auto& candidate : m_StateMultiView->Definition()->Collection())
        if (candidate != nullptr && candidate->Name() == name)
        {
            m_StateMultiView->SetState(candidate, false);
            return;
        }
}

void SellArea::SetPrice(const Engine::Ptr<Vesk::CurrencySystem::ICurrencyAmount<void>>& price)
{
    if (Engine::IsAlive(m_CurrencyDisplay))
        m_CurrencyDisplay->SetAmount(price);
}

} // namespace Cogfront
