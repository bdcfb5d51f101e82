/*
 * Gives the program one shared offer-wall SDK, replaceable at run time, with an inert one as the
 * fallback. Current and SetCurrent both go through a single static slot and take its mutex. The
 * inert SDK and its placements accept every call but raise no events, so code that waits for an
 * answer from them gets none.
 */
#include "platform/adnetworks/OfferWallSdk.h"

#include <mutex>
#include <utility>

namespace Engine
{

namespace
{

class HeadlessOfferWallPlacement final : public IOfferWallPlacement
{
public:
    explicit HeadlessOfferWallPlacement(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const override { return _name; }
    void RequestContent() override {}
    bool IsContentReady() override { return false; }
    void ShowContent() override {}

private:
    std::string _name;
};

class HeadlessOfferWallSdk final : public IOfferWallSdk
{
public:
    void Connect(const std::string&, const std::optional<std::string>&) override {}
    bool IsConnected() override { return false; }
    void SetUserId(const std::string&) override {}
    void OptOutAdvertisingId(bool) override {}
    void SetUserConsent(bool) override {}
    void SetSubjectToGdpr(bool) override {}
    void SetBelowConsentAge(bool) override {}
    void TrackPurchase(const std::string&, double) override {}
    std::shared_ptr<IOfferWallPlacement> CreatePlacement(const std::string& name) override
    {
        // A new object per call: asking twice for the same name gives two separate placements.
        return std::make_shared<HeadlessOfferWallPlacement>(name);
    }
    void RequestBalance() override {}
    // The handlers are dropped and 0, the id for no subscription, comes back.
    OfferWallSdkSubscription Subscribe(OfferWallSdkEvents) override { return 0; }
    void Unsubscribe(OfferWallSdkSubscription) override {}
};

struct OfferWallSdkSlot
{
    std::mutex Mutex;
    std::shared_ptr<IOfferWallSdk> Current;
};

OfferWallSdkSlot& CurrentOfferWallSdkSlot()
{
    static OfferWallSdkSlot slot;
    return slot;
}

} // namespace

IOfferWallSdk& OfferWallSdk::Current()
{
    static HeadlessOfferWallSdk headless;
    OfferWallSdkSlot& slot = CurrentOfferWallSdkSlot();
    std::lock_guard lock(slot.Mutex);
    if (slot.Current)
        return *slot.Current;
    return headless;
}

void OfferWallSdk::SetCurrent(std::shared_ptr<IOfferWallSdk> sdk)
{
    OfferWallSdkSlot& slot = CurrentOfferWallSdkSlot();
    std::lock_guard lock(slot.Mutex);
    // The slot's share of the previous SDK is released here with the mutex held, so its destructor
    // must not call Current or SetCurrent.
    slot.Current = std::move(sdk);
}

} // namespace Engine
