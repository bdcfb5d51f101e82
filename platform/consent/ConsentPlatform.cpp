/*
 * Keeps the consent platform in use in one mutex-guarded slot and falls back to a built-in
 * headless one while the slot is empty. The headless platform calls each completion before the
 * method returns, on the caller's thread. Its answers are fixed, except that an update of the
 * consent information depends on the current reachability.
 */
#include "platform/consent/ConsentPlatform.h"

#include <mutex>
#include <utility>

#include "platform/runtime/Application.h"

namespace Engine
{

namespace
{

class HeadlessConsentPlatform final : public IConsentPlatform
{
public:
    void UpdateConsentInformation(ConsentCompletion completion) override
    {
        if (Application::internetReachability() == NetworkReachability::NotReachable)
            completion(ConsentFormError{ConsentFormError::INTERNET_ERROR, "No internet connection."});
        else
            completion(std::nullopt);
    }
    bool CanRequestAds() override { return true; }
    ConsentStatus GetConsentStatus() override { return ConsentStatus::NotRequired; }
    void LoadAndShowConsentFormIfRequired(ConsentCompletion completion) override { completion(std::nullopt); }
    PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() override
    {
        return PrivacyOptionsRequirementStatus::NotRequired;
    }
    void ShowPrivacyOptionsForm(ConsentCompletion completion) override { completion(std::nullopt); }
};

struct PlatformSlot
{
    std::mutex Mutex;
    std::shared_ptr<IConsentPlatform> Current;
};

// A function-local static is built on first use, so the slot is ready even for a call made during
// static initialisation.
PlatformSlot& Slot()
{
    static PlatformSlot slot;
    return slot;
}

} // namespace

IConsentPlatform& ConsentPlatform::Current()
{
    // Lives outside the slot, so emptying the slot is all it takes to return to it.
    static HeadlessConsentPlatform headless;
    PlatformSlot& slot = Slot();
    std::lock_guard lock(slot.Mutex);
    if (slot.Current)
        return *slot.Current;
    return headless;
}

void ConsentPlatform::SetCurrent(std::shared_ptr<IConsentPlatform> platform)
{
    PlatformSlot& slot = Slot();
    std::lock_guard lock(slot.Mutex);
    slot.Current = std::move(platform);
}

} // namespace Engine
