/*
 * Checks how purchase counts and reset times are kept per offer ID, saved and read back. The
 * fixture builds two variables in one "offers" definition: one holds a count and a last purchase
 * time per offer, the other a reset time. Tests change them through the register and set methods,
 * then read them through the lookups, the raw list or, after a restart, the saved JSON. The clock
 * moves only when a test advances it, so a stamp can be compared exactly with a later UtcNow.
 */
#include <string>

#include <gtest/gtest.h>

#include "data/testing/DataContainerTestSupport.h"
#include "meta/MetaModule.h"
#include "meta/offers/OfferPurchaseResetVariable.h"
#include "meta/offers/PurchasedOfferCounterVariable.h"
#include "platform/json/Json.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/time/DateTime.h"

namespace Cogfront::OfferPurchaseRecordTests
{
namespace
{

using Vesk::DataStructures::UDateTime;
using DirtyFlag = Vesk::Saving::Dirty::DirtyFlag;

class OfferPurchaseRecordTest : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        RegisterMetaModule(Engine::TypeRegistry::Global(), reboots);
        MakeVariables();
    }

    // Also called after NextRun: the restart test needs new variable objects under the same names,
    // since the saved values are keyed by them.
    void MakeVariables()
    {
        const auto definition = MakeDefinition("offers");
        counter = MakeVariable<PurchasedOfferCounterVariable>(definition, "purchasedOffers");
        resets = MakeVariable<OfferPurchaseResetVariable>(definition, "offerResets");
    }

    // Gives -1 when no list was ever created, which keeps that case apart from an existing but
    // empty list, 0.
    int Records() const
    {
        const auto& list = counter->GetValue()->GetList();
        return list ? static_cast<int>(list->size()) : -1;
    }
    // The lookup's result is ignored, so an offer without a record gives the largest date instead
    // of a failure.
    Engine::DateTime LastPurchase(const std::string& offerID) const
    {
        UDateTime stamp;
        counter->TryGetLastOfferPurchasedTimestamp(offerID, stamp);
        return stamp.Value();
    }

    Engine::RebootRegistry reboots;
    Engine::Ptr<PurchasedOfferCounterVariable> counter;
    Engine::Ptr<OfferPurchaseResetVariable> resets;
};

TEST_F(OfferPurchaseRecordTest, ANeverBoughtOfferCountsNothingAndHasTheLargestDate)
{
    EXPECT_FALSE(counter->IsOfferPurchased("starter"));
    EXPECT_EQ(counter->OfferPurchasedCount("starter"), 0);
    UDateTime stamp;
    EXPECT_FALSE(counter->TryGetLastOfferPurchasedTimestamp("starter", stamp));
    EXPECT_EQ(stamp.Value(), Engine::DateTime::MaxValue());
    // Both outputs start with other values, so the checks below prove that a failed lookup resets
    // them instead of leaving them alone.
    PurchasedOfferCounter record("stale", 7, Engine::DateTime::UtcNow());
    int index = 5;
    EXPECT_FALSE(counter->TryGetOfferEntry("starter", record, index));
    EXPECT_EQ(record.OfferID, "");
    EXPECT_EQ(record.PurchaseCount, 0);
    EXPECT_FALSE(record.LastPurchaseTimeStamp.has_value());
    EXPECT_EQ(index, 0);
    EXPECT_EQ(Records(), -1) << "a lookup creates no list";
}

TEST_F(OfferPurchaseRecordTest, ACountSetToZeroKeepsItsRecordAndTimeUntilTheNextPurchase)
{
    counter->RegisterOfferPurchased("starter", DirtyFlag::OnEndOfFrame);
    counter->RegisterOfferPurchased("other", DirtyFlag::OnEndOfFrame);
    const Engine::DateTime bought = Engine::DateTime::UtcNow();
    EXPECT_EQ(LastPurchase("starter"), bought);

    clock().AdvanceSeconds(60);
    counter->SetOfferPurchasedCount("starter", 0, DirtyFlag::OnEndOfFrame);
    EXPECT_FALSE(counter->IsOfferPurchased("starter"));
    EXPECT_EQ(LastPurchase("starter"), bought) << "setting a count keeps the time";
    PurchasedOfferCounter record;
    int index = -1;
    // The entry lookup goes by the record's existence and IsOfferPurchased by its count, so at
    // count 0 the first still succeeds. The index is 0 because "starter" was registered before
    // "other".
    ASSERT_TRUE(counter->TryGetOfferEntry("starter", record, index));
    EXPECT_EQ(index, 0);

    // The count goes from 0 to 1 in the old record, and its stamp moves to 120 seconds after the
    // first purchase.
    clock().AdvanceSeconds(60);
    counter->RegisterOfferPurchased("starter", DirtyFlag::OnEndOfFrame);
    EXPECT_EQ(counter->OfferPurchasedCount("starter"), 1);
    EXPECT_EQ(LastPurchase("starter"), Engine::DateTime::UtcNow());

    counter->SetOfferPurchasedCount("fresh", 4, DirtyFlag::OnEndOfFrame);
    EXPECT_EQ(counter->OfferPurchasedCount("fresh"), 4);
    EXPECT_EQ(LastPurchase("fresh"), Engine::DateTime::UtcNow()) << "a new record is stamped now";
    EXPECT_EQ(Records(), 3) << "no offer ID gets a second record";
}

