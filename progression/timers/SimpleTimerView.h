#pragma once

#include <string>

#include "progression/timers/TimeSpanDisplay.h"
#include "progression/timers/TimerHandler.h"

namespace Vesk::Timer
{

/// A view of one named timer's remaining time: it follows the timer while it is shown and has an ID, and shows the
/// remaining time every frame it changes.
class SimpleTimerView : public TimeSpanDisplay
{
public:
    SimpleTimerView();

    /// The timer shown (authored as "_TimerID").
    const std::string& TimerID() const { return m_TimerID; }
    /// Stores the ID and, when the view is shown and the ID is not empty, follows that timer.
    void SetTimerID(std::string timerID);
    /// The handle of the followed timer.
    const Engine::Ptr<TimerHandler>& Handler() const { return _handler; }

    /// Reads "_TimerID" and the base's fields.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnShow() override;
    void OnHide() override;
    /// Shows the remaining time while following.
    void Update() override;

    /// Authored as "_TimerID".
    std::string m_TimerID;

private:
    void Follow();

    Engine::Ptr<TimerHandler> _handler;
};

} // namespace Vesk::Timer
