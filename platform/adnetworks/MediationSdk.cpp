/*
 * Hands out the mediation SDK in use: the one placed in the slot, or a built-in headless one while
 * the slot is empty. The headless one finishes initialising within the call, never has an advert
 * ready and discards advert callbacks, so code waiting for a load or a display hears nothing from
 * it. Two locks are involved: the slot's guards the choice of SDK, and the headless SDK's own
 * guards its callbacks, id counter and flags.
 */
#include "platform/adnetworks/MediationSdk.h"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine
{

namespace
{

class HeadlessMediationSdk final : public IMediationSdk
{
public:
    void SetSdkKey(const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void SetHasUserConsent(bool) override {}
    void InitializeSdk() override
    {
        // The callbacks are copied under the lock and run after its release. One that subscribes
        // or unsubscribes takes the same non-recursive mutex and would otherwise deadlock. A
        // callback removed during the round still runs, as the copy holds it.
        std::vector<std::function<void()>> callbacks;
        {
            std::lock_guard lock(_lock);
            _initialized = true;
            for (const auto& [id, callback] : _initializedCallbacks)
                callbacks.push_back(callback);
        }
        for (const auto& callback : callbacks)
            callback();
    }
    // Only stores the callback; the calls come from InitializeSdk(), so subscribe before that.
    MediationSubscription SubscribeInitialized(std::function<void()> callback) override
    {
        std::lock_guard lock(_lock);
        // Counting up before use makes the first id 1 and leaves 0 to mean no subscription.
        _initializedCallbacks[++_next] = std::move(callback);
        return _next;
    }
    MediationSubscription Subscribe(MediationAdKind, MediationAdCallbacks) override
    {
        std::lock_guard lock(_lock);
        // Draws on the same counter as the initialisation subscriptions, so Unsubscribe() cannot
        // confuse the two sorts: with ids 1 for initialisation and 2 for adverts, erasing 2 finds
        // nothing and 1 stays.
        return ++_next;
    }
    void Unsubscribe(MediationSubscription subscription) override
    {
        std::lock_guard lock(_lock);
        _initializedCallbacks.erase(subscription);
    }
    void LoadAd(MediationAdKind, const std::string&) override {}
    bool IsAdReady(MediationAdKind, const std::string&) override { return false; }
    void ShowAd(MediationAdKind, const std::string&) override {}
    void CreateBanner(const std::string&, MediationBannerPosition) override {}
    void UpdateBannerPosition(const std::string&, MediationBannerPosition) override {}
    void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void StartBannerAutoRefresh(const std::string&) override {}
    void StopBannerAutoRefresh(const std::string&) override {}
    void SetBannerBackgroundColor(const std::string&, Color) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    void DestroyBanner(const std::string&) override {}
    float GetAdaptiveBannerHeight(float) override { return 0.0f; }
    bool IsMuted() override
    {
        std::lock_guard lock(_lock);
        return _muted;
    }
    void SetMuted(bool muted) override
    {
        std::lock_guard lock(_lock);
        _muted = muted;
    }
    void SetCreativeDebuggerEnabled(bool) override {}
    void ShowMediationDebugger() override {}
    void ShowCreativeDebugger() override {}
    void ShowCmpForExistingUser(std::function<void()> completion) override
    {
        // Completes on the caller's thread before returning, so the caller must be ready for that.
        if (completion)
            completion();
    }

private:
    std::mutex _lock;
    std::map<MediationSubscription, std::function<void()>> _initializedCallbacks;
    MediationSubscription _next = 0;
    bool _initialized = false;
    bool _muted = false;
};

struct SdkSlot
{
    std::mutex Mutex;
    std::shared_ptr<IMediationSdk> Current;
};

SdkSlot& MediationSlot()
{
    static SdkSlot slot;
    return slot;
}

} // namespace

IMediationSdk& MediationSdk::Current()
{
    static HeadlessMediationSdk headless;
    SdkSlot& slot = MediationSlot();
    // The lock covers the choice only. The returned reference does not keep a replaced SDK alive,
    // so ask for Current() again instead of storing it across a SetCurrent().
    std::lock_guard lock(slot.Mutex);
    if (slot.Current)
        return *slot.Current;
    return headless;
}

void MediationSdk::SetCurrent(std::shared_ptr<IMediationSdk> sdk)
{
    SdkSlot& slot = MediationSlot();
    std::lock_guard lock(slot.Mutex);
    // If the slot was the last owner, the old SDK is destroyed here with the lock held, so its
    // destructor must not call back into Current() or SetCurrent().
    slot.Current = std::move(sdk);
}

} // namespace Engine
