/*
 * Keeps the pool of bubbles and shows one beside a target. Loading fetches the window manager's
 * camera, fills the pool and hands over the top UI views. ShowBubble then hides what is visible,
 * picks or creates a bubble that fits the definition, and translates the target's position from
 * its canvas camera into window space. The same translation is passed to the bubble, which uses it
 * to follow the target.
 */
#include "presentation/infobubbles/InfoBubbleManager.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/Prefab.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/ui/Canvas.h"
#include "view/views/EventBehaviour.h"
#include "view/windows/WindowManager.h"

namespace Vesk::InfoBubbles
{

Engine::Task<> InfoBubbleManager::LoadRoutine(Loader::LoadProgressCallback /*progress*/)
{
    const auto windowManager = WindowManagerService();
    // Held weakly. When this camera is missing, the bubble is still shown, but its corners are
    // measured as pixels.
    if (windowManager != nullptr)
        _mainCamera = windowManager->MainCamera();
    // Three definitions give six bubbles. A second copy lets a bubble of the same kind appear
    // while the first is still playing its hide animation.
    for (const auto& definition : m_PreloadDefinitions)
        for (int count = 0; count < PRELOAD_COUNT; ++count)
            CreateNewBubble(definition);
    MoveViewsToTopUI(windowManager);
    co_return;
}

void InfoBubbleManager::PopulateDependencies(DependencySet& dependencies)
{
    ALoadableServiceManager<InfoBubbleManager>::PopulateDependencies(dependencies);
    dependencies.insert(typeid(View::WindowManager));
}

void InfoBubbleManager::MoveViewsToTopUI(const Engine::Ptr<View::WindowManager>& windowManager)
{
    if (!Engine::IsAlive(m_TopUIRoot.get()))
        return;
    if (windowManager == nullptr)
        VDEBUG_LOG_ERROR(Core::LogHeader::For<InfoBubbleManager>() + "No window manager to hand the top UI views to");
    else
    {
        // Handing a child over takes it out of the list being walked.
        std::vector<Engine::Ptr<Engine::Transform>> children;
        for (int index = 0; index < m_TopUIRoot->childCount(); ++index)
            children.push_back(m_TopUIRoot->GetChild(index));
        for (const auto& child : children)
            if (const auto view = child->GetComponent<View::EventBehaviour>(); view != nullptr)
                windowManager->AddViewToTopUI(child, view, false);
    }
    // The root goes even when there was no window manager, along with the children that were not
    // handed over.
    Engine::Destroy(m_TopUIRoot->gameObject());
    m_TopUIRoot.reset();
}

// Looks the service up again once the remembered one is gone, and returns none rather than a
// destroyed object.
Engine::Ptr<View::WindowManager> InfoBubbleManager::WindowManagerService()
{
    auto windowManager = _windowManager.lock();
    if (!Engine::IsAlive(windowManager.get()))
    {
        windowManager = Core::GlobalManager::AGame::Service<View::WindowManager>();
        _windowManager = windowManager;
    }
    return Engine::IsAlive(windowManager.get()) ? windowManager : nullptr;
}

// Only an instance with a controller enters the pool. It is reset straight away, so it starts
// inactive and GetInfoBubble can pick it.
Engine::Ptr<AInfoBubbleController<>>
InfoBubbleManager::CreateNewBubble(const Engine::Ptr<IInfoBubbleDefinition>& definition)
{
    const auto bubbleTemplate = definition != nullptr ? definition->Template() : nullptr;
    if (!Engine::IsAlive(bubbleTemplate.get()))
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<InfoBubbleManager>() + "The bubble definition has no template");
        return nullptr;
    }
    const auto instance = Engine::Instantiate(bubbleTemplate, m_BubblesRoot);
    if (!Engine::IsAlive(instance.get()))
        return nullptr;
    auto bubble = instance->GetComponent<AInfoBubbleController<>>();
    if (!Engine::IsAlive(bubble.get()))
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<InfoBubbleManager>() + "The bubble template '" + bubbleTemplate->Name() +
                         "' holds no info-bubble controller");
        // The instance already hangs under the bubbles root, so it is removed rather than left
        // there without a controller.
        Engine::Destroy(instance);
        return nullptr;
    }
    _bubblePool.push_back(bubble);
    bubble->SetDefaultState();
    return bubble;
}

