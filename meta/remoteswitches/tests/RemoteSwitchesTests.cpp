/*
 * Checks the two remote switches from a remote value through to the state of the view. The fixture
 * builds one view with a multi-state and an on/off component; its helpers wire a switch on an
 * inactive object and then activate it, which starts the request. Two tests use a reader that
 * answers at once, so the result can be read as soon as the helper returns. Another uses plain
 * readers with the data service registered late, and the last only reads authored JSON.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/api/IRemoteDataManager.h"
#include "backend/integrations/remoteconfig/RemoteConfigValueUpdater.h"
#include "core/testing/GameTestSupport.h"
#include "meta/remoteswitches/RemoteConfigMultiStateSwitcher.h"
#include "meta/remoteswitches/RemoteConfigToggleState.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "ui/statecontrols/MultiStatePresetBehaviour.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "ui/testing/PlainToggle.h"

namespace Cogfront::RemoteSwitchesTests
{
namespace
{

using Engine::GameObject;
using Engine::Ptr;
using Entities::RemoteData::RemoteConfigMultiStateSwitcher;
using Entities::RemoteData::RemoteConfigToggleState;
using Vesk::StateControls::StateChange::MultiStatePresetBehaviour;

// Answers at once with one remote text.
class ScriptedReader final : public Vesk::RemoteConfig::RemoteConfigValueUpdater
{
public:
    // The id is the same for every script; GetValue ignores the one it is given and answers with
    // the text.
    explicit ScriptedReader(std::string text) : _text(std::move(text)) { m_RemoteId = "key"; }
    void GetValue(const std::string&, std::function<void(const Vesk::RemoteData::RemoteDataValue&)> callback) override
    {
        // Runs the callback before returning, so a switch has its answer by the time its
        // activation ends.
        callback(Vesk::RemoteData::RemoteDataValue(_text));
    }

private:
    std::string _text;
};

using Vesk::UI::Testing::PlainToggle;

// A remote data service backed by a JSON object. Fill Values before registering it, because
// waiting readers are answered during registration.
class CachedValues final : public Engine::Object, public Vesk::RemoteData::IRemoteDataManager
{
public:
    bool TryGetCachedValue(const std::string& id, Engine::Json& token) const override
    {
        const auto found = Values.find(id);
        // A miss overwrites the token too, so the caller never keeps older content next to a false
        // result.
        token = found == Values.end() ? Engine::Json() : *found;
        return found != Values.end();
    }
    Engine::Json Values = Engine::Json::object();
};

// A multi-state view with the states Small and Big, authored Small, and an on/off view.
class RemoteSwitchesTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        const auto view = GameObject::Create("View");
        // Kept inactive while it is assembled, so that the components wake only after the states
        // and the starting state are set.
        view->SetActive(false);
        multiState = view->AddComponent<MultiStatePresetBehaviour>();
        multiState->StatePresets().emplace_back("Small");
        multiState->StatePresets().emplace_back("Big");
        multiState->SetCurrentState("Small");
        toggle = view->AddComponent<PlainToggle>();
        view->SetActive(true);
    }

    void Switcher(Ptr<Vesk::RemoteConfig::RemoteConfigValueUpdater> reader) const
    {
        const auto object = GameObject::Create("Switcher");
        // On an active object Awake would run inside AddComponent, before the reader below is
        // assigned; it would find none and return without asking.
        object->SetActive(false);
        const auto switcher = object->AddComponent<RemoteConfigMultiStateSwitcher>();
        switcher->m_RemoteConfigStringValue = std::move(reader);
        switcher->m_MultiState = multiState;
        // Activation runs Awake, which sends the request.
        object->SetActive(true);
    }

    void Toggle(Ptr<Vesk::RemoteConfig::RemoteConfigValueUpdater> reader) const
    {
        const auto object = GameObject::Create("Toggle");
        // As in Switcher, the reader and the view must be in place before activation runs Awake.
        object->SetActive(false);
        const auto switcher = object->AddComponent<RemoteConfigToggleState>();
        switcher->m_RemoteConfigBoolValue = std::move(reader);
        switcher->m_ToggleState = toggle;
        object->SetActive(true);
    }

    Ptr<MultiStatePresetBehaviour> multiState;
    Ptr<PlainToggle> toggle;
};

TEST_F(RemoteSwitchesTest, ARemoteTextNamesTheStateWithOrWithoutItsQuotes)
{
    struct Case
    {
        const char* remote;
        const char* state;
    };
    // The quoted Big loses its quotes in OnValue and the bare one passes unchanged, so both name
    // the same state.
    for (const Case& test : {Case{"\"Big\"", "Big"}, Case{"Big", "Big"}, Case{"", "Small"}})
    {
        // Each case starts from the authored state; otherwise the Big of an earlier case would
        // carry over.
        multiState->SetCurrentState("Small");
        Switcher(Engine::MakeObject<ScriptedReader>(test.remote));
        EXPECT_EQ(multiState->CurrentState(), test.state) << test.remote;
    }
    // Checked before the unknown name is tried, so that the one error counted below can only come
    // from Huge.
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());
    Switcher(Engine::MakeObject<ScriptedReader>("Huge"));
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error).size(), 1u); // the view's own report of an unknown state
}

TEST_F(RemoteSwitchesTest, ARemoteBooleanSwitchesTheViewAndAnythingElseKeepsItsState)
{
    struct Case
    {
        const char* remote;
        // No value here means that the view must keep whatever state it was given.
        std::optional<bool> state;
    };
    for (const Case& test : {Case{"true", true}, Case{"on", true}, Case{"1", true}, Case{"false", false},
                             Case{"off", false}, Case{"0", false}, Case{"", std::nullopt}, Case{"maybe", std::nullopt}})
    {
        // Both starting states are needed: true applied over true looks the same as a switch that
        // did nothing.
        for (const bool authored : {false, true})
        {
            toggle->SetState(authored, true);
            Toggle(Engine::MakeObject<ScriptedReader>(test.remote));
            // Without an expected state the starting one is expected: maybe over true stays true,
            // and maybe over false stays false.
            EXPECT_EQ(toggle->State(), test.state.value_or(authored)) << test.remote << " over " << authored;
        }
    }
    // The text maybe runs over both starting states with a new switch each time, hence two
    // warnings.
    EXPECT_EQ(
        log().Count(Engine::LogLevel::Warning,
                    "[RemoteConfigToggleState] ConfigValue 'maybe' is not a boolean value - the view keeps its state"),
        2);
}

TEST_F(RemoteSwitchesTest, ViewsMadeBeforeTheRemoteDataGetTheirValueThenAndAMissingKeyKeepsTheAuthoredState)
{
    const auto reader = [](const char* key) {
        auto made = Engine::MakeObject<Vesk::RemoteConfig::RemoteConfigValueUpdater>();
        made->m_RemoteId = key;
        return made;
    };
    Switcher(reader("size"));
    Toggle(reader("banner"));
    // No service is registered yet, so the request is still open and the view shows its authored
    // state.
    EXPECT_EQ(multiState->CurrentState(), "Small");

    const auto values = Engine::MakeObject<CachedValues>();
    values->Values["size"] = "Big";
    // Both waiting switches are answered before this call returns, so the checks can follow
    // directly.
    Vesk::Core::GlobalManager::AGame::RegisterService<Vesk::RemoteData::IRemoteDataManager>(values);
    EXPECT_EQ(multiState->CurrentState(), "Big");
    // Values holds size but not banner, so the toggle's lookup fails: the view stays off and the
    // miss is logged once.
    EXPECT_FALSE(toggle->State());
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning, "Remote Fetch of 'banner' failed"), 1);
}

TEST_F(RemoteSwitchesTest, EachSwitchReadsItsReaderUnderItsOwnKey)
{
    Engine::AssetDatabase assets{"unused"};
    Engine::AssetLoadContext context(assets, Engine::TypeRegistry::Global(), "Switch.json", nullptr);
    const auto object = GameObject::Create("Authored");
    // The object is never activated, so this test covers reading alone and no request is sent.
    object->SetActive(false);
    const auto switcher = object->AddComponent<RemoteConfigMultiStateSwitcher>();
    const auto toggleState = object->AddComponent<RemoteConfigToggleState>();
    const Engine::Json fields = Engine::ParseJson(R"({"_RemoteConfigStringValue": {"_RemoteId": "size",
        "_RemoteKeyTree": ["look", "size"]}, "_RemoteConfigBoolValue": {"_RemoteId": "banner"}})");
    // Both switches get the same fields, and each must take its own key and pass over the other's.
    context.ReadFieldsOf(*switcher, fields);
    context.ReadFieldsOf(*toggleState, fields);
    // The banner entry has no "_RemoteKeyTree", so this also checks that leaving out the path is
    // not an error.
    EXPECT_EQ(context.ErrorCount() + context.NonFatalErrorCount(), 0);
    ASSERT_NE(switcher->m_RemoteConfigStringValue, nullptr);
    EXPECT_EQ(switcher->m_RemoteConfigStringValue->m_RemoteId, "size");
    EXPECT_EQ(switcher->m_RemoteConfigStringValue->m_RemoteKeyTree, (std::vector<std::string>{"look", "size"}));
    ASSERT_NE(toggleState->m_RemoteConfigBoolValue, nullptr);
    EXPECT_EQ(toggleState->m_RemoteConfigBoolValue->m_RemoteId, "banner");
}

} // namespace
} // namespace Cogfront::RemoteSwitchesTests
