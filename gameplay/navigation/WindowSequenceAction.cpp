#include "gameplay/navigation/WindowSequenceAction.h"

#include <memory>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "view/windows/WindowManager.h"

namespace Cogfront
{

WindowSequenceAction::WindowSequenceAction(Engine::Ptr<Vesk::View::WindowDefinition> windowDefinition,
                                           Engine::Any context)
    : _windowDefinition(std::move(windowDefinition)), _context(std::move(context))
{
}

Engine::IEnumerator WindowSequenceAction::CoroutineMethod() { return OpenAndWait(_windowDefinition, _context); }

Engine::IEnumerator WindowSequenceAction::OpenAndWait(Engine::Ptr<Vesk::View::WindowDefinition> windowDefinition,
                                                      Engine::Any context)
{
    const auto windowManager = Vesk::Core::GlobalManager::AGame::Service<Vesk::View::WindowManager>();
    if (!Engine::IsAlive(windowManager))
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<WindowSequenceAction>() + "No window manager - window not opened");
        co_return;
    }
    // Shared with the closed-callback, which may come after this step was dropped.
    const auto open = std::make_shared<bool>(true);
    const auto window = windowManager->OpenWindowOnRoot(std::move(windowDefinition), std::move(context),
                                                        [open](const Vesk::View::WindowReturnData&) { *open = false; });
    // A window that could not be opened is logged by the manager and never closes: nothing to wait for.
    if (window == nullptr)
        co_return;
    while (*open)
        co_yield nullptr;
}

} // namespace Cogfront
