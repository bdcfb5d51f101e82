#pragma once

namespace Vesk::View
{

/// The events of a window's life, in the order a window goes through them.
enum class WindowEventType
{
    /// The window starts opening.
    Opening = 0,
    /// The window has opened.
    Open = 1,
    /// The window starts closing.
    Closing = 2,
    /// The window has closed.
    Closed = 3,
    /// The last open window has closed.
    AllClosed = 4,
};

} // namespace Vesk::View
