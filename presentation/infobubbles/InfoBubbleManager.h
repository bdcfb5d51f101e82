#pragma once

#include <vector>

#include "core/loader/ALoadableServiceManager.h"
#include "platform/scene/Transform.h"
#include "presentation/infobubbles/AInfoBubbleController.h"
#include "presentation/infobubbles/InfoBubbleDefinition.h"

namespace Vesk::View
{
class WindowManager;
} // namespace Vesk::View

namespace Vesk::InfoBubbles
{

/// Shows one bubble at a time on the window layer beside its target, from a pool of bubbles that only grows.
class InfoBubbleManager : public Loader::ALoadableServiceManager<InfoBubbleManager>
{
public:
    /// Bubbles made at load for each preloaded definition.
    static constexpr int PRELOAD_COUNT = 2;

    /// Definitions whose bubbles are made at load ("_PreloadDefinitions").
    std::vector<Engine::Ptr<InfoBubbleDefinition>> m_PreloadDefinitions;
    /// Views handed to the window layer's top UI at load, then destroyed ("_TopUIRoot").
    Engine::Ptr<Engine::Transform> m_TopUIRoot;
    /// The parent of every bubble ("_BubblesRoot").
    Engine::Ptr<Engine::Transform> m_BubblesRoot;

    /// Hides the other bubbles and shows `definition` beside `targetTransform`, following it. None (logged) when the
    /// target is not under a canvas drawn through a camera or no bubble can be made; none also when the bubble
    /// refused the definition.
    Engine::Ptr<AInfoBubbleController<>> ShowBubble(const Engine::Ptr<IInfoBubbleDefinition>& definition,
                                                    const Engine::Ptr<Engine::Transform>& targetTransform,
                                                    InfoBubblePlacement preferredPlacement);
    /// Hides every pooled bubble that is visible.
    void HideAllBubbles();

    /// The pooled bubbles, oldest first.
    const std::vector<Engine::Ptr<AInfoBubbleController<>>>& BubblePool() const { return _bubblePool; }

protected:
    /// Takes the window manager and its camera, makes the preloaded bubbles and hands the top-UI views over.
    Engine::Task<> LoadRoutine(Loader::LoadProgressCallback progress) override;
    /// The window manager loads first.
    void PopulateDependencies(DependencySet& dependencies) override;

private:
    Engine::Ptr<AInfoBubbleController<>> CreateNewBubble(const Engine::Ptr<IInfoBubbleDefinition>& definition);
    Engine::Ptr<AInfoBubbleController<>> GetInfoBubble(const Engine::Ptr<IInfoBubbleDefinition>& definition);
    Engine::Ptr<View::WindowManager> WindowManagerService();
    void MoveViewsToTopUI(const Engine::Ptr<View::WindowManager>& windowManager);

    Engine::Weak<View::WindowManager> _windowManager;
    Engine::Weak<Engine::Camera> _mainCamera;
    std::vector<Engine::Ptr<AInfoBubbleController<>>> _bubblePool;
};

} // namespace Vesk::InfoBubbles
