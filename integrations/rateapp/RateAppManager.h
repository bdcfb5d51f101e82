#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/loader/IDependencyOwner.h"
#include "core/services/AServiceManager.h"
#include "integrations/rateapp/IRateAppManager.h"
#include "platform/assets/ScriptableObject.h"

namespace Vesk::DataStructures::Variables
{
template <class... T> class AVariable;
} // namespace Vesk::DataStructures::Variables

namespace Vesk::ExternalLinks
{
class AExternalLink;
} // namespace Vesk::ExternalLinks

namespace Vesk::Timer
{
class TimerHandler;
} // namespace Vesk::Timer

namespace Vesk::RateApp
{

class RateAppConfig;

/// The rate prompt: shows under its condition and cooldown, counts its appearances, sends ratings at or above the
/// minimum to the store page and keeps whether the player rated. Registered as IRateAppManager when created.
class RateAppManager : public Core::AServiceManager<IRateAppManager>,
                       public IRateAppManager,
                       public Loader::IDependencyOwner,
                       public Engine::IAssetFieldReader
{
public:
    static constexpr const char* ANALYTICS_EVENT_RATE_SHOWN = "rate_app_shown";
    static constexpr const char* ANALYTICS_EVENT_RATE_RESULT = "rate_app_result";
    static constexpr const char* COOLDOWN_TIMER_ID = "RateCooldown";

    using IntVariable = DataStructures::Variables::AVariable<int32_t>;
    using BoolVariable = DataStructures::Variables::AVariable<bool>;

    int NumTimesRateAppShown() override;
    bool UserRatedApp() override;
    /// False while its variable is missing.
    bool UserSentToRateOnStore() override;
    Engine::Ptr<View::WindowDefinition> RateAppWindow() override { return m_RateAppWindowDefinition; }
    bool TryShowRateAppWindow() override;
    /// Ready: starts the cooldown and opens the window on the window root.
    bool TryShowRateAppWindow(Engine::Ptr<View::WindowDetail>& windowDetail) override;
    /// Not after a rating that was sent to the store (or any rating, unless filtered-out ones are asked again), nor
    /// while the cooldown runs; then the show condition decides.
    bool IsReadyToShow() override;
    void OpenManualRating() override { OpenStoreListing(); }
    /// One more appearance, and EventRateAppShown.
    void PrepareRateFlow() override;
    /// Starts the cooldown again and triggers EventRateAppResult; a rating marks the player as rated, and one at or
    /// above the minimum sends them to the store page.
    void CompleteRateFlow(std::optional<int> rating, std::function<void()> continueCallback) override;

    Engine::Seq<std::type_index> GetDependencies() override;
    bool IsRatingEligibleToSubmit(int rating) const;
    /// Opens the store page, then calls `continueCallback` when given.
    void SendUserToReviewApp(const std::function<void()>& continueCallback);
    /// The manual store link when set, else the store address of the application.
    void OpenStoreListing();
    /// "market://details?id=" and the application's identifier.
    std::string GetStoreListingURL() const;
    /// Back to a player never asked: count 0, not rated, not sent, the cooldown ended.
    virtual void ResetState();

    /// The settings in use (the defaults while none is authored).
    const Engine::Ptr<RateAppConfig>& Config() const { return m_RateAppConfig; }
    const Engine::Ptr<Timer::TimerHandler>& CooldownTimer() const { return m_CooldownTimer; }

    void SetRateAppWindowDefinition(Engine::Ptr<View::WindowDefinition> window)
    {
        m_RateAppWindowDefinition = std::move(window);
    }
    void SetManualStoreLink(Engine::Ptr<ExternalLinks::AExternalLink> link) { m_ManualStoreLink = std::move(link); }
    void SetRateAppConfig(Engine::Ptr<RateAppConfig> config) { m_RateAppConfig = std::move(config); }
    void SetVariables(Engine::Ptr<IntVariable> shownCount, Engine::Ptr<BoolVariable> rated,
                      Engine::Ptr<BoolVariable> sentToStore)
    {
        m_NumTimesRateAppShownVariable = std::move(shownCount);
        m_UserRatedAppVariable = std::move(rated);
        m_UserSentToRateOnStoreVariable = std::move(sentToStore);
    }

    /// Reads "_RateAppWindowDefinition", "_ManualStoreLink", "_CooldownTimer", "_RateAppConfig" and the three
    /// variables (references).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Registers, makes the cooldown handler when none was authored and reports a missing sent-to-store variable.
    void Awake() override;
    void OnDestroy() override;

    /// The cooldown handler, following its timer once the timer service is there.
    Engine::Ptr<Timer::TimerHandler> ActiveCooldownTimer();
    void StartCooldown();

private:
    void SetUserRatedApp(bool value);
    void SetUserSentToRateOnStore(bool value);

    Engine::Ptr<View::WindowDefinition> m_RateAppWindowDefinition;
    Engine::Ptr<ExternalLinks::AExternalLink> m_ManualStoreLink;
    Engine::Ptr<Timer::TimerHandler> m_CooldownTimer;
    Engine::Ptr<RateAppConfig> m_RateAppConfig;
    Engine::Ptr<IntVariable> m_NumTimesRateAppShownVariable;
    Engine::Ptr<BoolVariable> m_UserRatedAppVariable;
    Engine::Ptr<BoolVariable> m_UserSentToRateOnStoreVariable;
};

} // namespace Vesk::RateApp
