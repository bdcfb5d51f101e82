/*
 * Looks up the window controller on or above its object at each call and forwards the close
 * request to it, so no stored link can go stale after a move.
 */
#include "view/windows/AWindowBehaviour.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/scene/GameObject.h"
#include "view/windows/BaseWindowController.h"

namespace Vesk::View
{

void AWindowBehaviour::CloseWindow(bool immediately, Engine::Any result)
{
    Engine::Ptr<BaseWindowController> window = WindowController();
    if (!window)
    {
        // The result is dropped here, and the caller learns of it only through the log.
        VDEBUG_LOG_WARNING(Vesk::Core::LogHeader::Of(*this) + "CloseWindow - no window holds this behaviour");
        return;
    }
    if (immediately)
        window->CloseWindowImmediately(std::move(result));
    else
        window->CloseWindow(std::move(result));
}

Engine::Ptr<BaseWindowController> AWindowBehaviour::WindowController() const
{
    Engine::GameObject* own = gameObjectRaw();
    return own ? own->GetComponentInParent<BaseWindowController>(true) : nullptr;
}

} // namespace Vesk::View
