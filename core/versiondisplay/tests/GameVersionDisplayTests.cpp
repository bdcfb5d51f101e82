/*
 * Exercises the version display inside an engine fixture: formatted output, the choice of source
 * at start, a missing label and authored fields. MakeDisplay builds the object and leaves its
 * label in a fixture member that the tests read back. Tests that depend on Start step a frame
 * first, while the others call SetVersion or ReadFields directly.
 */
#include "core/versiondisplay/GameVersionDisplay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globalmanager/AGame.h"
#include "core/globalmanager/DefaultGame.h"
#include "core/version/GameVersion.h"
#include "core/version/Version.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/RichTextLabel.h"

using Vesk::Core::GlobalManager::AGame;
using Vesk::Core::Versions::GameVersion;
using Vesk::Core::Versions::Version;
using Vesk::Core::Versions::Display::GameVersionDisplay;

namespace
{

// Asks for the setter, so the expected text depends on whether a test can give the root a version
// at all.
template <class Game>
concept RootCarriesGameVersion =
    requires(Game& game, Engine::Ptr<GameVersion> version) { game.SetGameVersion(version); };

// Gives the root the running version 1.2.3.45 and answers the text a display shows for it. Until the root
// object carries its version, the running version reads as zero.
template <class Game> std::string GiveRunningVersion(Game& game)
{
    if constexpr (RootCarriesGameVersion<Game>)
    {
        game.SetGameVersion(Engine::MakeObject<GameVersion>(Version(1, 2, 3, 45)));
        return "v.1.02.03.045";
    }
    else
    {
        static_cast<void>(game);
        return "v.0.00.00.000";
    }
}

class GameVersionDisplayTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        Engine::EngineFixture::SetUp();
        AGame::ResetStaticState();
    }
    void TearDown() override
    {
        Engine::EngineFixture::TearDown();
        AGame::ResetStaticState();
    }

    // A display on a new object that also carries a label.
    Engine::Ptr<GameVersionDisplay> MakeDisplay(bool useCurrentVersion = true)
    {
        auto object = Engine::GameObject::Create("Version");
        label = object->AddComponent<Engine::RichTextLabel>();
        // Inactive while the display is added and configured, so Awake runs on reactivation, with
        // the flag set and the label already there to be found.
        object->SetActive(false);
        auto display = object->AddComponent<GameVersionDisplay>();
        display->m_UseCurrentVersion = useCurrentVersion;
        object->SetActive(true);
        return display;
    }

    Engine::Ptr<Engine::RichTextLabel> label;
};

TEST_F(GameVersionDisplayTest, VersionsAreWrittenInTheDisplaysFormat)
{
    auto display = MakeDisplay();
    // Awake has run by now, without a Step, and picked up the label.
    ASSERT_EQ(display->m_VersionText, label);
    struct Case
    {
        std::optional<Version> Shown;
        std::string Expected;
    };
    // The digits of "0223" act as minimum widths, part by part: 45 is padded to 045, while 8901
    // keeps all four digits. The empty optional is passed as null and takes the zero-version path.
    const std::vector<Case> cases = {
        {Version(1, 2, 3, 45), "v.1.02.03.045"},
        {Version(12, 34, 567, 8901), "v.12.34.567.8901"},
        {std::nullopt, "v.0.00.00.000"},
    };
    for (const Case& c : cases)
    {
        display->SetVersion(c.Shown ? &*c.Shown : nullptr);
        EXPECT_EQ(label->text(), c.Expected);
    }
    GameVersion asset(Version(2, 0, 1, 7));
    // Goes through the reference overload, which forwards the address.
    display->SetVersion(asset);
    EXPECT_EQ(label->text(), "v.2.00.01.007");
}

TEST_F(GameVersionDisplayTest, StartShowsTheDisplaysOwnVersionWhenNotUsingTheCurrentOne)
{
    auto display = MakeDisplay(false);
    // Assigned after Awake but before the Step in which Start reads it.
    display->m_Version = Engine::MakeObject<GameVersion>(Version(3, 1, 4, 1));
    Step(1);
    EXPECT_EQ(label->text(), "v.3.01.04.001");
}

TEST_F(GameVersionDisplayTest, StartShowsTheRunningVersion)
{
    // The root must exist before the Step, because Start looks it up through AGame::Instance()
    // only once.
    auto game = Engine::GameObject::Create("Game")->AddComponent<Vesk::Core::GlobalManager::DefaultGame>();
    // Instantiated with AGame rather than DefaultGame, to match the static type Start works with.
    const std::string expected = GiveRunningVersion<AGame>(*game);
    MakeDisplay(true);
    Step(1);
    EXPECT_EQ(label->text(), expected);
}

TEST_F(GameVersionDisplayTest, DisplayWithoutALabelWarnsInsteadOfFailing)
{
    // With no label on the object, Awake leaves m_VersionText null and SetVersion takes the
    // warning branch.
    auto display = Engine::GameObject::Create("Bare")->AddComponent<GameVersionDisplay>();
    EXPECT_EQ(display->m_VersionText, nullptr);
    display->SetVersion(Version(1, 0, 0, 0));
    EXPECT_TRUE(log().ContainsFragment("[GameVersionDisplay] No text label to show the version v.1.00.00.000"));
}

TEST_F(GameVersionDisplayTest, AuthoredFieldsAreRead)
{
    // Belongs to no game object, so only ReadFields changes its fields here.
    GameVersionDisplay display;
    Engine::AssetLoadContext context(Engine::AssetDatabase::Main(), Engine::TypeRegistry::Global(), "display.json",
                                     nullptr);
    display.ReadFields(Engine::Json::parse(R"({"_VersionFormat": {"_Depth": 2, "_Prefix": "r", "_LeadingZeros": "02"},
                                "_UseCurrentVersion": false})"),
                       context);
    EXPECT_FALSE(context.HasErrors());
    EXPECT_FALSE(display.m_UseCurrentVersion);
    EXPECT_EQ(display.m_VersionFormat.Depth(), 2);
    EXPECT_EQ(display.m_VersionFormat.Prefix(), "r");
    EXPECT_EQ(display.m_VersionFormat.LeadingZeros(), "02");

    // Pins the member defaults that the expected strings in the other tests rely on.
    GameVersionDisplay defaults;
    EXPECT_EQ(defaults.m_VersionFormat.Depth(), 4);
    EXPECT_EQ(defaults.m_VersionFormat.Prefix(), "v.");
    EXPECT_EQ(defaults.m_VersionFormat.LeadingZeros(), "0223");
    EXPECT_TRUE(defaults.m_UseCurrentVersion);
}

} // namespace
