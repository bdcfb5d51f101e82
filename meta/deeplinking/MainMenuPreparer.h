#pragma once

#include "integrations/deeplinking/AppStatePrepareSetup.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "progression/taskqueue/AQueueableTask.h"

namespace Vesk::TaskQueue
{
class TaskQueueDefinition;
} // namespace Vesk::TaskQueue

namespace Vesk::View
{
class ScreenDefinition;
} // namespace Vesk::View

namespace Cogfront::Entities::DeepLinking
{

/// Put at the head of the main task queue by a link: releases the link, then ends the queue's run so that none of
/// the queue's other tasks runs over it.
class DeepLinkInterruptTask final : public Vesk::TaskQueue::AQueueableTask
{
public:
    DeepLinkInterruptTask(int priority, Engine::TaskCompletionSource<void> completionSource)
        : AQueueableTask(priority), _completionSource(std::move(completionSource))
    {
    }

    Engine::Task<> Execute(Engine::CancellationToken cancellationToken) override;

private:
    Engine::TaskCompletionSource<void> _completionSource;
};

/// Brings the game to a calm main menu before a link's action: loaded, on the main-menu screen, its task queue
/// stopped and every window closing. Never fails; it waits instead.
class MainMenuPreparer final : public Vesk::DeepLinking::AAppStatePreparer
{
public:
    void SetMainMenuScreen(Engine::Ptr<Vesk::View::ScreenDefinition> screen) { m_MainMenuScreen = std::move(screen); }
    void SetMainTaskQueue(Engine::Ptr<Vesk::TaskQueue::TaskQueueDefinition> queue)
    {
        m_MainTaskQueue = std::move(queue);
    }

    Engine::Task<bool> TryPrepareState() override;
    /// Reads "_MainMenuScreen" and "_MainTaskQueue" (references).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<Vesk::View::ScreenDefinition> m_MainMenuScreen;
    Engine::Ptr<Vesk::TaskQueue::TaskQueueDefinition> m_MainTaskQueue;
};

} // namespace Cogfront::Entities::DeepLinking
