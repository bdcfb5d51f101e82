/*
 * Runs the remote configuration provider against a scripted configuration service that sets how
 * each fetch and activation ends. Most tests call the provider's LoadRoutine directly and step
 * frames, then compare the fetch state, the published bundle, the recorded fetch expirations and
 * the log. The last test puts the provider into a remote data service and follows the values on to
 * the fetcher, the updater and the typed fields.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/RemoteConfigFetcher.h"
#include "backend/integrations/remoteconfig/RemoteConfigField.h"
#include "backend/integrations/remoteconfig/RemoteConfigProvider.h"
#include "backend/integrations/remoteconfig/RemoteConfigValueUpdater.h"
#include "backend/remotedata/RemoteDataLocalOverrides.h"
#include "backend/testing/RemoteDataFixture.h"
#include "integrations/platform/FirebaseCoreManager.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/ScriptedFirebaseRemoteConfig.h"

namespace RemoteConfigTests
{

using Engine::ScriptedFirebaseRemoteConfig;
using Outcome = Engine::ScriptedFirebaseRemoteConfig::Outcome;
using Vesk::RemoteConfig::RemoteConfigProvider;
using Vesk::RemoteData::FetchState;
using Vesk::RemoteData::RemoteDataValue;
namespace RemoteConfigFetcher = Vesk::RemoteConfig::RemoteConfigFetcher;

class RemoteConfigTest : public Vesk::RemoteData::Testing::RemoteDataFixture
{
protected:
    void SetUp() override
    {
        RemoteDataFixture::SetUp();
        // ConfigInstance asks for the default instance on each call, so the scripted service must
        // be in place before a load starts.
        Engine::FirebaseRemoteConfig::SetDefaultInstance(config);
        provider = Engine::GameObject::Create("RemoteConfig")->AddComponent<RemoteConfigProvider>();
    }
    void TearDown() override
    {
        // The default instance is global and would otherwise carry this test's script over into
        // the next one.
        Engine::FirebaseRemoteConfig::SetDefaultInstance(nullptr);
        RemoteDataFixture::TearDown();
    }

    // Runs the provider's load to its end; answers the frames it took.
    int LoadProvider()
    {
        Engine::Task<> load = provider->LoadRoutine();
        int frames = 0;
        // The limit turns a load that never ends into a failed expectation instead of a hanging
        // test. Three failed attempts need about 192 frames, well below it.
        while (!load.IsCompleted() && frames < 1000)
        {
            Step();
            ++frames;
        }
        EXPECT_TRUE(load.IsCompletedSuccessfully());
        return frames;
    }

    std::shared_ptr<ScriptedFirebaseRemoteConfig> config = std::make_shared<ScriptedFirebaseRemoteConfig>();
    Engine::Ptr<RemoteConfigProvider> provider;
};

TEST_F(RemoteConfigTest, TheFirstStartOfAVersionFetchesWithZeroExpirationAndLaterStartsWithTheDefault)
{
    struct Case
    {
        bool FirstOpen;
        std::optional<double> Expiration;
    };
    for (const Case entry : {Case{true, 0.0}, Case{false, std::nullopt}})
    {
        // The same provider loads twice, so the record is emptied to leave one expiration for each
        // case.
        config->FetchExpirations.clear();
        game->FirstOpen = entry.FirstOpen;
        EXPECT_EQ(provider->ForceRefresh(), entry.FirstOpen);
        LoadProvider();
        EXPECT_EQ(config->FetchExpirations, std::vector<std::optional<double>>{entry.Expiration});
    }
    RemoteConfigProvider::DependencySet dependencies;
    provider->PopulateDependencies(dependencies);
    EXPECT_TRUE(dependencies.contains(typeid(Vesk::Firebase::FirebaseCoreManager)));
}

TEST_F(RemoteConfigTest, FailedAttemptsWaitASecondEachAndASuccessPublishesTheValues)
{
    // One failure of each scripted kind comes before the success. Both must be treated alike:
    // logged, waited for and tried again.
    config->FetchOutcomes = {Outcome::Fail, Outcome::Throw, Outcome::Succeed};
    config->Values = {{"speed", "5"}, {"blank", ""}, {"flags", R"({"on":true})"}};
    Engine::Task<> load = provider->LoadRoutine();
    // No frame has been stepped yet, so the first attempt has already run inside the call to
    // LoadRoutine.
    EXPECT_EQ(provider->FetchState(), FetchState::Failed) << "after the first failure";
    // A second is 64 frames here, so 32 frames are half of the wait.
    Step(32);
    EXPECT_EQ(config->FetchExpirations.size(), 1u) << "half a second later, still waiting";
    // 72 frames in all are past the first wait of 64 but short of the end of the second, so
    // exactly two attempts have been made.
    Step(40);
    EXPECT_EQ(config->FetchExpirations.size(), 2u);
    EXPECT_EQ(provider->FetchState(), FetchState::Failed);
    for (int frame = 0; frame < 200 && !load.IsCompleted(); ++frame)
        Step();
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(config->FetchExpirations.size(), 3u);
    EXPECT_EQ(provider->FetchState(), FetchState::Successful);
    ASSERT_NE(provider->RemoteDataBundle(), nullptr);
    EXPECT_EQ(*provider->RemoteDataBundle()->DataEntries(),
              (Vesk::RemoteData::RemoteDataEntries{{"flags", R"({"on":true})"}, {"speed", "5"}}))
        << "an empty value is not published";
    const auto errors = log().Messages(Engine::LogLevel::Error);
    EXPECT_EQ(errors,
              std::vector<std::string>(2, "[RemoteConfig] Fetching from server has failed... Skipping activation."));
    // Each failed attempt logs its exception as well as the error text, hence two of both.
    EXPECT_EQ(log().Messages(Engine::LogLevel::Exception).size(), 2u);
}

TEST_F(RemoteConfigTest, ActivationOutcomesDecideThePublishing)
{
    struct Case
    {
        bool Fails;
        bool Result;
        FetchState State;
        bool Published;
        std::string Logged;
    };
    // A result of false still publishes and only adds a warning. An activation that fails
    // publishes nothing and leaves the state Failed.
    const Case cases[] = {
        {false, true, FetchState::Successful, true, ""},
        {false, false, FetchState::Successful, true, "[RemoteConfig] RC already activated... "},
        {true, false, FetchState::Failed, false, "[RemoteConfig] Activation has failed... "},
    };
    config->Values = {{"speed", "5"}};
    for (const Case& entry : cases)
    {
        log().Clear();
        // A new provider for each case, because the bundle and state of the case before would stay
        // on the old one.
        provider = Engine::GameObject::Create("RemoteConfig")->AddComponent<RemoteConfigProvider>();
        config->ActivationFails = entry.Fails;
        config->ActivationResult = entry.Result;
        LoadProvider();
        EXPECT_EQ(provider->FetchState(), entry.State);
        EXPECT_EQ(provider->RemoteDataBundle() != nullptr, entry.Published);
        // Warnings and errors are joined into one list, so a message at the other level would also
        // break the comparison.
        std::vector<std::string> logged = log().Messages(Engine::LogLevel::Warning);
        for (const std::string& error : log().Messages(Engine::LogLevel::Error))
            logged.push_back(error);
        EXPECT_EQ(logged, entry.Logged.empty() ? std::vector<std::string>{} : std::vector<std::string>{entry.Logged});
    }
}

TEST_F(RemoteConfigTest, ThreeFailuresLeaveTheGameOnItsAuthoredValues)
{
    // The one scripted outcome serves all three attempts.
    config->FetchOutcomes = {Outcome::Fail};
    const int frames = LoadProvider();
    // Three waits of 64 frames make 192. Were the last wait left out, the load would end after
    // about 128.
    EXPECT_GE(frames, 3 * 64) << "the wait follows the third failure too";
    EXPECT_EQ(config->FetchExpirations.size(), 3u);
    EXPECT_EQ(provider->FetchState(), FetchState::Failed);
    EXPECT_EQ(provider->RemoteDataBundle(), nullptr);
}

TEST_F(RemoteConfigTest, ValuesReachReadersThroughTheRemoteDataServiceAndFieldsKeepTheirFirstRead)
{
    // The values are JSON text: 5 is a number, while "fast" carries its own quotes to be a string.
    config->Values = {{"speed", "5"}, {"blank", ""}, {"mode", "\"fast\""}};
    auto manager = CreateManager();
    manager->m_Providers = {provider};
    manager->m_LocalOverrides = Engine::MakeObject<Vesk::RemoteData::RemoteDataLocalOverrides>();
    manager->m_LocalOverrides->m_DataEntries = {{"mode", "\"slow\""}};

    // Read before the service is loaded, this field settles on its default of 1 and keeps it even
    // after the remote 5 has arrived.
    Vesk::RemoteConfig::RemoteConfigField<int> early("speed", [] { return 1; });
    EXPECT_EQ(early.Value(), 1) << "read before the service: the default";
    std::vector<std::string> read;
    // Asked before the service is there, so the callback has to wait. The list shows that it is
    // called exactly once, with the raw text.
    RemoteConfigFetcher::GetValue(
        "speed", [&read](const RemoteDataValue& value) { read.push_back(value.StringValue().value_or("")); });
    Vesk::RemoteConfig::RemoteConfigValueUpdater updater;
    updater.m_RemoteId = "speed";
    // Starts at a value the remote configuration does not hold, so 5 proves that the updater's
    // callback ran.
    int updated = 0;
    updater.UpdateValue<int>(
        [&updated](const int& value, Vesk::RemoteData::RemoteUpdateResolveResult) { updated = value; });

    Engine::Task<> load = manager->Load(nullptr);
    ASSERT_TRUE(StepUntilDone(load));
    EXPECT_EQ(read, std::vector<std::string>{"5"});
    EXPECT_EQ(updated, 5);
    EXPECT_EQ(early.Value(), 1) << "the first read decides";
    // Created after the load, this field reads the remote 5. It has no default callback, so a
    // failed read would give 0.
    Vesk::RemoteConfig::RemoteConfigField<int> late("speed", nullptr);
    EXPECT_EQ(late.Value(), 5);
    // The provider publishes "fast" and the override says "slow". The field gets the text without
    // its JSON quotes.
    Vesk::RemoteConfig::RemoteConfigField<std::string> mode("mode", nullptr);
    EXPECT_EQ(mode.Value(), "slow") << "the local override wins";
    EXPECT_FALSE(RemoteConfigFetcher::GetValueImmediately("blank").HasValue());
    Vesk::RemoteConfig::RemoteConfigField<int> unnamed("", [] { return 3; });
    EXPECT_EQ(unnamed.Value(), 3);
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error), std::vector<std::string>{"Remote config ID not specified!"});
}

} // namespace RemoteConfigTests
