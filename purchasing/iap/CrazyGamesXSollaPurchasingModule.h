#pragma once

#include "platform/object/Object.h"
#include "purchasing/iap/ACustomPurchasingSubModule.h"

namespace Vesk::View
{
class WindowDefinition;
}

namespace Vesk::Purchasing::CrazyGames
{

/// Where XSolla inside the CrazyGames portal attaches; it registers no store here.
class CrazyGamesXSollaPurchasingModule final : public ACustomPurchasingSubModule
{
public:
    using ACustomPurchasingSubModule::Configure;
    void Configure() override {}

    void SetAccountUnavailableWindow(Engine::Ptr<Vesk::View::WindowDefinition> window)
    {
        m_AccountUnavailableWindow = std::move(window);
    }
    /// Opens the account-unavailable window on the window root, when it is set.
    void OnAccountUnavailable();

private:
    Engine::Ptr<Vesk::View::WindowDefinition> m_AccountUnavailableWindow;
};

} // namespace Vesk::Purchasing::CrazyGames
