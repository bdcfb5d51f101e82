#pragma once

namespace Engine
{

/// Special values of `Screen::sleepTimeout`.
struct SleepTimeout
{
    /// The screen never dims.
    static constexpr int NeverSleep = -1;
    /// The device's own setting.
    static constexpr int SystemSetting = -2;
};

} // namespace Engine
