#pragma once

#include <string>

#include "platform/time/TimeSpan.h"
#include "progression/timers/ITimeSpanFormatter.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Text;
}

namespace Vesk::Timer
{

/// A view that shows a time span as text, through its formatter (authored as "_DisplayFormatter"); without one, in
/// seconds begun as [d.]hh:mm:ss. The text goes to its text component, by default the one on its own object.
class TimeSpanDisplay : public View::AViewBehaviour
{
public:
    /// Shows `timeSpan`; the text component is written only when the text changes.
    void Display(Engine::TimeSpan timeSpan);
    /// The text shown last.
    const std::string& DisplayedText() const { return _displayedText; }

    /// The formatter, or null.
    const Engine::Ptr<ITimeSpanFormatter>& DisplayFormatter() const { return m_DisplayFormatter; }
    /// Sets the formatter.
    void SetDisplayFormatter(Engine::Ptr<ITimeSpanFormatter> formatter) { m_DisplayFormatter = std::move(formatter); }
    /// Sets the text component written to (null: the one on its own object).
    void SetTextComponent(const Engine::Ptr<Engine::Text>& text) { _text = text; }

    /// Reads "_DisplayFormatter"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Authored as "_DisplayFormatter".
    Engine::Ptr<ITimeSpanFormatter> m_DisplayFormatter;

private:
    Engine::Weak<Engine::Text> _text;
    std::string _displayedText;
};

} // namespace Vesk::Timer
