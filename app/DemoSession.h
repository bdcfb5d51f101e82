#pragma once

// The main screen's short scripted session, played once start-up is over: a reward flies in to the gold display,
// a purchase spends some of it, energy is used, and the balances are saved at the end of the frame.

#include <memory>

#include "platform/tasks/Task.h"

namespace Cogfront
{

/// What the session tells the executable once it is over.
struct SessionReport
{
    /// The balances could not be written at the end of the session.
    bool LastSaveFailed = false;
};

/// Plays the session over the currency manager the start-up loaded, logging each step and filling `report`; logs an
/// error and returns when there is no manager or the content lacks its currencies.
Engine::Task<> PlayDemoSession(std::shared_ptr<SessionReport> report);

} // namespace Cogfront
