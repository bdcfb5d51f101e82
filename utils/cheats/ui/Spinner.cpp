/*
 * Adds up horizontal drag across events and turns it into step signals, carrying the unspent
 * remainder into the next event.
 */
#include "utils/cheats/ui/Spinner.h"

#include "platform/ui/events/PointerEventData.h"

#include <cmath>

namespace Vesk::Debugging::Cheats::UI
{

void Spinner::OnBeginDrag(Engine::PointerEventData&)
{
    if (IsInteractable())
        _dragDelta = 0.0f;
}

void Spinner::OnDrag(Engine::PointerEventData& eventData)
{
    if (!IsInteractable())
        return;
    _dragDelta += eventData.delta().x;
    // A threshold that is not positive would make every movement endless steps.
    if (!(m_DragThreshold > 0.0f) || std::abs(_dragDelta) <= m_DragThreshold)
        return;
    auto steps = static_cast<int>(std::floor(std::abs(_dragDelta) / m_DragThreshold));
    bool rightward = _dragDelta > 0.0f;
    for (int step = 0; step < steps; ++step)
        (rightward ? m_OnSpinIncrement : m_OnSpinDecrement).Dispatch();
    // Keeps the signed remainder: with a threshold of 20, a delta of -50 raises two decrements and
    // leaves -10.
    _dragDelta -= (rightward ? 1.0f : -1.0f) * static_cast<float>(steps) * m_DragThreshold;
}

} // namespace Vesk::Debugging::Cheats::UI
