#pragma once

// The consent-management platform: it keeps the player's consent information, shows its own consent and
// privacy-options forms and tells whether adverts may be requested.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine
{

/// The platform's consent status.
enum class ConsentStatus
{
    Unknown = 0,
    NotRequired = 1,
    Required = 2,
    Obtained = 3,
};

/// Whether the player must be offered a way back to the privacy options.
enum class PrivacyOptionsRequirementStatus
{
    Unknown = 0,
    NotRequired = 1,
    Required = 2,
};

/// An error of the platform: its code and message.
struct ConsentFormError
{
    /// The code of the internet error.
    static constexpr int INTERNET_ERROR = 2;
    /// The code of the time-out.
    static constexpr int TIMEOUT_ERROR = 4;

    int ErrorCode = 0;
    std::string Message;
};

/// Called once an operation ends: with its error, or none. The platform may call it on any thread.
using ConsentCompletion = std::function<void(std::optional<ConsentFormError>)>;

/// The operations of the consent platform. Every member may be called on any thread.
class IConsentPlatform
{
public:
    virtual ~IConsentPlatform() = default;

    /// Asks for the player's consent information again, with the default request parameters.
    virtual void UpdateConsentInformation(ConsentCompletion completion) = 0;
    /// Whether adverts may be requested with what is known of the player's consent.
    virtual bool CanRequestAds() = 0;
    /// The consent status.
    virtual ConsentStatus GetConsentStatus() = 0;
    /// Loads the consent form and shows it when the status requires it; completes once it is closed (at once when
    /// no form is needed).
    virtual void LoadAndShowConsentFormIfRequired(ConsentCompletion completion) = 0;
    /// Whether the privacy options must be offered.
    virtual PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() = 0;
    /// Shows the privacy-options form; completes once it is closed.
    virtual void ShowPrivacyOptionsForm(ConsentCompletion completion) = 0;
};

/// The consent platform in use: headless, one that needs no consent and answers at once (the internet error while
/// the internet is not reachable); tests put a scripted one in its place.
class ConsentPlatform
{
public:
    /// The platform in use.
    static IConsentPlatform& Current();
    /// Puts `platform` in use; none goes back to the headless one.
    static void SetCurrent(std::shared_ptr<IConsentPlatform> platform);
};

} // namespace Engine
