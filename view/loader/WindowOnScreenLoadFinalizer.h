#pragma once

#include "view/loader/ScreenLoadFinalizer.h"
#include "view/windows/WindowDefinition.h"

namespace Vesk::Loader
{

/// Finishes the start-up by changing to its screen and then opening its window on the window root.
class WindowOnScreenLoadFinalizer : public ScreenLoadFinalizer
{
public:
    /// A finalizer without screen and window (it answers false).
    WindowOnScreenLoadFinalizer() = default;
    /// A finalizer changing to `screen` and opening `window`.
    WindowOnScreenLoadFinalizer(Engine::Ptr<Vesk::View::ScreenDefinition> screen,
                                Engine::Ptr<Vesk::View::WindowDefinition> window)
        : ScreenLoadFinalizer(std::move(screen)), m_Window(std::move(window))
    {
    }

    /// The window to open (authored as "_Window"), or null.
    const Engine::Ptr<Vesk::View::WindowDefinition>& Window() const { return m_Window; }

    /// The screen steps; false when they answer false or without window (the screen changed all the same);
    /// else waits for the window manager, opens the window without awaiting its life, true.
    Engine::Task<bool> TryFinalizeLoad() override;

    /// Reads "_Screen" and "_Window".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Authored as "_Window".
    Engine::Ptr<Vesk::View::WindowDefinition> m_Window;
};

} // namespace Vesk::Loader