TEST_F(OfferPurchaseRecordTest, ASaveWithDuplicatesIsReadThroughItsFirstRecord)
{
    // The list is set directly because registering reuses an existing record and would not produce
    // the duplicate. Reads and writes both take the record at index 0: its count goes from 2 to 3
    // and the 9 behind it stays.
    counter->GetValue()->SetList(std::vector<PurchasedOfferCounter>{{"starter", 2, std::nullopt}, {"starter", 9, {}}});
    EXPECT_EQ(counter->OfferPurchasedCount("starter"), 2);
    EXPECT_EQ(LastPurchase("starter"), Engine::DateTime::MinValue()) << "a record without a time";
    counter->RegisterOfferPurchased("starter", DirtyFlag::OnEndOfFrame);
    EXPECT_EQ(counter->OfferPurchasedCount("starter"), 3);
    EXPECT_EQ((*counter->GetValue()->GetList())[1].PurchaseCount, 9);
}

TEST_F(OfferPurchaseRecordTest, ResetsAreStampedOncePerOffer)
{
    UDateTime stamp;
    EXPECT_FALSE(resets->TryGetOfferResetTS("starter", stamp));
    // A missing reset reads as the smallest date, while a missing purchase reads as the largest.
    EXPECT_EQ(stamp.Value(), Engine::DateTime::MinValue());
    resets->RegisterOfferReset("starter");
    clock().AdvanceSeconds(30);
    // The second reset, 30 seconds later, overwrites the stamp in the existing record, so the list
    // keeps one entry.
    resets->RegisterOfferReset("starter");
    ASSERT_TRUE(resets->TryGetOfferResetTS("starter", stamp));
    EXPECT_EQ(stamp.Value(), Engine::DateTime::UtcNow());
    EXPECT_EQ(resets->GetValue()->GetList()->size(), 1u);
    EXPECT_EQ(resets->DirtyFlagValue(), DirtyFlag::OnEndOfFrame);
}

TEST_F(OfferPurchaseRecordTest, RecordsReadBackAfterARestart)
{
    counter->RegisterOfferPurchased("starter", DirtyFlag::Immediate);
    counter->RegisterOfferPurchased("starter", DirtyFlag::Immediate);
    // The clock stands still through this run, so this is also the time of the reset below.
    const Engine::DateTime bought = Engine::DateTime::UtcNow();
    resets->RegisterOfferReset("starter");
    // The reset is only marked for saving at the end of the frame, so a frame has to pass before
    // the run ends.
    Step();

    NextRun();
    RegisterMetaModule(Engine::TypeRegistry::Global(), reboots);
    MakeVariables();
    EXPECT_EQ(counter->OfferPurchasedCount("starter"), 2);
    EXPECT_EQ(LastPurchase("starter"), bought);
    UDateTime reset;
    ASSERT_TRUE(resets->TryGetOfferResetTS("starter", reset));
    EXPECT_EQ(reset.Value(), bought);
    const auto saved = ContainerJson("offers");
    ASSERT_TRUE(saved.is_object());
    // Each variable is stored as a string of JSON inside the container's JSON, hence the second
    // parse. Its list sits under "L".
    const auto record = Engine::Json::parse(saved["D"]["purchasedOffers"].get<std::string>())["L"][0];
    EXPECT_EQ(record["OfferID"], "starter");
    EXPECT_EQ(record["PurchaseCount"], 2);
    EXPECT_TRUE(record["LastPurchaseTimeStamp"].is_object()) << record.dump();
    const auto resetRecord = Engine::Json::parse(saved["D"]["offerResets"].get<std::string>())["L"][0];
    EXPECT_EQ(resetRecord["OfferID"], "starter");
    EXPECT_TRUE(resetRecord["ResetTS"].is_object()) << resetRecord.dump();
}

} // namespace
} // namespace Cogfront::OfferPurchaseRecordTests
