/*
 * Runs link actions and app preparation as coroutines. An authored action first awaits its prepare
 * setup, whose preparers run one by one until one returns false, and then awaits its segments in
 * order, each with the same link data. A dynamic action awaits a single delegate instead. The
 * public methods only start the free routines, passing them by value what they need across their
 * suspensions.
 */
#include "integrations/deeplinking/DeepLinkAction.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "integrations/deeplinking/AppStatePrepareSetup.h"
#include "platform/assets/AssetLoadContext.h"
#include "view/windows/WindowManager.h"

namespace Vesk::DeepLinking
{

namespace
{

Engine::Task<> RunDeepLinkTask(DeepLinkTaskDelegate task, DeepLinkData data)
{
    // An empty delegate ends the action quietly instead of being called.
    if (!task)
        co_return;
    Engine::Task<> running = task(std::move(data));
    co_await running;
}

// Free routines holding what they run, so that an action dropped while it runs (a one-time registration) stays
// valid to its end.
Engine::Task<> RunAuthoredDeepLinkAction(Engine::Ptr<DeepLinkAction> action, DeepLinkData data)
{
    // Without a setup there is no condition to meet, and the segments run straight away.
    if (const Engine::Ptr<AppStatePrepareSetup> setup = action->PrepareSetup())
    {
        Engine::Task<bool> prepare = setup->TryPrepareState();
        if (!co_await prepare)
            co_return;
    }
    // Segments() returns a reference to the member, so the list is copied: a SetSegments call
    // while a step is suspended would otherwise invalidate the loop's iterators.
    const std::vector<Engine::Ptr<ADeepLinkSubAction>> segments = action->Segments();
    for (const Engine::Ptr<ADeepLinkSubAction>& segment : segments)
    {
        if (segment == nullptr)
            continue;
        // The data is copied rather than moved, because the segments that follow need it too.
        Engine::Task<> step = segment->Execute(data);
        co_await step;
    }
}

// Takes the list by value, so a SetPreparers call during a wait does not disturb the loop. Null
// entries count as passed: with null, one that succeeds, one that fails and a fourth, the result
// is false and the fourth is not started.
Engine::Task<bool> RunPrepareSetup(std::vector<Engine::Ptr<AAppStatePreparer>> preparers)
{
    for (const Engine::Ptr<AAppStatePreparer>& preparer : preparers)
    {
        if (preparer == nullptr)
            continue;
        Engine::Task<bool> prepare = preparer->TryPrepareState();
        if (!co_await prepare)
            co_return false;
    }
    co_return true;
}

Engine::Task<> RunPrepareSetupTest(Engine::Ptr<AppStatePrepareSetup> setup,
                                   Engine::Ptr<Vesk::View::WindowDefinition> window)
{
    Engine::Task<bool> prepare = setup->TryPrepareState();
    if (co_await prepare)
    {
        // The window opens only once preparation has succeeded. If there is no window or no window
        // manager, the opening is skipped and the message is still logged.
        if (window != nullptr)
            if (const auto windows = Core::GlobalManager::AGame::Service<Vesk::View::WindowManager>())
                windows->OpenWindowOnRoot(window);
        Debug::LogError("App state preparer test: Prepare");
    }
    else
        Debug::LogError("App state preparer test: Canceled");
}

} // namespace

// The delegate is copied into the routine's parameter, so the running task does not depend on this
// object's member.
Engine::Task<> DynamicDeepLinkAction::Execute(DeepLinkData data) { return RunDeepLinkTask(_task, std::move(data)); }

void ADeepLinkSubAction::ReadFields(const Engine::Json&, Engine::AssetLoadContext&) {}

void AAppStatePreparer::ReadFields(const Engine::Json&, Engine::AssetLoadContext&) {}

Engine::Task<> DeepLinkAction::Execute(DeepLinkData data)
{
    return RunAuthoredDeepLinkAction(SharedAs<DeepLinkAction>(), std::move(data));
}

void DeepLinkAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AUniqueDefinition::ReadFields(fields, context);
    context.ReadReference(fields, "_PrepareSetup", m_PrepareSetup);
    context.ReadPolymorphicList(fields, "_Segments", m_Segments);
}

Engine::Task<bool> AppStatePrepareSetup::TryPrepareState() { return RunPrepareSetup(m_Preparers); }

void AppStatePrepareSetup::Test(Engine::Ptr<Vesk::View::WindowDefinition> window)
{
    // The returned task is not awaited, so Test may return while preparers are still running.
    RunPrepareSetupTest(SharedAs<AppStatePrepareSetup>(), std::move(window));
}

void AppStatePrepareSetup::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadPolymorphicList(fields, "_Preparers", m_Preparers);
}

} // namespace Vesk::DeepLinking
