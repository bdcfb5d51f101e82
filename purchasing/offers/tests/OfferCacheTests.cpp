/*
 * Checks that offer data kept in the preference store survives from one run of the game to the
 * next, and that purchase counts are tracked per offer. A restart is played by making a second
 * variable with the same save ID: it shares nothing with the first but the stored text. The
 * fixture registers the reward and instance types by name and gives the save serializer a data
 * source holding the offer translator, which must be in place before an instance is saved or
 * loaded. Assertions look both at the raw stored text and at what a fresh variable reads from it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/saving/AJsonDataStorage.h"
#include "data/saving/IGlobalDataSource.h"
#include "data/serialization/JsonContractAttribute.h"
#include "data/serialization/JsonSerializer.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/time/DateTime.h"
#include "purchasing/offers/AOfferInstance.h"
#include "purchasing/offers/OfferCaches.h"
#include "purchasing/offers/tests/OfferTestSupport.h"
#include "rewards/core/ARewardInstance.h"

namespace Vesk::UniversalOffers::CacheTests
{
namespace
{

using namespace Vesk::UniversalOffers::Testing;
using namespace Vesk::UniversalOffers::Utils;

// A reward with a saved name.
class SavedReward final : public Rewards::ARewardInstance
{
public:
    std::string Name;
    // The flag is ignored: either way the result is a new object carrying only the name.
    Engine::Ptr<Rewards::Interface::IRewardInstance> GetCopy(bool) const override
    {
        auto copy = Engine::MakeObject<SavedReward>();
        copy->Name = Name;
        return copy;
    }
    void PopulateAnalyticsRewardData(std::vector<Rewards::AnalyticsRewardData>&) const override {}
    // The name is stored under the short key "n", so renaming the C++ field does not change the
    // saved text.
    static void DescribeJson(Serialization::JsonDescription<SavedReward>& json)
    {
        json.Member("n", &SavedReward::Name);
    }
};

// The game's instance of a TestOffer, stored in the cache.
class CachedOfferInstance final : public AOfferInstance<TestOffer>
{
public:
    // Needed beside the two-argument constructor because the type is registered with a factory
    // that is given no arguments.
    CachedOfferInstance() = default;
    CachedOfferInstance(const Engine::Ptr<TestOffer>& definition, RewardPtr reward)
        : AOfferInstance(definition, std::move(reward))
    {
    }
    static void DescribeJson(Serialization::JsonDescription<CachedOfferInstance>& json)
    {
        // Adds no members of its own; what is saved is whatever the base instance describes.
        json.Base<AOfferInstance<TestOffer>>();
    }
};

// Global data as the save serializer sees it: loaded, with the offer translator's converter.
class OffersGlobalDataSource final : public Saving::IGlobalDataSource
{
public:
    explicit OffersGlobalDataSource(Engine::Ptr<OfferDefinitionsTranslator> translator)
        : _translator(std::move(translator))
    {
    }
    bool IsGlobalDataLoaded() const override { return true; }
    std::vector<std::shared_ptr<const Saving::IConverterProvider>> ConverterProviders() const override
    {
        // This is the translator the test gives its definitions to, so a saved offer reference can
        // be resolved to the live provider.
        return {_translator};
    }

private:
    Engine::Ptr<OfferDefinitionsTranslator> _translator;
};

// Shared setup for the cache tests, with helpers to make a variable under a chosen save ID and to
// read back its raw text.
class OfferCacheTest : public OfferFixture
{
protected:
    void SetUp() override
    {
        OfferFixture::SetUp();
        auto& types = Engine::TypeRegistry::Global();
        // The registered name is what the saved text carries as "$type", so it must match the
        // names the tests search for.
        types.Register<SavedReward>("Tests.SavedReward")
            .Interface<Rewards::Interface::IRewardInstance>()
            .Factory()
            .Attribute(Serialization::JsonContractAttribute::Of<SavedReward>());
        types.Register<CachedOfferInstance>("Tests.CachedOfferInstance")
            .Interface<IBaseOfferInstance>()
            .Factory()
            .Attribute(Serialization::JsonContractAttribute::Of<CachedOfferInstance>());
        // Serializer and data source are set through static calls and so outlast a single test;
        // the serializer is cleared before the source with this test's translator is put in place.
        Saving::AJsonDataStorage::ClearJsonSerializer();
        Saving::AJsonDataStorage::SetGlobalDataSource(std::make_shared<OffersGlobalDataSource>(offers));
    }

    template <class V> static Engine::Ptr<V> Variable(const std::string& id)
    {
        auto variable = Engine::MakeObject<V>();
        variable->SetUniqueSaveID(id);
        return variable;
    }
    // Takes either of the two preference variables and reads the store directly under its save ID,
    // bypassing the variable's own loaded state. An object of another type would end in a null
    // dereference.
    static std::string Stored(const Engine::Ptr<Engine::Object>& variable)
    {
        const auto prefs = std::dynamic_pointer_cast<OfferAdWatchedPlayerPrefsVariable>(variable);
        const auto key = prefs ? prefs->SaveID()
                               : std::dynamic_pointer_cast<OfferInstanceCachePlayerPrefsVariable>(variable)->SaveID();
        return Engine::PreferenceStore::Global()->GetString(key);
    }
};

TEST_F(OfferCacheTest, WatchedCountsAreSavedAtOnceAndAZeroCountKeepsItsEntry)
{
    auto watched = Variable<OfferAdWatchedPlayerPrefsVariable>("adsWatched");
    EXPECT_EQ(watched->GetWatchedCount("starter"), 0);
    watched->IncrementWatchedCount("starter");
    EXPECT_EQ(watched->GetWatchedCount("starter"), 1);
    watched->IncrementWatchedCount("starter");
    watched->SetWatchedCount("bundle", 0);
    // The exact text also pins the entry order: "starter" was added first. No save call comes
    // before this, so the changes must already be written.
    EXPECT_EQ(Stored(watched), R"({"d":[{"id":"starter","c":2},{"id":"bundle","c":0}]})")
        << "a zero count keeps its entry";

    auto nextRun = Variable<OfferAdWatchedPlayerPrefsVariable>("adsWatched");
    EXPECT_EQ(nextRun->GetWatchedCount("starter"), 2);
    // Resetting removes the entry, whereas setting a count of 0 keeps it; both read back as 0.
    nextRun->ResetWatchedCount("starter");
    EXPECT_EQ(nextRun->GetWatchedCount("starter"), 0);
    EXPECT_EQ(Stored(nextRun), R"({"d":[{"id":"bundle","c":0}]})");
}

TEST_F(OfferCacheTest, UnreadableStoredTextLoadsEmptyWithAWarningNamingTheKey)
{
    // The first text is not JSON at all; the second parses, but "d" holds a number where a list is
    // expected.
    for (const char* text : {"{not json", R"({"d": 5})"})
    {
        auto watched = Variable<OfferAdWatchedPlayerPrefsVariable>("adsWatched");
        // Written before the first read, because the variable loads its text only when first asked
        // for a count.
        Engine::PreferenceStore::Global()->SetString(watched->SaveID(), text);
        EXPECT_EQ(watched->GetWatchedCount("starter"), 0) << text;
        EXPECT_TRUE(
            WasLogged(Engine::LogLevel::Warning, "(" + watched->SaveID() + ") Unreadable watched-advert counts"))
            << text;

        auto instances = Variable<OfferInstanceCachePlayerPrefsVariable>("offerInstances");
        Engine::PreferenceStore::Global()->SetString(instances->SaveID(), text);
        Engine::Ptr<IBaseOfferInstance> found;
        EXPECT_FALSE(instances->TryGetInstance("starter", found)) << text;
        EXPECT_TRUE(
            WasLogged(Engine::LogLevel::Warning, "(" + instances->SaveID() + ") Unreadable offer instance cache"))
            << text;
    }
}

TEST_F(OfferCacheTest, ACachedInstanceKeepsItsTypeAcrossARestartAndAnUnknownTypeDropsOnlyItsEntry)
{
    const auto provider = MakeProvider("starter");
    offers->SetDefinitions({provider});
    // The provider is initialised before its base definition is used to build the instance below.
    provider->Initialize(nullptr);
    auto reward = Engine::MakeObject<SavedReward>();
    reward->Name = "gold";
    auto cache = Variable<OfferInstanceCachePlayerPrefsVariable>("offerInstances");
    cache->SetInstance("starter", Engine::MakeObject<CachedOfferInstance>(provider->BaseOfferDefinition(), reward));
    const std::string saved = Stored(cache);
    EXPECT_NE(saved.find("Tests.CachedOfferInstance"), std::string::npos) << saved;

    auto nextRun = Variable<OfferInstanceCachePlayerPrefsVariable>("offerInstances");
    Engine::Ptr<CachedOfferInstance> restored;
    ASSERT_TRUE(nextRun->TryGetInstance<CachedOfferInstance>("starter", restored));
    // Compares identity: the restored reference must lead to the very provider registered above,
    // not to a copy.
    EXPECT_EQ(restored->OfferReference().Provider(), provider);
    EXPECT_EQ(restored->OfferDefinition(), provider->BaseOfferDefinition());
    // The cast succeeds only if the reward came back as its concrete type, since the instance
    // exposes it through a base type.
    const auto restoredReward = std::dynamic_pointer_cast<SavedReward>(restored->RewardInstance());
    ASSERT_NE(restoredReward, nullptr);
    EXPECT_EQ(restoredReward->Name, "gold");

    // A build without the instance's class: that entry goes, the others stay.
    std::string edited = saved;
    // Cuts out the bare instance object. The prefix {"starter": is 11 characters long, and 13 is
    // those 11 plus the two braces closing the "data" object and the root. This holds only while
    // "starter" is the sole entry and nothing follows "data".
    const std::string entry =
        saved.substr(saved.find("{\"starter\":") + 11, saved.size() - saved.find("{\"starter\":") - 13);
    edited = R"({"data":{"starter":)" + entry + R"(,"gone":{"$type":"Tests.RetiredInstance"}}})";
    Engine::PreferenceStore::Global()->SetString(nextRun->SaveID(), edited);
    // A new variable is needed here, as nextRun has already loaded the earlier text.
    auto thirdRun = Variable<OfferInstanceCachePlayerPrefsVariable>("offerInstances");
    Engine::Ptr<IBaseOfferInstance> found;
    EXPECT_TRUE(thirdRun->TryGetInstance("starter", found)) << edited;
    EXPECT_FALSE(thirdRun->TryGetInstance("gone", found));
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Warning, "Cached offer instance 'gone' left out"));
}

TEST_F(OfferCacheTest, PurchaseCountsOfThePeriodicCache)
{
    const auto definition = MakeDefinition("offers");
    const auto counts = MakeVariable<PeriodicOfferCacheVariable>(definition, "periodicOffers");
    EXPECT_FALSE(counts->IsOfferPurchased("ladder_a"));
    counts->RegisterOfferPurchased("ladder_a", DirtyFlag::OnEndOfFrame);
    counts->RegisterOfferPurchased("ladder_a", DirtyFlag::OnEndOfFrame);
    // Both registrations add to one entry, 0 to 1 to 2, rather than making a second one.
    EXPECT_EQ(counts->GetOfferPurchasedCount("ladder_a"), 2);
    EXPECT_TRUE(counts->IsOfferPurchased("ladder_a"));
    counts->SetOfferPurchasedCount("ladder_a", 0, DirtyFlag::OnEndOfFrame);
    EXPECT_FALSE(counts->IsOfferPurchased("ladder_a")) << "a count of 0 is no purchase, though the entry stays";

    // Setting a count for an offer with no entry yet creates one, which is what gives "ladder_b"
    // its timestamp.
    counts->SetOfferPurchasedCount("ladder_b", 3, DirtyFlag::OnEndOfFrame);
    DataStructures::UDateTime stamp;
    ASSERT_TRUE(counts->TryGetLastOfferPurchasedTimestamp("ladder_b", stamp));
    // Exact equality relies on the clock standing still between the two calls.
    EXPECT_EQ(stamp.Value(), Engine::DateTime::UtcNow()) << "a new entry is stamped now";
    EXPECT_FALSE(counts->TryGetLastOfferPurchasedTimestamp("unknown", stamp));
    // The failed lookup overwrites the stamp left from "ladder_b" with the maximum date, so
    // callers must check the returned flag before using the value.
    EXPECT_EQ(stamp.Value(), Engine::DateTime::MaxValue());
}

} // namespace
} // namespace Vesk::UniversalOffers::CacheTests
