/*
 * Opens the account-unavailable window through the window manager service; without a live window
 * definition or a registered manager the call does nothing and reports nothing.
 */
#include "purchasing/iap/CrazyGamesXSollaPurchasingModule.h"

#include "core/globalmanager/AGame.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

namespace Vesk::Purchasing::CrazyGames
{

void CrazyGamesXSollaPurchasingModule::OnAccountUnavailable()
{
    if (!Engine::IsAlive(m_AccountUnavailableWindow))
        return;
    if (auto windows = Vesk::Core::GlobalManager::AGame::Service<Vesk::View::WindowManager>())
        windows->OpenWindowOnRoot(m_AccountUnavailableWindow);
}

} // namespace Vesk::Purchasing::CrazyGames
