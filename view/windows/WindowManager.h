#pragma once

#include <vector>

#include "core/loader/ALoadableServiceManager.h"
#include "platform/object/Any.h"
#include "platform/scene/Transform.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"

namespace Vesk::View
{

/// The window manager: opens windows as copies of their definition's template under its window root (the
/// manager's own transform) and closes them.
class WindowManager : public Vesk::Loader::ALoadableServiceManager<WindowManager>
{
public:
    /// Opens `windowDefinition` at the root of the window hierarchy with `context`; answers its detail, or
    /// null (logged) without a definition or when its view cannot be made.
    Engine::Ptr<WindowDetail> OpenWindowOnRoot(Engine::Ptr<WindowDefinition> windowDefinition, Engine::Any context = {},
                                               WindowDetail::ClosedCallback onClosed = nullptr,
                                               WindowDetail::OpenedCallback onOpened = nullptr);
    /// Closes an open window with `returnData`: destroys its view, then tells its listeners.
    void CloseWindow(const Engine::Ptr<WindowDetail>& window, Engine::Any returnData = {});

    /// The open windows, oldest first.
    const std::vector<Engine::Ptr<WindowDetail>>& OpenWindows() const { return _openWindows; }
    /// The transform windows are opened under.
    Engine::Ptr<Engine::Transform> WindowRoot() const { return transform(); }

protected:
    /// Nothing to prepare: completes at once with progress 1.
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;

private:
    std::vector<Engine::Ptr<WindowDetail>> _openWindows;
};

} // namespace Vesk::View
