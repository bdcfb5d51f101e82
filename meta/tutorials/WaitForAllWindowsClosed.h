#pragma once

#include <string>
#include <vector>

#include "liveops/tutorials/TutorialWaitUntils.h"
#include "platform/object/Object.h"
#include "platform/scene/Coroutine.h"
#include "platform/signals/Delegate.h"
#include "view/windows/WindowEventType.h"

namespace Engine
{
class MonoBehaviour;
} // namespace Engine

namespace Vesk::View
{
class WindowDetail;
class WindowManager;
} // namespace Vesk::View

namespace Cogfront::Entities::Tutorial::Scripts
{

/// Completes one frame after the last open window has closed (at once with `_SkipIfNoWindowsOpened` while none is
/// open); a window that opens within that frame keeps it waiting.
class WaitForAllWindowsClosed final : public Vesk::Tutorials::ATutorialWaitUntil
{
public:
    void RegisterCallback(Callback callback) override;
    /// Forgets the callbacks, stops listening and stops the frame's wait.
    void Cancel() override;
    /// Reads "_SkipIfNoWindowsOpened".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    bool SkipIfNoWindowsOpened() const { return m_SkipIfNoWindowsOpened; }
    void SetSkipIfNoWindowsOpened(bool skip) { m_SkipIfNoWindowsOpened = skip; }

private:
    using WindowListener = Engine::Delegate<void(Vesk::View::WindowEventType, Engine::Ptr<Vesk::View::WindowDetail>)>;

    WindowListener Listener();
    void Subscribe(const Engine::Ptr<Vesk::View::WindowManager>& windows);
    void Unsubscribe();
    void OnWindowEvent(Vesk::View::WindowEventType type, Engine::Ptr<Vesk::View::WindowDetail> detail);
    void AfterOneFrame();
    void StopFrameRoutine();
    static bool AnyWindowOpen(const Engine::Ptr<Vesk::View::WindowManager>& windows);
    static Engine::IEnumerator WaitOneFrame(Engine::Weak<WaitForAllWindowsClosed> wait);

    bool m_SkipIfNoWindowsOpened = false;
    std::vector<Callback> _callbacks;
    bool _isRegistered = false;
    // The manager listened to, so that an unsubscribe reaches it even after the service changed.
    Engine::Weak<Vesk::View::WindowManager> _listenedManager;
    // The one-frame wait on the root object, stopped by a cancel.
    Engine::Weak<Engine::MonoBehaviour> _routineHost;
    Engine::Ptr<Engine::Coroutine> _frameRoutine;
};

} // namespace Cogfront::Entities::Tutorial::Scripts
