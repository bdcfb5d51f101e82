/*
 * Covers four pieces in turn: the dictionary that maps placements to keys, the switcher that
 * writes a mapped key into a placement, the visual that follows audio adverts, and the controls
 * that make a placement clickable. The switcher tests author JSON, load it through the asset
 * database and global data, then read the key the placement ends up with. Components are added to
 * an inactive object and filled before it is activated, because activation is what sets them
 * working. Audio callbacks and placement records are static state shared between tests, so their
 * fixtures reset them on tear-down.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adverts/AdvertsModule.h"
#include "adverts/networks/AdInMoAds.h"
#include "adverts/networks/AdinmoControls.h"
#include "data/globaldata/GlobalData.h"
#include "data/testing/ContentFixture.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/render/Camera.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/LogCapture.h"

namespace Vesk::Adverts::AdInMoAds::NetworkTests
{
namespace
{
using Entry = AdInMoPlacementsDictionary::Entry;

// Entries are shared records, which lets the override test below compare them by pointer.
std::shared_ptr<Entry> MakeEntry(const Engine::Ptr<AdInMoPlacementReference>& placement, const std::string& key)
{
    auto entry = std::make_shared<Entry>();
    entry->SetPlacement(placement);
    entry->SetPlacementKey(key);
    return entry;
}

// A lookup that misses returns false and also clears the output, so callers never keep a key from
// an earlier call.
TEST(AdInMoPlacementsDictionaryTest, TheFirstEntryOfAPlacementGivesItsKey)
{
    const auto hall = Engine::MakeObject<AdInMoPlacementReference>();
    const auto arena = Engine::MakeObject<AdInMoPlacementReference>();
    AdInMoPlacementsDictionary dictionary;
    // The hall appears twice with another entry in between, so the result shows that the scan
    // stops at the first match: "hall-1", not "hall-2".
    dictionary.Entries() = {MakeEntry(hall, "hall-1"), MakeEntry(arena, "arena"), MakeEntry(hall, "hall-2")};
    // Filled beforehand so that a miss which left the output alone would be noticed.
    std::optional<std::string> key = "stale";
    EXPECT_TRUE(dictionary.TryGetPlacementKey(hall, key));
    EXPECT_EQ(key, "hall-1");
    EXPECT_FALSE(dictionary.TryGetPlacementKey(nullptr, key));
    EXPECT_EQ(key, std::nullopt);
    // A new placement object matches no entry, although it is of the same type as the stored ones.
    EXPECT_FALSE(dictionary.TryGetPlacementKey(Engine::MakeObject<AdInMoPlacementReference>(), key));

    AdInMoPlacementsDictionary other;
    other.OverrideFrom(&dictionary);
    ASSERT_EQ(other.Entries().size(), 3u);
    EXPECT_EQ(other.Entries()[1], dictionary.Entries()[1]) << "the same records, not copies";
    // Overriding from null is allowed and empties the dictionary instead of keeping the three
    // entries it had.
    other.OverrideFrom(nullptr);
    EXPECT_TRUE(other.Entries().empty());
}

/// Authored placements and the build's dictionary in global data.
class AdInMoSwitcherTest : public Data::Testing::ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        // Must come before Author loads the files, whose "$type" names refer to types of this
        // module.
        RegisterAdvertsModule(Engine::TypeRegistry::Global(), reboots);
    }

    /// Authors the placements "hall" and "arena" and, with `withSettings`, the dictionary mapping only "hall"
    /// (an entry without a placement is reported and left out).
    void Author(bool withSettings)
    {
        Write("Hall.json", R"({"$type": "Vesk.Adverts.AdInMoAds.AdInMoPlacementReference", "guid": "p-hall"})");
        Write("Arena.json", R"({"$type": "Vesk.Adverts.AdInMoAds.AdInMoPlacementReference", "guid": "p-arena"})");
        if (withSettings)
        {
            // The second entry has a null placement and causes the single log message that the
            // first switcher test counts.
            Write("AdInMo.json", R"({"$type": "Vesk.Adverts.AdInMoAds.AdInMoAdsGlobalData", "guid": "g-adinmo",
                "_PlacementsDictionary": {"_Entries": [{"_Placement": {"$ref": "p-hall"}, "_PlacementKey": "build-hall"},
                                                       {"_Placement": null, "_PlacementKey": "orphan"}]}})");
            Write("GlobalData.json", R"({"$type": "Vesk.Data.GlobalData", "_RegisteredScriptableObjects": [
                {"_Type": {"_ClassRef": ")" +
                                         ClassRef(typeid(AdInMoAdsGlobalData)) +
                                         R"("}, "_AssetReference": "g-adinmo"}]})");
        }
        database->LoadAll();
        if (withSettings)
        {
            // Loading global data takes frames. The loop steps at most ten of them, so a load that
            // never ends fails the assertion below instead of hanging the test.
            auto load = Data::GlobalData::Instance()->Load(nullptr);
            for (int frame = 0; frame < 10 && !load.IsCompleted(); ++frame)
                Step(1);
            ASSERT_TRUE(load.IsCompletedSuccessfully());
        }
    }

    /// The key of a placement with the editor key "editor" after a switcher for `placement` was created.
    std::string KeyAfterSwitch(const std::string& placement, bool withTarget = true)
    {
        auto object = Engine::GameObject::Create("Poster");
        auto target = object->AddComponent<Engine::AdInMoPlacement>();
        target->placementKey = "editor";
        // Kept inactive while the switcher is added and filled. On an active object it would start
        // with neither target nor placement, and the later assignments would come too late.
        object->SetActive(false);
        auto switcher = object->AddComponent<AdInMoPlacementIDSwitcher>();
        switcher->m_Target = withTarget ? target : nullptr;
        // An empty id stands for a switcher without a placement, so the database is not asked for
        // it.
        switcher->m_Placement = placement.empty() ? nullptr : database->Get<AdInMoPlacementReference>(placement);
        object->SetActive(true);
        return target->placementKey;
    }

    // Built together with the fixture, so it is already recording when Author loads the content.
    Engine::LogCapture capture;
};

// A key is replaced only when target, placement and entry are all present; each of the last three
// checks takes one of them away.
TEST_F(AdInMoSwitcherTest, TheBuildsKeyReplacesTheEditorKeyOnlyForAMappedPlacement)
{
    Author(true);
    // Errors and warnings are added up, so the test fixes the number of reports but not their
    // severity.
    EXPECT_EQ(capture.Errors().size() + capture.Warnings().size(), 1u) << "the entry without a placement";
    EXPECT_EQ(KeyAfterSwitch("p-hall"), "build-hall");
    EXPECT_EQ(KeyAfterSwitch("p-arena"), "editor") << "no entry";
    EXPECT_EQ(KeyAfterSwitch(""), "editor") << "no placement";
    EXPECT_EQ(KeyAfterSwitch("p-hall", false), "editor") << "no target";
}

// Global data is not loaded here at all, so the switcher has to cope with a missing dictionary.
TEST_F(AdInMoSwitcherTest, WithoutTheSettingsAssetThePlacementKeepsItsKey)
{
    Author(false);
    EXPECT_EQ(KeyAfterSwitch("p-hall"), "editor");
}

// Writes down every state update in order, with " at once" added for immediate ones, so a test can
// compare the whole sequence including how each change was made.
class RecordingToggle final : public StateControls::Toggle::AToggleableBehaviour
{
public:
    std::vector<std::string> Shown;

protected:
    void UpdateState(bool immediate) override
    {
        Shown.push_back(std::string(State() ? "on" : "off") + (immediate ? " at once" : ""));
    }
};

class AdInMoAudioTest : public Engine::EngineFixture
{
protected:
    void TearDown() override
    {
        // The callbacks are static and would otherwise carry over into the next test.
        Engine::AdInMoAudioAds::Reset();
        EngineFixture::TearDown();
    }
};

// Expects three updates: off when the visual becomes active, on at the start event, off at the
// finish event. None carries " at once", so all of them are ordinary, non-immediate changes.
TEST_F(AdInMoAudioTest, TheVisualIsOnWhileAnAudioAdvertPlays)
{
    auto object = Engine::GameObject::Create("Audio advert");
    auto toggle = object->AddComponent<RecordingToggle>();
    object->SetActive(false);
    object->AddComponent<AdInMoAudioAdVisual>()->m_ToggleWhilePlaying = toggle;
    object->SetActive(true);
    EXPECT_TRUE(Engine::AdInMoAudioAds::Enabled());
    Engine::AdInMoAudioAds::RaiseStarted();
    Engine::AdInMoAudioAds::RaiseFinished();
    EXPECT_EQ(toggle->Shown, (std::vector<std::string>{"off", "on", "off"}));

    // Destroying the object must remove the static callbacks. The last raise then runs with no
    // listener and must do no harm.
    Engine::DestroyImmediate(object);
    EXPECT_FALSE(Engine::AdInMoAudioAds::HasCallbacks());
    Engine::AdInMoAudioAds::RaiseStarted();
}

/// An image renderer of the game's own kind that the SDK's registry does not know.
class UnknownImageRenderer final : public Engine::AdInMoImageRenderer
{
};

// Placement records are static and keyed by the placement's key, so they are reset after each
// test.
class AdinmoControlsTest : public Engine::EngineFixture
{
protected:
    void TearDown() override
    {
        Engine::AdInMoPlacementRecords::Reset();
        EngineFixture::TearDown();
    }

    /// Controls on a placement "poster" with that renderer, made after it.
    Engine::Ptr<AdinmoControls> Controls(const Engine::Ptr<Engine::AdInMoRenderer>& renderer)
    {
        auto object = Engine::GameObject::Create("Poster");
        // Key and renderer are in place before activation, so the controls find a complete
        // placement when they start.
        object->SetActive(false);
        placement = object->AddComponent<Engine::AdInMoPlacement>();
        placement->placementKey = "poster";
        placement->SetRenderer(renderer);
        auto controls = object->AddComponent<AdinmoControls>();
        object->SetActive(true);
        return controls;
    }

    // Holds the placement of the latest Controls call; a second call in the same test replaces it.
    Engine::Ptr<Engine::AdInMoPlacement> placement;
    Engine::LogCapture capture;
};

TEST_F(AdinmoControlsTest, ATestPlacementIsMadeClickableThroughTheSdksOwnMembers)
{
    // The record carries the same key as the placement that Controls makes. Set-up has to find it
    // by that key to mark it clickable.
    Engine::AdInMoPlacementRecords::Add("poster");
    auto renderer = Engine::MakeObject<Engine::AdInMoImageRenderer>();
    const auto controls = Controls(renderer);
    auto camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    placement->SetCamera(camera);
    // The controls hold no camera of their own here: the one given to the placement is what they
    // return.
    EXPECT_EQ(controls->CurrentCamera(), camera);
    EXPECT_FALSE(controls->Clickable());
    EXPECT_EQ(controls->LinkURL(), "");

    controls->SetupAsClickable();
    EXPECT_EQ(placement->renderBorderType, Engine::AdInMoRenderBorderType::GlowShrink);
    EXPECT_EQ(placement->renderBorderCycleMode, Engine::AdInMoRenderBorderCycleMode::Pulse);
    EXPECT_EQ(placement->placementClickResponseType, Engine::AdInMoPlacementClickResponseType::QuickeningPulse);
    EXPECT_EQ(placement->placementClickMechanic, Engine::AdInMoPlacementClickMechanic::Tap);
    EXPECT_EQ(placement->clickHandler, Engine::AdInMoClickHandler::Overlay);
    EXPECT_TRUE(placement->usesMagnifier);
    EXPECT_TRUE(controls->Clickable());
    // The test link is checked at each stage it passes: the controls' getter, the renderer's image
    // configuration, and the creative that was finally set up.
    EXPECT_EQ(controls->LinkURL(), AdinmoControls::TEST_URL);
    EXPECT_EQ(renderer->imageConfig.clickURL, AdinmoControls::TEST_URL);
    EXPECT_EQ(renderer->setUpCreative().clickURL, AdinmoControls::TEST_URL) << "the creative was set up";
    EXPECT_EQ(renderer->texturedPlacementKey(), "poster") << "then the placement's texture";
    EXPECT_TRUE(Engine::AdInMoPlacementRecords::Find("poster")->clickable);
    // Any member the registry failed to find would have been reported, so silence means that each
    // one was reached.
    EXPECT_TRUE(capture.Warnings().empty());
}

TEST_F(AdinmoControlsTest, WhatTheSdkLacksIsSkipped)
{
    // No renderer: no clickable flag, no link, and a new link is ignored.
    auto bare = Controls(nullptr);
    bare->SetLinkURL("https://example.org/");
    bare->SetClickable(true);
    EXPECT_EQ(bare->LinkURL(), "");
    EXPECT_FALSE(bare->Clickable());
    bare->SetupAsClickable();
    // Set-up without a renderer still applies the settings that live on the placement and skips
    // only the renderer's part.
    EXPECT_TRUE(placement->usesMagnifier) << "the click settings are the placement's own";

    // A renderer whose members the registry cannot find: reported, skipped, the rest done.
    auto unknown = Engine::MakeObject<UnknownImageRenderer>();
    const auto controls = Controls(unknown);
    controls->SetupAsClickable();
    EXPECT_FALSE(controls->Clickable());
    // The link still reaches the creative in the image configuration, while the set-up creative
    // below stays empty because that step needs a member the registry cannot find.
    EXPECT_EQ(unknown->imageConfig.creative.clickURL, AdinmoControls::TEST_URL);
    EXPECT_EQ(unknown->setUpCreative().clickURL, "") << "its set-up is out of reach";
    EXPECT_FALSE(capture.Warnings().empty());
}

} // namespace
} // namespace Vesk::Adverts::AdInMoAds::NetworkTests
