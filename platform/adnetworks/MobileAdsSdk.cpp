/*
 * Keeps one process-wide SDK pointer behind a mutex and hands out a built-in headless SDK whenever
 * that pointer is null.
 */
#include "platform/adnetworks/MobileAdsSdk.h"

#include <mutex>

namespace Engine
{

namespace
{

class HeadlessMobileAdsSdk final : public IMobileAdsSdk
{
public:
    void SetRaiseAdEventsOnMainThread(bool) override {}
    void Initialize(std::function<void()> completion) override
    {
        // Calling an empty std::function throws, hence the test; a completion that is set runs
        // before Initialize returns.
        if (completion)
            completion();
    }
    void OpenAdInspector(std::function<void(std::optional<MobileAdsError>)> closed) override
    {
        if (closed)
            closed(std::nullopt);
    }
    void Load(MobileAdsKind, const std::string&, const MobileAdsRequest&, MobileAdsLoadCompletion) override {}
};

struct MobileAdsSlot
{
    std::mutex Mutex;
    std::shared_ptr<IMobileAdsSdk> Current;
};

MobileAdsSlot& CurrentMobileAdsSlot()
{
    static MobileAdsSlot slot;
    return slot;
}

} // namespace

IMobileAdsSdk& MobileAdsSdk::Current()
{
    static HeadlessMobileAdsSdk headless;
    MobileAdsSlot& slot = CurrentMobileAdsSlot();
    std::lock_guard lock(slot.Mutex);
    // The lock covers reading the pointer, not the calls made later through the returned
    // reference.
    if (slot.Current)
        return *slot.Current;
    return headless;
}

void MobileAdsSdk::SetCurrent(std::shared_ptr<IMobileAdsSdk> sdk)
{
    MobileAdsSlot& slot = CurrentMobileAdsSlot();
    std::lock_guard lock(slot.Mutex);
    // A null `sdk` empties the slot, which makes Current fall back to `headless`.
    slot.Current = std::move(sdk);
}

} // namespace Engine
