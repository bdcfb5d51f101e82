#include "view/windows/WindowManager.h"

#include <algorithm>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/scene/Lifetime.h"

namespace Vesk::View
{

Engine::Ptr<WindowDetail> WindowManager::OpenWindowOnRoot(Engine::Ptr<WindowDefinition> windowDefinition,
                                                          Engine::Any context, WindowDetail::ClosedCallback onClosed,
                                                          WindowDetail::OpenedCallback onOpened)
{
    const std::string& header = Vesk::Core::LogHeader::For<WindowManager>();
    if (!windowDefinition)
    {
        VDEBUG_LOG_ERROR(header + "OpenWindow - parameter windowDefinition is null!");
        return nullptr;
    }
    if (!windowDefinition->Prefab())
    {
        VDEBUG_LOG_ERROR(header + "OpenWindow - windowDefinition '" + windowDefinition->UniqueID() +
                         "' has no prefab!");
        return nullptr;
    }
    Engine::Ptr<Engine::GameObject> instance = Engine::Instantiate(windowDefinition->Prefab(), WindowRoot());
    if (!instance)
        return nullptr; // the engine logged why the template could not be made

    auto window =
        Engine::MakeObject<WindowDetail>(std::move(windowDefinition), std::move(context), std::move(onClosed));
    _openWindows.push_back(window);
    window->MarkOpened(std::move(instance));
    if (onOpened)
        onOpened(window);
    return window;
}

void WindowManager::CloseWindow(const Engine::Ptr<WindowDetail>& window, Engine::Any returnData)
{
    auto found = std::find(_openWindows.begin(), _openWindows.end(), window);
    if (found == _openWindows.end())
        return;
    Engine::Ptr<WindowDetail> closing = *found;
    _openWindows.erase(found);
    Engine::Destroy(closing->Instance());
    closing->MarkClosed(returnData);
}

Engine::Task<> WindowManager::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    if (progress)
        progress(1.0f);
    co_return;
}

} // namespace Vesk::View
