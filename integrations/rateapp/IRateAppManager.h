#pragma once

#include <functional>
#include <optional>

#include "core/services/IService.h"
#include "platform/object/Object.h"

namespace Vesk::View
{
class WindowDefinition;
class WindowDetail;
} // namespace Vesk::View

namespace Vesk::RateApp
{

/// The rate prompt service.
class IRateAppManager : public Core::IService
{
public:
    virtual int NumTimesRateAppShown() = 0;
    virtual bool UserRatedApp() = 0;
    virtual bool UserSentToRateOnStore() = 0;
    virtual Engine::Ptr<View::WindowDefinition> RateAppWindow() = 0;
    /// Opens the prompt when it is ready.
    virtual bool TryShowRateAppWindow() = 0;
    virtual bool TryShowRateAppWindow(Engine::Ptr<View::WindowDetail>& windowDetail) = 0;
    virtual bool IsReadyToShow() = 0;
    /// Opens the store page.
    virtual void OpenManualRating() = 0;
    /// Counts an appearance of the prompt.
    virtual void PrepareRateFlow() = 0;
    /// Takes the player's answer (no rating: confirmed without one), then calls `continueCallback`.
    virtual void CompleteRateFlow(std::optional<int> rating, std::function<void()> continueCallback) = 0;
};

} // namespace Vesk::RateApp
