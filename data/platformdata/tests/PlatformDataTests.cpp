/*
 * Checks PlatformSpecificData and APresetSource, filled in code and read from authored JSON. The
 * platform tests use a string instantiation and look at which record answers, what is logged and
 * how the JSON form converts both ways. The preset tests declare a small interface with an
 * in-place kind and an asset kind, register them by name in SetUp, then load files written under
 * the fixture's data folder. Expected errors are compared with the captured log, so the order of
 * lookups inside a test matters.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/platformdata/APresetSource.h"
#include "data/platformdata/PlatformSpecificData.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/runtime/Application.h"
#include "platform/testing/EngineFixture.h"

namespace PlatformDataTests
{

using Engine::RuntimePlatform;
using ShareMessage = Vesk::DataStructures::PlatformSpecificData<std::string>;
using Record = ShareMessage::PlatformSpecificDataRecord;

using PlatformSpecificDataTest = Engine::EngineFixture;

TEST_F(PlatformSpecificDataTest, TheFirstRecordListingThePlatformWinsElseTheDefaultWithAnError)
{
    // Android is listed in two records, so record order alone decides between "On the store" and
    // "Second"; IPhonePlayer is listed in the second record and skips the first.
    const ShareMessage message("Play now!",
                               {Record("On the store", {RuntimePlatform::Android}),
                                Record("Second", {RuntimePlatform::IPhonePlayer, RuntimePlatform::Android}),
                                Record("On the web", {RuntimePlatform::WebGLPlayer})});
    EXPECT_EQ(message.GetPlatformData(RuntimePlatform::Android), "On the store");
    EXPECT_EQ(message.GetPlatformData(RuntimePlatform::IPhonePlayer), "Second");
    // Lookups that find a record log nothing; this has to be checked before the failing lookups
    // below add their errors.
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());

    Engine::Application::SetPlatform(RuntimePlatform::WebGLPlayer);
    EXPECT_EQ(message.GetCurrentPlatformData(), "On the web");
    // No record lists LinuxPlayer, so the default is returned and one error is logged.
    Engine::Application::SetPlatform(RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(message.GetCurrentPlatformData(), "Play now!");
    // Starts non-empty to show that a failed lookup overwrites the output with the empty value
    // instead of keeping it.
    std::string found = "kept?";
    EXPECT_FALSE(ShareMessage("Default").TryGetSpecificPlatformData(RuntimePlatform::OSXPlayer, found));
    EXPECT_EQ(found, "");
    EXPECT_EQ(
        log().Messages(Engine::LogLevel::Error),
        (std::vector<std::string>{"No data found for platform: LinuxPlayer", "No data found for platform: OSXPlayer"}));
}

TEST_F(PlatformSpecificDataTest, AuthoredAndJsonFormsNameTheirMembers)
{
    const auto root = dataFolder() / "content";
    Engine::AssetDatabase database(root);
    // "Share.json" is just a name given to the context here; the JSON is parsed from the literal
    // below and no such file is written.
    Engine::AssetLoadContext context(database, Engine::TypeRegistry::Global(), "Share.json", nullptr);
    ShareMessage authored;
    authored.ReadFields(Engine::ParseJson(R"({"_DefaultData": "Play now!",
        "_Records": [{"_Data": "On the store", "_Platforms": [11, 8]}]})"),
                        context);
    EXPECT_FALSE(context.HasErrors());
    EXPECT_EQ(authored.GetPlatformData(RuntimePlatform::IPhonePlayer), "On the store");

    const Engine::Json json = authored;
    // Platforms are written as numbers, 11 for Android and 8 for IPhonePlayer, in record order,
    // and the member names drop the authored form's underscore and "Data" suffix of the default.
    EXPECT_EQ(json.dump(), R"({"Default":"Play now!","Records":[{"Data":"On the store","Platforms":[11,8]}]})");
    const ShareMessage read = json.get<ShareMessage>();
    EXPECT_EQ(read.DefaultData(), "Play now!");
    ASSERT_EQ(read.Records().size(), 1u);
    EXPECT_EQ(read.Records()[0].Platforms(),
              (std::vector<RuntimePlatform>{RuntimePlatform::Android, RuntimePlatform::IPhonePlayer}));

    ShareMessage kept = read;
    // Each input fails at a different depth: a number as the default, an object in place of the
    // record array, a platform name inside a record, and an array at the top.
    for (const char* bad :
         {R"({"Default": 5})", R"({"Records": {}})", R"({"Records": [{"Platforms": ["Android"]}]})", R"([])"})
    {
        // from_json fills a copy and assigns it last, so the same object can go through all four
        // failures and still hold its first contents.
        EXPECT_THROW(from_json(Engine::Json::parse(bad), kept), Engine::JsonException) << bad;
        EXPECT_EQ(kept.DefaultData(), "Play now!");
        EXPECT_EQ(kept.Records().size(), 1u);
    }
}

// A preset of colours: an interface, an in-place kind and an asset kind.
class IPalette
{
public:
    virtual ~IPalette() = default;
    virtual std::string Name() const = 0;
};
// Implementing IAssetFieldReader lets "_Name", authored beside "$type", reach the object.
class InlinePalette : public IPalette, public Engine::IAssetFieldReader
{
public:
    std::string Name() const override { return _name; }
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        context.Read(fields, "_Name", _name);
    }

private:
    std::string _name;
};
// Both bases are required by the static assertions of APresetSource.
class PaletteAsset : public Engine::ScriptableObject, public Vesk::DataStructures::IPresetSourceSO<IPalette>
{
public:
    Engine::Ptr<IPalette> Preset() const override { return palette; }
    // Created together with the asset, so an asset file holding nothing but "$type" still yields a
    // preset, and tests can compare pointers.
    Engine::Ptr<InlinePalette> palette = Engine::MakeObject<InlinePalette>();
};
// A derived class is needed to create a source, because the constructor of APresetSource is
// protected.
class PaletteSource : public Vesk::DataStructures::APresetSource<IPalette, InlinePalette, PaletteAsset>
{
};
// An asset holding a palette source field, as the game's settings would.
class ThemeSettings : public Engine::ScriptableObject
{
public:
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        // The source reads its fields from the nested object with the same context, so errors
        // carry the path "_Palette._Source".
        context.ReadObject(fields, "_Palette",
                           [this, &context](const Engine::Json& object) { palette.ReadFields(object, context); });
    }
    PaletteSource palette;
};

class PresetSourceTest : public Engine::EngineFixture
{
protected:
    // Types must be registered before a test loads JSON, since "$type" finds them by the names
    // given here.
    void SetUp() override
    {
        Engine::EngineFixture::SetUp();
        auto& types = Engine::TypeRegistry::Global();
        types.AddModule(Engine::ModuleInfo{"tests", "Tests", false, {}});
        types.Register<IPalette>("Tests.IPalette").AsInterface();
        types.Register<InlinePalette>("Tests.InlinePalette")
            .Interface<IPalette>()
            .Interface<Engine::IAssetFieldReader>()
            .Factory();
        types.Register<PaletteAsset>("Tests.PaletteAsset").Base<Engine::ScriptableObject>().Factory();
        types.Register<ThemeSettings>("Tests.ThemeSettings").Base<Engine::ScriptableObject>().Factory();
        root = dataFolder() / "content";
        // An output file stream does not create missing folders, so the folder must exist before
        // the tests write into it.
        std::filesystem::create_directories(root);
    }

    std::filesystem::path root;
};

TEST_F(PresetSourceTest, ThePresetComesFromTheChosenSource)
{
    PaletteSource source;
    // Starts non-null to show that TryGetPreset clears its output when the default source,
    // SOPreset, has no asset.
    Engine::Ptr<IPalette> preset = Engine::MakeObject<InlinePalette>();
    EXPECT_FALSE(source.TryGetPreset(preset));
    EXPECT_EQ(preset, nullptr);

    auto asset = Engine::MakeObject<PaletteAsset>();
    source.SetSObject(asset);
    // Both places are now filled, so the source type alone decides which object is returned.
    source.SetReference(Engine::MakeObject<InlinePalette>());
    EXPECT_EQ(source.Preset(), asset->palette);
    source.SetSource(Vesk::DataStructures::SourceType::RefPreset);
    EXPECT_EQ(source.Preset(), source.Reference());
    source.SetSource(Vesk::DataStructures::SourceType::SOPreset);
    // The pointer to the asset stays set, but the asset no longer counts as alive. The result is
    // none even though a reference is present: there is no fallback from one source to the other.
    asset->MarkDestroyed();
    EXPECT_FALSE(source.TryGetPreset(preset));
}

TEST_F(PresetSourceTest, AuthoredSourcesReadTheirAssetOrTheirObjectInPlace)
{
    // Each stream is a temporary that closes at the end of its statement, so the contents are on
    // disk before LoadAll reads them. "$ref" names an asset by its file name without the
    // extension.
    std::ofstream(root / "Warm.json") << R"({"$type": "Tests.PaletteAsset"})";
    std::ofstream(root / "FromAsset.json")
        << R"({"$type": "Tests.ThemeSettings", "_Palette": {"_Source": 0, "_SObject": {"$ref": "Warm"}}})";
    std::ofstream(root / "InPlace.json") << R"({"$type": "Tests.ThemeSettings", "_Palette": {"_Source": 1,
        "_Reference": {"$type": "Tests.InlinePalette", "_Name": "Night"}}})";
    std::ofstream(root / "Bad.json") << R"({"$type": "Tests.ThemeSettings", "_Palette": {"_Source": 2}})";
    Engine::AssetDatabase database(root);
    // Four files are written but three are counted: the source value 2 in Bad.json is neither 0
    // nor 1 and is reported as an error.
    EXPECT_EQ(database.LoadAll(), 3);
    EXPECT_TRUE(log().ContainsFragment("field '_Palette._Source' must be 0 (SOPreset) or 1 (RefPreset)"));

    auto fromAsset = database.Get<ThemeSettings>("FromAsset");
    ASSERT_NE(fromAsset, nullptr);
    // Equal pointers show that the reference leads to the same asset the database hands out, not
    // to a copy.
    EXPECT_EQ(fromAsset->palette.Preset(), database.Get<PaletteAsset>("Warm")->palette);
    auto inPlace = database.Get<ThemeSettings>("InPlace");
    ASSERT_NE(inPlace, nullptr);
    ASSERT_NE(inPlace->palette.Preset(), nullptr);
    EXPECT_EQ(inPlace->palette.Preset()->Name(), "Night");
    database.Clear();
}

} // namespace PlatformDataTests
