#pragma once

namespace Vesk::Saving::Dirty
{

/// When a dirty-tracked storage is to be written next.
enum class SavingTime : int
{
    /// Nothing pending.
    None = 0,
    /// When the application is paused or quits.
    ApplicationPaused = 1,
    /// About one second after the marking.
    OneSecond = 2,
    /// At the end of the frame.
    EndOfFrame = 3,
};

} // namespace Vesk::Saving::Dirty