// Takes the oldest free bubble that accepts the definition. One still playing its hide animation
// counts as visible and is passed over, so quick taps can make the pool grow.
Engine::Ptr<AInfoBubbleController<>>
InfoBubbleManager::GetInfoBubble(const Engine::Ptr<IInfoBubbleDefinition>& definition)
{
    for (const auto& bubble : _bubblePool)
        if (Engine::IsAlive(bubble.get()) && !bubble->IsVisible() && bubble->CanShowDefinition(definition))
            return bubble;
    return CreateNewBubble(definition);
}

void InfoBubbleManager::HideAllBubbles()
{
    // Hiding may call back into the pool's owner.
    const auto pool = _bubblePool;
    for (const auto& bubble : pool)
        if (Engine::IsAlive(bubble.get()) && bubble->IsVisible())
            bubble->HideBubble();
}

Engine::Ptr<AInfoBubbleController<>>
InfoBubbleManager::ShowBubble(const Engine::Ptr<IInfoBubbleDefinition>& definition,
                              const Engine::Ptr<Engine::Transform>& targetTransform,
                              InfoBubblePlacement preferredPlacement)
{
    if (definition == nullptr || !Engine::IsAlive(targetTransform.get()))
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<InfoBubbleManager>() + "ShowBubble needs a definition and a target");
        return nullptr;
    }
    // Runs before the canvas and the pool are checked, so the other bubbles are hidden even when
    // this call then returns none.
    HideAllBubbles();

    const auto canvas = targetTransform->gameObject()->GetComponentInParent<Engine::Canvas>(true);
    const auto canvasCamera = Engine::IsAlive(canvas.get()) ? canvas->worldCamera() : nullptr;
    const auto windowManager = WindowManagerService();
    // The translation goes from world to screen through the canvas camera, then from screen to
    // window space, so it needs a camera-drawn canvas, its camera and the window manager.
    if (!Engine::IsAlive(canvas.get()) || canvas->renderMode() != Engine::RenderMode::ScreenSpaceCamera ||
        !Engine::IsAlive(canvasCamera.get()) || windowManager == nullptr)
    {
        VDEBUG_LOG_ERROR("Unable to translate position to window space");
        return nullptr;
    }

    const auto bubble = GetInfoBubble(definition);
    if (bubble == nullptr)
        return nullptr;

    // The function is stored in the bubble and can outlast both objects, so it holds them weakly.
    // If either is gone, it returns the world position unchanged.
    const Engine::Weak<Engine::Camera> weakCamera = canvasCamera;
    const Engine::Weak<View::WindowManager> weakWindows = windowManager;
    AInfoBubbleController<>::TranslatePositionFunc toWindowSpace = [weakCamera,
                                                                    weakWindows](Engine::Vector3 worldPosition) {
        const auto camera = weakCamera.lock();
        const auto windows = weakWindows.lock();
        if (!Engine::IsAlive(camera.get()) || !Engine::IsAlive(windows.get()))
            return worldPosition;
        return windows->TransformScreenPositionToWindowSpace(camera->WorldToScreenPoint(worldPosition), true);
    };
    const Engine::Vector3 position = toWindowSpace(targetTransform->position());
    // A bubble that refused stays hidden: it is not handed out as shown.
    if (!bubble->ShowBubble(position, definition, _mainCamera.lock(), preferredPlacement))
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<InfoBubbleManager>() + "The bubble '" + bubble->gameObject()->Name() +
                         "' cannot show the definition");
        return nullptr;
    }
    // Following starts only after a successful showing, so a bubble that refused never listens to
    // the target.
    bubble->FollowTransform(targetTransform, std::move(toWindowSpace));
    return bubble;
}

} // namespace Vesk::InfoBubbles
