/*
 * Checks when a finished purchase turns into a request to sync. A stub purchasing service is
 * registered with the game, the trigger binds to its purchase-result event, and a counting
 * listener notes each time the trigger fires. Frames are stepped by hand, which makes the delay
 * between purchase and request visible. The tests also cover clearing, registering twice,
 * registering before the service exists, and unregistering.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/cloudsave/IAPCompletedSyncTrigger.h"
#include "core/globalmanager/AGame.h"
#include "core/testing/GameTestSupport.h"

namespace SyncTriggerTests
{

using Engine::Purchasing::PurchaseFailureReason;
using Vesk::GameServices::CloudSave::ASyncTrigger;
using Vesk::GameServices::CloudSave::IAPCompletedSyncTrigger;
using Vesk::Purchasing::IPurchasingManager;

// The purchasing service as far as the trigger sees it: its purchase-result event.
class PurchasingStub final : public Engine::Object, public IPurchasingManager
{
public:
    bool Initialized() const override { return true; }
    Engine::Signal<>& OnStateChange() override { return _stateChange; }
    // Returned by reference, so the empty value has to live in a member; a temporary would dangle.
    const std::optional<std::string>& CurrentPurchaseID() const override { return _none; }
    bool PurchaseInProgress() const override { return false; }
    void InitializePurchasing() override {}
    Engine::Ptr<Engine::Purchasing::Product> GetProduct(const std::string&) override { return nullptr; }
    std::optional<std::vector<std::string>> GetProductIDs() override { return std::nullopt; }
    bool InitiatePurchase(const std::string&) override { return false; }
    bool RestoringTransactions() const override { return false; }
    void RestoreTransactions() override {}
    void RegisterLogger(std::shared_ptr<Vesk::Purchasing::IIAPLogger>) override {}
    bool IsProductDeferred(const std::string&) override { return false; }
    std::string PendingPurchase() const override { return {}; }
    std::string UnavailableTitle() const override { return {}; }
    std::string UnavailableDescription() const override { return {}; }
    std::string UnavailablePrice() const override { return {}; }
    std::string MissingProductTitle() const override { return {}; }
    std::string MissingProductDescription() const override { return {}; }
    std::string MissingProductPrice() const override { return {}; }
    OnInitiatingPurchaseDelegate& OnInitiatingPurchaseEvent() override { return _initiating; }
    OnPurchaseResultDelegate& OnPurchaseResultEvent() override { return _result; }
    OnPurchaseClaimedDelegate& OnPurchaseClaimedEvent() override { return _claimed; }

    // Raises the result event with a null first argument. The one flag fills both booleans, and
    // the failure reason is Unknown even when the purchase succeeds.
    void Finish(bool purchased) { _result.Dispatch(nullptr, purchased, purchased, PurchaseFailureReason::Unknown); }

private:
    Engine::Signal<> _stateChange;
    std::optional<std::string> _none;
    OnInitiatingPurchaseDelegate _initiating;
    OnPurchaseResultDelegate _result;
    OnPurchaseClaimedDelegate _claimed;
};

class SyncTriggerTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameTests::GameFixture::SetUp();
        CreateGame();
        trigger->AddOnSyncTriggered(Listener());
    }
    void TearDown() override
    {
        // Both tests register the stub, so it is taken out here, before the base fixture's own
        // teardown.
        Vesk::Core::GlobalManager::AGame::UnregisterService<IPurchasingManager>(purchasing);
        GameTests::GameFixture::TearDown();
    }
    ASyncTrigger::SyncTriggeredEvent::Callback Listener()
    {
        // Checks that the trigger hands itself to its listeners, and counts the call.
        return ASyncTrigger::SyncTriggeredEvent::Callback([this](Engine::Ptr<ASyncTrigger> raised) {
            EXPECT_EQ(raised, trigger);
            ++triggered;
        });
    }

    Engine::Ptr<IAPCompletedSyncTrigger> trigger = Engine::MakeObject<IAPCompletedSyncTrigger>();
    Engine::Ptr<PurchasingStub> purchasing = Engine::MakeObject<PurchasingStub>();
    int triggered = 0;
};

TEST_F(SyncTriggerTest, OnlyASuccessfulPurchaseAsksForAnUploadThreeFramesLater)
{
    Vesk::Core::GlobalManager::AGame::RegisterService<IPurchasingManager>(purchasing);
    trigger->Register();
    purchasing->Finish(false);
    // Five frames are more than the delay of three, so a count of 0 means that nothing was
    // scheduled, not that it is late.
    Step(5);
    EXPECT_EQ(triggered, 0);
    purchasing->Finish(true);
    // Two frames after the purchase nothing has happened yet; the third one raises the event.
    Step(2);
    EXPECT_EQ(triggered, 0);
    Step();
    EXPECT_EQ(triggered, 1);

    // Once cleared, a purchase no longer reaches the listener, even after four frames. The
    // listener and the registration are both put back below.
    trigger->ClearEvents();
    purchasing->Finish(true);
    Step(4);
    EXPECT_EQ(triggered, 1);
    trigger->AddOnSyncTriggered(Listener());
    // A second handler on the purchase event would take the count from 1 to 3 with the one
    // purchase that follows; it has to end at 2.
    trigger->Register();
    purchasing->Finish(true);
    Step(3);
    EXPECT_EQ(triggered, 2) << "registered again, one handler still";
}

TEST_F(SyncTriggerTest, ATriggerRegisteredBeforePurchasingBindsWhenItRegisters)
{
    // No purchasing service is registered yet, so the trigger has to bind later, when the service
    // appears.
    trigger->Register();
    Vesk::Core::GlobalManager::AGame::RegisterService<IPurchasingManager>(purchasing);
    purchasing->Finish(true);
    Step(3);
    EXPECT_EQ(triggered, 1);

    // The listener stays attached; the count holding at 1 shows that the trigger itself let go of
    // the purchase event.
    trigger->Unregister();
    purchasing->Finish(true);
    Step(3);
    EXPECT_EQ(triggered, 1);
}

} // namespace SyncTriggerTests
