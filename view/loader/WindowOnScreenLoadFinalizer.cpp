/*
 * Extends the screen finalizer with a window: the base's screen change is awaited first, so the
 * window opens only after that step has ended.
 */
#include "view/loader/WindowOnScreenLoadFinalizer.h"

#include "core/globalmanager/AGame.h"
#include "platform/assets/AssetLoadContext.h"
#include "view/windows/WindowManager.h"

namespace Vesk::Loader
{

using Vesk::Core::GlobalManager::AGame;

Engine::Task<bool> WindowOnScreenLoadFinalizer::TryFinalizeLoad()
{
    Engine::Ptr<WindowOnScreenLoadFinalizer> self = SharedAs<WindowOnScreenLoadFinalizer>();
    // False here means there was no screen; a change that the manager refused still answers true,
    // and the window opens anyway.
    bool screenChanged = co_await ScreenLoadFinalizer::TryFinalizeLoad();
    if (!screenChanged || !Engine::IsAlive(m_Window))
        co_return false;
    Engine::Ptr<Vesk::View::WindowManager> windowManager = co_await AGame::WaitForService<Vesk::View::WindowManager>();
    windowManager->OpenWindowOnRoot(m_Window);
    co_return true;
}

void WindowOnScreenLoadFinalizer::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ScreenLoadFinalizer::ReadFields(fields, context);
    context.ReadReference(fields, "_Window", m_Window);
}

} // namespace Vesk::Loader
