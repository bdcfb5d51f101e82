/*
 * Runs the start-up's screen change as a coroutine that first waits for the screen manager
 * service.
 */
#include "view/loader/ScreenLoadFinalizer.h"

#include "core/globalmanager/AGame.h"
#include "platform/assets/AssetLoadContext.h"
#include "view/screens/ScreenManager.h"

namespace Vesk::Loader
{

using Vesk::Core::GlobalManager::AGame;

Engine::Task<bool> ScreenLoadFinalizer::TryFinalizeLoad()
{
    // Holds a reference so that the finalizer outlives the awaits below.
    Engine::Ptr<ScreenLoadFinalizer> self = SharedAs<ScreenLoadFinalizer>();
    if (!Engine::IsAlive(m_Screen))
        co_return false;
    Engine::Ptr<Vesk::View::ScreenManager> screenManager = co_await AGame::WaitForService<Vesk::View::ScreenManager>();
    Engine::Task<bool> change = screenManager->ChangeScreenAsync(m_Screen);
    // The answer is dropped, so a refused change still ends in true here.
    co_await change;
    co_return true;
}

void ScreenLoadFinalizer::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_Screen", m_Screen);
}

} // namespace Vesk::Loader
