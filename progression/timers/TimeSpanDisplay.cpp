/*
 * Turns a time span into text and writes it to a text component, skipping the write while the text
 * stays the same, so it can be called every frame.
 */
#include "progression/timers/TimeSpanDisplay.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace Vesk::Timer
{

// Without a formatter, 1.2 seconds left is rounded up and shows as 00:00:02; a formatter gets the
// span unrounded and does its own rounding.
void TimeSpanDisplay::Display(Engine::TimeSpan timeSpan)
{
    // Seconds begun, so a running countdown never shows zero.
    std::string text = m_DisplayFormatter
                           ? m_DisplayFormatter->Format(timeSpan)
                           : Engine::TimeSpans::ToConstantString(std::chrono::ceil<std::chrono::seconds>(timeSpan));
    if (text == _displayedText)
        return;
    _displayedText = std::move(text);
    Engine::Ptr<Engine::Text> target = _text.lock();
    if (!target)
        target = GetComponent<Engine::Text>();
    if (Engine::IsAlive(target))
        target->SetText(_displayedText);
}

void TimeSpanDisplay::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    View::AViewBehaviour::ReadFields(fields, context);
    context.ReadPolymorphic(fields, "_DisplayFormatter", m_DisplayFormatter);
}

} // namespace Vesk::Timer
