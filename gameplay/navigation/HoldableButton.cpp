/*
 * Repeats a button's click from a coroutine while the pointer is down. A press starts the routine
 * at the longest interval, and each round waits, shortens the interval and dispatches onClick. A
 * release stops the routine through the handle kept in `_holdRoutine`.
 */
#include "gameplay/navigation/HoldableButton.h"

#include <algorithm>

#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

void HoldableButton::OnPointerDown(Engine::PointerEventData& eventData)
{
    Button::OnPointerDown(eventData);
    // A second press without a release between them would otherwise leave two routines clicking
    // side by side.
    StopHold();
    _currentHoldInterval = m_MaxHoldInterval;
    _holdRoutine = StartCoroutine(HoldRoutine(SharedAs<HoldableButton>()));
}

void HoldableButton::OnPointerUp(Engine::PointerEventData& eventData)
{
    Button::OnPointerUp(eventData);
    StopHold();
}

void HoldableButton::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    Button::ReadFields(fields, context);
    context.ReadNonNegative(fields, "_MaxHoldInterval", m_MaxHoldInterval);
    context.ReadNonNegative(fields, "_MinHoldInterval", m_MinHoldInterval);
    context.ReadNonNegative(fields, "_HoldIntervalDecrease", m_HoldIntervalDecrease);
}

Engine::IEnumerator HoldableButton::HoldRoutine(Engine::Weak<HoldableButton> button)
{
    while (true)
    {
        float interval = 0.0f;
        {
            // Held weakly between waits: the routine runs on the button's own object.
            const auto held = button.lock();
            // Interactability is looked at before each wait, so a wait already under way still
            // ends in its click.
            if (!Engine::IsAlive(held) || !held->IsInteractable())
            {
                // The routine is about to end by itself, so the handle is dropped and a later
                // StopHold has nothing to stop.
                if (held != nullptr)
                    held->_holdRoutine.reset();
                co_return;
            }
            interval = held->_currentHoldInterval;
        }
        co_yield Engine::WaitForSeconds(interval);
        const auto held = button.lock();
        if (!Engine::IsAlive(held))
            co_return;
        // With the default values the waits are 0.5, 0.4, 0.3, 0.2 and then 0.1 s for good, as the
        // maximum keeps them from going lower.
        held->_currentHoldInterval =
            std::max(held->m_MinHoldInterval, held->_currentHoldInterval - held->m_HoldIntervalDecrease);
        held->onClick().Dispatch();
    }
}

void HoldableButton::StopHold()
{
    if (_holdRoutine != nullptr)
        StopCoroutine(_holdRoutine);
    _holdRoutine.reset();
}

} // namespace Cogfront
