/*
 * Checks the version value, its formats and the GameVersion asset through their public methods:
 * text, codes, order, equality, copies, saved forms, registration and loading from disk. Most
 * tests run a table of cases through one loop, so a new edge case is usually one more row. The
 * tests share no state. The last one writes to a temporary directory of its own and removes it at
 * the end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "core/version/BundleCodeFormat.h"
#include "core/version/GameVersion.h"
#include "core/version/Version.h"
#include "core/version/VersionFormat.h"
#include "core/version/VersionTypes.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/object/Any.h"
#include "platform/object/Object.h"
#include "platform/reflection/TypeRegistry.h"

using Vesk::Core::Versions::BundleCodeFormat;
using Vesk::Core::Versions::GameVersion;
using Vesk::Core::Versions::IVersion;
using Vesk::Core::Versions::Version;
using Vesk::Core::Versions::VersionFormat;

// ---- Text forms -----------------------------------------------------------------------------------------------

TEST(VersionText, GetStringFollowsDepthPrefixAndLeadingZeros)
{
    // The prefix and zeros are C strings so that a row can also hold a null pointer for a missing
    // text.
    struct Case
    {
        Version version;
        int depth;
        const char* prefix;
        const char* zeros;
        const char* expected;
    };
    const Version sample(1, 2, 3, 45);
    // In the row with "0223" the digit counts are 0, 2, 2 and 3, so 1, 2, 3 and 45 become "1",
    // "02", "03" and "045". Counts 1, 5 and "x" all leave the part unpadded.
    const Case cases[] = {
        {sample, 3, "", "003", "1.2.003"},
        {sample, 4, "v.", "0223", "v.1.02.03.045"},
        {sample, 4, nullptr, nullptr, "1.2.3.45"},
        {sample, 0, "v.", "0223", "v."},
        {sample, -2, "v.", "0223", "v."},
        {sample, 9, nullptr, nullptr, "1.2.3.45"}, // a depth above 4 acts as 4
        {sample, 1, "", "2", "01"},
        {sample, 3, "", "3", "001.2.3"}, // a short leading-zeros text pads only what it covers
        {Version(1000), 1, "", "4", "1000"},
        {Version(999), 1, "", "4", "0999"},
        {Version(5), 1, "", "2", "05"},
        {Version(5), 1, "", "5", "5"},
        {Version(5), 1, "", "1", "5"},
        {Version(5), 1, "", "x", "5"},
        {Version(12345), 1, "", "3", "12345"}, // never cut
        {Version(7, 42), 2, "", "03", "7.042"},
    };
    for (const Case& item : cases)
    {
        // Building a string_view from a null pointer is undefined, so null is turned into the
        // empty view first.
        const std::string_view prefix = item.prefix ? std::string_view(item.prefix) : std::string_view();
        const std::string_view zeros = item.zeros ? std::string_view(item.zeros) : std::string_view();
        EXPECT_EQ(item.version.GetString(item.depth, prefix, zeros), item.expected) << item.expected;
    }
}

TEST(VersionText, DefaultsAndFormatsGiveTheSameText)
{
    const Version version(1, 2, 3, 45);
    // The default arguments of GetString and the default members of VersionFormat are written down
    // separately; these two lines keep them in step.
    EXPECT_EQ(version.GetString(), "1.2.003");
    EXPECT_EQ(version.GetString(VersionFormat()), "1.2.003");
    EXPECT_EQ(version.GetString(VersionFormat(4, "v.", "0223")), "v.1.02.03.045");
    // Zero counts as a one-digit value, so it is padded to "00" and "000" where the counts are 2
    // and 3.
    EXPECT_EQ(Version::ZERO_VERSION.GetString(VersionFormat(4, "v.", "0223")), "v.0.00.00.000");
}

TEST(VersionText, BaseStringRoundTrip)
{
    EXPECT_EQ(Version(1, 2, 3).ToBaseString(), "1.2.3.0");
    EXPECT_EQ(Version(-1, 20, 300, 4000).ToBaseString(), "-1.20.300.4000");

    struct Case
    {
        const char* text;
        Version expected;
    };
    // Missing parts become 0, and a fifth piece is ignored even when it is not a number, as in
    // "1.2.3.4.x". The row " 3 .+4.-5" fixes that spaces around a number and a leading sign are
    // accepted.
    const Case cases[] = {
        {"1.2", Version(1, 2)},           {"1.2.3.4.5", Version(1, 2, 3, 4)}, {"7", Version(7)},
        {" 3 .+4.-5", Version(3, 4, -5)}, {"1.2.3.4.x", Version(1, 2, 3, 4)},
    };
    for (const Case& item : cases)
        EXPECT_TRUE(Version::FromBaseString(item.text).Equals(item.expected)) << item.text;
}

TEST(VersionText, BadBaseStringsFail)
{
    // All but "1.a" contain an empty piece: the whole text, the one between two dots, the one
    // after the last dot or the one before the first.
    for (const char* text : {"", "1..2", "1.a", "1.2.", ".1"})
        EXPECT_THROW(Version::FromBaseString(text), Engine::FormatException) << text;
    EXPECT_THROW(Version::FromBaseString("99999999999"), Engine::OverflowException);
    // The typed null selects the C-text overload, which must check it before building a
    // string_view.
    EXPECT_THROW(Version::FromBaseString(static_cast<const char*>(nullptr)), Engine::NullReferenceException);
}

// ---- Codes ----------------------------------------------------------------------------------------------------

TEST(VersionCodes, BundleCodePacksMajorMinorAndPatch)
{
    struct Case
    {
        Version version;
        int patchDigits;
        int minorDigits;
        int32_t expected;
    };
    // With counts (2, 2) the code is 1 × 10^4 + 2 × 10^2 + 3 = 10203. With (5, -1), clamped to (3,
    // 0), Major and Minor both get the factor 1000, giving 3003. The Build of 99 in the first row
    // must not show in the code, and the last two rows land exactly on the 32-bit limits.
    const Case cases[] = {
        {Version(1, 2, 3, 99), 3, 3, 1002003},         {Version(1, 2, 3), 2, 2, 10203},
        {Version(1, 2, 3), 5, -1, 1000 + 2000 + 3}, // clamped to (3, 0)
        {Version(1, 2, 3), 0, 0, 1 + 2 + 3},           {Version(2147, 483, 647), 3, 3, 2147483647},
        {Version(-2147, -483, -648), 3, 3, INT32_MIN},
    };
    for (const Case& item : cases)
    {
        EXPECT_EQ(item.version.GetCode(item.patchDigits, item.minorDigits), item.expected);
        // The format overload must give the same code for the same counts, including those outside
        // 0..3.
        EXPECT_EQ(item.version.GetCode(BundleCodeFormat(item.patchDigits, item.minorDigits)), item.expected);
    }
    EXPECT_EQ(Version(1, 2, 3).GetCode(), 1002003);
}

TEST(VersionCodes, BundleCodeOutsideThirtyTwoBitsRaisesOverflow)
{
    // 2148 × 10^6 is 2148000000, above the limit of 2147483647. The next two lines miss the upper
    // and lower limits by exactly one.
    EXPECT_THROW(Version(2148).GetCode(), Engine::OverflowException);
    EXPECT_THROW(Version(2147, 483, 648).GetCode(), Engine::OverflowException);
    EXPECT_THROW(Version(-2147, -483, -649).GetCode(), Engine::OverflowException);
    // The sum here is about 2.1 × 10^15, which shows that the packing is done in 64 bits before
    // the range check.
    EXPECT_THROW(Version(INT32_MAX, INT32_MAX, INT32_MAX).GetCode(), Engine::OverflowException);
    // With both counts 0 each factor is 1, so the largest Major still fits while Minor and Patch
    // are 0.
    EXPECT_EQ(Version(INT32_MAX).GetCode(0, 0), INT32_MAX);
}

TEST(VersionCodes, FromCodeReadsTheLongVersionCode)
{
    EXPECT_TRUE(Version::FromCode(10'020'030'004LL).Equals(Version(1, 2, 3, 4)));
    EXPECT_TRUE(Version::FromCode(0).Equals(Version::ZERO_VERSION));
    // Each part but Major fills its whole field: 123'456'789'012'345 / 10^10 is 12345, the rest
    // 6'789'012'345 gives 678, then 9'012'345 gives 901 and leaves 2345.
    EXPECT_TRUE(Version::FromCode(123'456'789'012'345LL).Equals(Version(12345, 678, 901, 2345)));
}

// ---- Order and equality ---------------------------------------------------------------------------------------

TEST(VersionOrder, CompareToAndTheOperatorsGoPartByPart)
{
    struct Case
    {
        Version a;
        Version b;
        int expected;
    };
    const Case cases[] = {
        {Version(1, 2, 3, 4), Version(1, 2, 3, 4), 0},
        {Version(2), Version(1, 9, 9, 9), 1},
        {Version(1, 2), Version(1, 3), -1},
        {Version(1, 2, 4), Version(1, 2, 3, 9), 1},
        {Version(1, 2, 3, 4), Version(1, 2, 3, 5), -1},
        {Version(-1), Version(0), -1},
    };
    for (const Case& item : cases)
    {
        EXPECT_EQ(item.a.CompareTo(item.b), item.expected);
        EXPECT_EQ(item.a.CompareTo(static_cast<const IVersion&>(item.b)), item.expected);
        // Swapping the operands must flip the sign, which works as an exact check because the
        // result is limited to -1, 0 and 1.
        EXPECT_EQ(item.b.CompareTo(item.a), -item.expected);
        EXPECT_EQ(item.a < item.b, item.expected < 0);
        EXPECT_EQ(item.a > item.b, item.expected > 0);
        EXPECT_EQ(item.a <= item.b, item.expected <= 0);
        EXPECT_EQ(item.a >= item.b, item.expected >= 0);
        EXPECT_EQ(item.a == item.b, item.expected == 0);
        EXPECT_EQ(item.a != item.b, item.expected != 0);
        EXPECT_EQ(item.a == item.b, item.a.Equals(item.b));
        // Equality is written apart from the ordering, so this checks that a == b holds exactly
        // when neither side is below the other.
        EXPECT_EQ(item.a == item.b, !(item.a < item.b) && !(item.b < item.a));
    }
}

TEST(VersionOrder, CategoryStopsTheComparisonAfterTheNamedPart)
{
    using Category = Version::Category;
    struct Case
    {
        Version a;
        Version b;
        Category category;
        int expected;
    };
    const Case cases[] = {
        {Version(1, 2, 9, 9), Version(1, 2, 0, 0), Category::Minor, 0},
        {Version(1, 2, 9, 9), Version(1, 2, 0, 0), Category::Patch, 1},
        {Version(1, 2, 9, 9), Version(1, 3, 0, 0), Category::Major, 0},
        {Version(1, 2, 9, 9), Version(1, 3, 0, 0), Category::Minor, -1},
        {Version(1, 2, 3, 4), Version(1, 2, 3, 5), Category::Patch, 0},
        {Version(1, 2, 3, 4), Version(1, 2, 3, 5), Category::Build, -1},
        {Version(2), Version(1, 9), Category::Major, 1},
    };
    for (const Case& item : cases)
        EXPECT_EQ(item.a.CompareTo(item.b, item.category), item.expected);
}

TEST(VersionOrder, NullOtherFailsToCompareAndIsNotEqual)
{
    const Version version(1);
    // The cast picks the pointer overload inherited from IVersion. A null has no place in the
    // order, so comparing throws, while equality simply answers false.
    EXPECT_THROW(version.CompareTo(static_cast<const IVersion*>(nullptr)), Engine::NullReferenceException);
    EXPECT_FALSE(version.Equals(static_cast<const IVersion*>(nullptr)));
    // Three kinds of content that are no version: nothing, an integer, and an object that does not
    // implement IVersion.
    EXPECT_FALSE(version.Equals(Engine::Any()));
    EXPECT_FALSE(version.Equals(Engine::Any(1)));
    EXPECT_FALSE(version.Equals(Engine::Any(Engine::MakeObject<Engine::Object>())));
}

TEST(VersionOrder, VersionAndGameVersionWithTheSamePartsAreEqual)
{
    const Version version(1, 2, 3, 45);
    auto asset = Engine::MakeObject<GameVersion>(version);
    // Equality must hold in both directions, since each side runs its own class's Equals.
    EXPECT_TRUE(version.Equals(*asset));
    EXPECT_TRUE(asset->Equals(version));
    // An asset in an Any is matched through the cast to IVersion, a plain Version through the Peek
    // branch.
    EXPECT_TRUE(version.Equals(Engine::Any(asset)));
    EXPECT_TRUE(version.Equals(Engine::Any(Version(1, 2, 3, 45))));
    EXPECT_FALSE(version.Equals(Version(1, 2, 3, 46)));
    // Patch decides, 3 against 4, so the asset's Build of 45 does not lift it above 1.2.4.0.
    EXPECT_EQ(asset->CompareTo(Version(1, 2, 4)), -1);
}

TEST(VersionOrder, HashCodeMixesThePartsIn32Bits)
{
    // Worked through: 397 ^ 2 = 399, 399 × 397 = 158403, ^ 3 gives 158400, × 397 = 62884800, and ^
    // 4 gives 62884804. Multiplication binds tighter than ^ in the expected expression.
    EXPECT_EQ(Version(1, 2, 3, 4).GetHashCode(), ((((1 * 397) ^ 2) * 397) ^ 3) * 397 ^ 4);
    EXPECT_EQ(Version::ZERO_VERSION.GetHashCode(), 0);
    // Wraps instead of overflowing.
    const int32_t wrapped = Version(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX).GetHashCode();
    EXPECT_EQ(wrapped, Version(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX).GetHashCode());
}

// ---- Copies and the asset -------------------------------------------------------------------------------------

TEST(VersionValue, WithersCopyAndReplaceOnePart)
{
    const Version version(1, 2, 3, 4);
    EXPECT_TRUE(version.WithMajor(9).Equals(Version(9, 2, 3, 4)));
    EXPECT_TRUE(version.WithMinor(9).Equals(Version(1, 9, 3, 4)));
    EXPECT_TRUE(version.WithPatch(9).Equals(Version(1, 2, 9, 4)));
    EXPECT_TRUE(version.WithBuild(9).Equals(Version(1, 2, 3, 9)));
    EXPECT_TRUE(version.GetCopy().Equals(version));
    // Read after all the calls above, to show that none of them changed the original.
    EXPECT_EQ(version.ToBaseString(), "1.2.3.4");
}

TEST(VersionValue, GameVersionForwardsAndStoresItsParts)
{
    auto asset = Engine::MakeObject<GameVersion>();
    asset->SetMajor(1);
    asset->SetMinor(2);
    asset->SetPatch(3);
    asset->SetBuild(45);
    EXPECT_TRUE(asset->Version().Equals(Version(1, 2, 3, 45)));
    EXPECT_EQ(asset->GetString(4, "v.", "0223"), "v.1.02.03.045");
    EXPECT_EQ(asset->GetCode(), 1002003);
    EXPECT_EQ(asset->GetCode(BundleCodeFormat(2, 2)), 10203);

    const Version copy = static_cast<Version>(*asset);
    asset->SetVersion(Version(7));
    EXPECT_TRUE(copy.Equals(Version(1, 2, 3, 45)));
    EXPECT_TRUE(asset->Version().Equals(Version(7)));
    EXPECT_TRUE(Version(*asset).Equals(Version(7)));
}

TEST(VersionValue, SavedFormsRoundTripAndRejectWrongKinds)
{
    const Version version(1, 2, 3, 45);
    // Compares the exact text, so both the key names and their order are fixed.
    EXPECT_EQ(version.ToJson().dump(), R"({"_Major":1,"_Minor":2,"_Patch":3,"_Build":45})");
    Version read;
    std::string error;
    ASSERT_TRUE(Version::TryFromJson(version.ToJson(), read, error)) << error;
    EXPECT_TRUE(read.Equals(version));
    EXPECT_TRUE(Version::TryFromJson(Engine::Json::parse(R"({"_Minor":5})"), read, error));
    EXPECT_TRUE(read.Equals(Version(0, 5)));
    EXPECT_FALSE(Version::TryFromJson(Engine::Json::parse(R"({"_Major":"1"})"), read, error));
    EXPECT_EQ(error, "field '_Major' must be an integer, but is a string");
    EXPECT_TRUE(read.Equals(Version::ZERO_VERSION));

    VersionFormat format;
    ASSERT_TRUE(VersionFormat::TryFromJson(VersionFormat(4, "v.", "0223").ToJson(), format, error)) << error;
    EXPECT_EQ(format.Depth(), 4);
    EXPECT_EQ(format.Prefix(), "v.");
    EXPECT_EQ(format.LeadingZeros(), "0223");
    // `format` still holds depth 4, "v." and "0223", so the empty object must bring back all three
    // defaults.
    ASSERT_TRUE(VersionFormat::TryFromJson(Engine::Json::object(), format, error));
    EXPECT_EQ(format.Depth(), 3);
    EXPECT_EQ(format.Prefix(), "");
    EXPECT_EQ(format.LeadingZeros(), "003");

    BundleCodeFormat bundle;
    ASSERT_TRUE(BundleCodeFormat::TryFromJson(Engine::Json::parse(R"({"_PatchDigits":2})"), bundle, error));
    EXPECT_EQ(bundle.PatchDigits(), 2);
    EXPECT_EQ(bundle.MinorDigits(), 3);
    // A boolean does not count as an integer, and the failed read must leave MinorDigits at 3.
    EXPECT_FALSE(BundleCodeFormat::TryFromJson(Engine::Json::parse(R"({"_MinorDigits":true})"), bundle, error));
    EXPECT_EQ(bundle.MinorDigits(), 3);
}

TEST(VersionValue, RegistrationNamesTheTypes)
{
    Engine::TypeRegistry registry;
    Engine::ModuleInfo module;
    module.Name = "core";
    registry.AddModule(module);
    Vesk::Core::Versions::RegisterVersionTypes(registry);
    // Types are looked up by their full dotted name, the same text that an asset file carries in
    // "$type", so a renamed registration would also affect saved assets.
    const auto* info = registry.Find("Vesk.Core.Versions.GameVersion");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->HasDefaultConstructor());
    const auto* value = registry.Find("Vesk.Core.Versions.Version");
    ASSERT_NE(value, nullptr);
    EXPECT_TRUE(value->IsValueType());
}

TEST(VersionValue, GameVersionAssetLoadsFromItsFile)
{
    // The process id in the directory name keeps test processes running at the same time out of
    // each other's files.
    const auto root = std::filesystem::temp_directory_path() / ("coreutil-version-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    // The unnamed stream is destroyed at the end of the statement, which writes out and closes the
    // file before the database reads it.
    std::ofstream(root / "GameVersion.json")
        << R"({"$type": "Vesk.Core.Versions.GameVersion", "_Version": {"_Major": 1, "_Minor": 2, "_Patch": 3, "_Build": 45}})";
    std::ofstream(root / "Broken.json")
        << R"({"$type": "Vesk.Core.Versions.GameVersion", "_Version": {"_Major": "x"}})";

    Engine::TypeRegistry registry;
    Engine::ModuleInfo module;
    module.Name = "core";
    registry.AddModule(module);
    // Adds the asset types before GameVersion, which names ScriptableObject as its base.
    Engine::RegisterAssetTypes(registry);
    Vesk::Core::Versions::RegisterVersionTypes(registry);
    {
        // The database holds a pointer to the registry, so the registry is declared outside this
        // block and outlives it. Closing the block also ends the database before its directory is
        // deleted.
        Engine::AssetDatabase database(root, &registry);
        EXPECT_EQ(database.LoadAll(), 1); // the broken file is logged and skipped
        auto asset = database.Get<GameVersion>("GameVersion.json");
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(asset->GetString(4, "v.", "0223"), "v.1.02.03.045");
        database.Clear();
    }
    std::filesystem::remove_all(root);
}
