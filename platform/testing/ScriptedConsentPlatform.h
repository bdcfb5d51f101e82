#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/consent/ConsentPlatform.h"

namespace Engine
{

/// A scripted consent platform for tests: each operation answers none or an error, at once, after some frames or
/// never, on the calling thread or on a worker thread; the consent status and the advert permission change when the
/// form closes; every call is written to a journal.
class ScriptedConsentPlatform final : public IConsentPlatform
{
public:
    /// How one operation answers.
    struct Answer
    {
        /// The error it answers with, or none.
        std::optional<ConsentFormError> Error;
        /// Frames before it answers (0: inside the call); below 0: never.
        int AfterFrames = 0;
        /// Answers on a worker thread (joined before the answering frame or call goes on).
        bool OnWorkerThread = false;
    };

    Answer Update;
    Answer Form;
    Answer PrivacyOptionsForm;
    /// The consent status and the advert permission until the form closes without an error, and after.
    ConsentStatus StatusBeforeForm = ConsentStatus::Unknown;
    ConsentStatus StatusAfterForm = ConsentStatus::Obtained;
    bool CanRequestAdsBeforeForm = false;
    bool CanRequestAdsAfterForm = true;
    PrivacyOptionsRequirementStatus PrivacyOptionsStatus = PrivacyOptionsRequirementStatus::Unknown;

    void UpdateConsentInformation(ConsentCompletion completion) override;
    bool CanRequestAds() override;
    ConsentStatus GetConsentStatus() override;
    void LoadAndShowConsentFormIfRequired(ConsentCompletion completion) override;
    PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() override;
    void ShowPrivacyOptionsForm(ConsentCompletion completion) override;

    /// The operations called, in order ("UpdateConsentInformation", "GetConsentStatus", ...).
    std::vector<std::string> Journal() const;
    /// The journal's calls made on a thread other than `thread`, in order.
    std::vector<std::string> CallsOffThread(std::thread::id thread) const;

private:
    void Note(const std::string& call);
    void Deliver(const Answer& answer, ConsentCompletion completion, bool closesForm);

    mutable std::mutex _mutex;
    std::vector<std::string> _journal;
    std::vector<std::thread::id> _journalThreads;
    bool _formClosed = false;
};

} // namespace Engine
