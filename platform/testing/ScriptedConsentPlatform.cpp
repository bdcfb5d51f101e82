/*
 * Records each operation in a journal and answers it as the test has set. Operations that take a
 * completion go through Deliver, which drops the answer, gives it inside the call or leaves it to
 * AnswerLater; the others return a set value, for two of them chosen by whether the form has
 * closed. One mutex guards the journal and that flag, since completions may run on a worker thread
 * and call back in.
 */
#include "platform/testing/ScriptedConsentPlatform.h"

#include <thread>
#include <utility>

#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/Task.h"

namespace Engine
{

namespace
{

void Answered(ConsentCompletion completion, std::optional<ConsentFormError> error, bool onWorkerThread)
{
    if (!onWorkerThread)
    {
        completion(std::move(error));
        return;
    }
    // Capturing the locals by reference works because the join keeps them alive until the worker
    // ends. The completion must not wait for the calling thread, which is blocked here.
    std::thread worker([&completion, &error] { completion(std::move(error)); });
    worker.join();
}

Task<> AnswerLater(int frames, ConsentCompletion completion, std::optional<ConsentFormError> error, bool onWorkerThread,
                   std::function<void()> beforeAnswer)
{
    Task<> wait = Tasks::DelayFrame(frames);
    co_await wait;
    beforeAnswer();
    Answered(std::move(completion), std::move(error), onWorkerThread);
}

} // namespace

void ScriptedConsentPlatform::Note(const std::string& call)
{
    // Both lists grow under one lock, so equal indexes describe the same call; CallsOffThread
    // relies on this.
    std::lock_guard lock(_mutex);
    _journal.push_back(call);
    _journalThreads.push_back(std::this_thread::get_id());
}

std::vector<std::string> ScriptedConsentPlatform::CallsOffThread(std::thread::id thread) const
{
    std::lock_guard lock(_mutex);
    std::vector<std::string> calls;
    for (size_t index = 0; index < _journal.size(); ++index)
        if (_journalThreads[index] != thread)
            calls.push_back(_journal[index]);
    return calls;
}

std::vector<std::string> ScriptedConsentPlatform::Journal() const
{
    std::lock_guard lock(_mutex);
    return _journal;
}

void ScriptedConsentPlatform::Deliver(const Answer& answer, ConsentCompletion completion, bool closesForm)
{
    if (answer.AfterFrames < 0)
        return;
    // Captures this, so the platform must outlive answers that are still waiting for their frames.
    std::function<void()> beforeAnswer = [this, closesForm, succeeded = !answer.Error.has_value()] {
        if (closesForm && succeeded)
        {
            // The lock ends with this block, before the completion runs, so the completion can ask
            // for the status and already gets the values for a closed form.
            std::lock_guard lock(_mutex);
            _formClosed = true;
        }
    };
    if (answer.AfterFrames == 0)
    {
        beforeAnswer();
        Answered(std::move(completion), answer.Error, answer.OnWorkerThread);
        return;
    }
    AnswerLater(answer.AfterFrames, std::move(completion), answer.Error, answer.OnWorkerThread, std::move(beforeAnswer))
        .Forget();
}

void ScriptedConsentPlatform::UpdateConsentInformation(ConsentCompletion completion)
{
    Note("UpdateConsentInformation");
    Deliver(Update, std::move(completion), false);
}

bool ScriptedConsentPlatform::CanRequestAds()
{
    // Note takes the same non-recursive mutex, so it must run before the lock below.
    Note("CanRequestAds");
    std::lock_guard lock(_mutex);
    return _formClosed ? CanRequestAdsAfterForm : CanRequestAdsBeforeForm;
}

ConsentStatus ScriptedConsentPlatform::GetConsentStatus()
{
    Note("GetConsentStatus");
    std::lock_guard lock(_mutex);
    return _formClosed ? StatusAfterForm : StatusBeforeForm;
}

void ScriptedConsentPlatform::LoadAndShowConsentFormIfRequired(ConsentCompletion completion)
{
    Note("LoadAndShowConsentFormIfRequired");
    Deliver(Form, std::move(completion), true);
}

PrivacyOptionsRequirementStatus ScriptedConsentPlatform::GetPrivacyOptionsRequirementStatus()
{
    Note("GetPrivacyOptionsRequirementStatus");
    std::lock_guard lock(_mutex);
    return PrivacyOptionsStatus;
}

void ScriptedConsentPlatform::ShowPrivacyOptionsForm(ConsentCompletion completion)
{
    Note("ShowPrivacyOptionsForm");
    // Passes false: closing this form leaves the consent status and the advert permission as they
    // were.
    Deliver(PrivacyOptionsForm, std::move(completion), false);
}

} // namespace Engine
