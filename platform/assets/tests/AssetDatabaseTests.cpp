/*
 * Tests the asset database end to end: JSON files are written to a temporary folder, loaded
 * through a type registry, and checked by the objects, log messages, failed files and hook calls
 * that result. The sample types at the top read their fields through the load context, and between
 * them cover values, enumerations, references, inline objects and list elements. One fixture
 * registers these types and captures the log. Where cases must not affect each other, a test
 * builds a new folder and database for each and empties the captured log first.
 */
#include "AssetTestSupport.h"

#include "platform/object/EnumRange.h"
#include "platform/reflection/TypeBuilder.h"

#include <algorithm>

#include "platform/testing/LogCapture.h"

using namespace Engine;
using AssetTests::TempFolder;

namespace AssetTests
{
// One list serves the whole process, because it is a static inside the function. The fixture
// empties it before each test, and a test that wants only the later calls empties it again midway.
std::vector<std::string>& HookCalls()
{
    static std::vector<std::string> calls;
    return calls;
}

// A registered type that is not an asset.
class NotAnAsset
{
};

// Covers plain values. Several defaults differ from zero, so a test can tell a field nobody wrote
// from one that was read: a file with no fields leaves m_Damage at 1.
class ItemDefinition : public ScriptableObject
{
public:
    int32_t m_Damage = 1;
    float m_Weight = 0.5f;
    bool m_Enabled = true;
    std::string m_Title;
    std::vector<int32_t> m_Levels;
    Vector2 m_Offset;
    float m_Speed = 0.0f;

    void ReadFields(const Json& fields, AssetLoadContext& context) override
    {
        context.Read(fields, "_Damage", m_Damage);
        context.Read(fields, "_Weight", m_Weight);
        context.Read(fields, "_Enabled", m_Enabled);
        context.Read(fields, "_Title", m_Title);
        context.Read(fields, "_Levels", m_Levels);
        context.Read(fields, "_Offset", m_Offset);
        // The lambda gets the nested object, and the context adds the outer name to the path, so a
        // bad value in it is reported as '_Stats._Speed'.
        context.ReadObject(fields, "_Stats", [&](const Json& stats) { context.Read(stats, "_Speed", m_Speed); });
    }
    void OnAfterDeserialize() override { HookCalls().push_back("after:" + Name()); }
    void OnEnable() override { HookCalls().push_back("enable:" + Name()); }
    void OnDisable() override { HookCalls().push_back("disable:" + Name()); }
};

// Adds nothing to its base; it shows that lookups and references by the base type also accept a
// derived asset.
class WeaponDefinition : public ItemDefinition
{
};

// The type of an inline field. A value whose "$type" does not implement it is refused as "not
// assignable to IReward".
class IReward
{
public:
    virtual ~IReward() = default;
    virtual int Amount() const = 0;
};

// Lives inside the file of its chest and not in one of its own. Its fields are read through
// IAssetFieldReader, and its reference to an item resolves along with those of the chest.
class CoinReward : public Object, public IReward, public IAssetFieldReader
{
public:
    int Amount() const override { return m_Amount; }
    void ReadFields(const Json& fields, AssetLoadContext& context) override
    {
        context.Read(fields, "_Amount", m_Amount);
        context.ReadReference(fields, "_Bonus", m_Bonus);
    }
    int32_t m_Amount = 0;
    Ptr<ItemDefinition> m_Bonus;
};

// Covers the ways to refer to something else: a single asset, a list that keeps its gaps, a list
// that drops them, another chest (which allows cycles), and an object written inline.
class ChestDefinition : public ScriptableObject
{
public:
    Ptr<ItemDefinition> m_Main;
    std::vector<Ptr<ItemDefinition>> m_Items;
    std::vector<Ptr<ItemDefinition>> m_Loot;
    Ptr<ChestDefinition> m_Next;
    Ptr<IReward> m_Reward;

    void ReadFields(const Json& fields, AssetLoadContext& context) override
    {
        context.ReadReference(fields, "_Main", m_Main);
        context.ReadReferenceList(fields, "_Items", m_Items);
        // With Drop, null and unresolved entries are left out, while the call above keeps them as
        // empty pointers. The file list [Bow, null, Sword] would give two entries here and three
        // in m_Items.
        context.ReadReferenceList(fields, "_Loot", m_Loot, AssetLoadContext::EmptyEntries::Drop);
        context.ReadReference(fields, "_Next", m_Next);
        context.ReadPolymorphic(fields, "_Reward", m_Reward);
    }
};

enum class Rarity
{
    Common = 0,
    Rare = 1,
    Epic = 2,
};

// Bit flags: any combination is a value, so no range is declared.
enum class Tags
{
    None = 0,
    Sharp = 1,
    Heavy = 2,
    Shiny = 4,
};

// Reads enumerations in the lenient way: a number outside the declared range is logged, the field
// keeps its old value and the asset still loads.
class GradedDefinition : public ScriptableObject
{
public:
    Rarity m_Rarity = Rarity::Rare;
    Tags m_Tags = Tags::None;
    std::vector<Rarity> m_Drops{Rarity::Common};

    void ReadFields(const Json& fields, AssetLoadContext& context) override
    {
        context.Read(fields, "_Rarity", m_Rarity);
        context.Read(fields, "_Tags", m_Tags);
        context.Read(fields, "_Drops", m_Drops);
    }
};

// Enumerations whose out-of-range numbers fail the asset, in the two wordings callers choose.
class StrictGradedDefinition : public ScriptableObject
{
public:
    Rarity m_Grade = Rarity::Rare;
    Rarity m_Frame = Rarity::Rare;

    void ReadFields(const Json& fields, AssetLoadContext& context) override
    {
        // The last argument turns an out-of-range number into a failed asset and picks the
        // wording. For "_Grade": 3 the message says "must be 0 to 2, but is 3"; for "_Frame": 5 it
        // says "is out of range (0 to 2)".
        context.Read(fields, "_Grade", m_Grade, AssetLoadContext::OutOfRange::FailsAsset);
        context.Read(fields, "_Frame", m_Frame, AssetLoadContext::OutOfRange::FailsAssetOutOfRange);
    }
};
} // namespace AssetTests

// A specialization must be declared in its template's own namespace or one around it, so
// AssetTests is closed here and opened again below. Both ends are part of the range: 2 is read as
// Epic, while 3 is refused. A value added after Epic needs Last moved with it, or the reader will
// refuse it.
template <> struct Engine::EnumRange<AssetTests::Rarity>
{
    static constexpr AssetTests::Rarity First = AssetTests::Rarity::Common;
    static constexpr AssetTests::Rarity Last = AssetTests::Rarity::Epic;
};

namespace AssetTests
{
// An interface of asset types, referred to through the assets that implement it.
class ILinkable
{
public:
    virtual ~ILinkable() = default;
};

// Fields where a number below zero or a null makes no sense.
class GaugeDefinition : public ScriptableObject, public ILinkable
{
public:
    int32_t m_Max = 5;
    float m_Speed = 1.0f;
    double m_Scale = 1.0;
    std::vector<Ptr<ItemDefinition>> m_Parts;
    // The same linked asset seen in two ways, as an asset and through its interface. One read
    // fills both, and a refused reference leaves both empty.
    Ptr<ScriptableObject> m_LinkAsset;
    Ptr<ILinkable> m_Link;

    void ReadFields(const Json& fields, AssetLoadContext& context) override
    {
        context.ReadNonNegative(fields, "_Max", m_Max);
        context.ReadNonNegative(fields, "_Speed", m_Speed);
        context.ReadNonNegative(fields, "_Scale", m_Scale);
        // RejectNull reports a null field and returns true, so the list is read only when there is
        // something other than null. Its last argument ends the message: "must be an array of
        // references, found null". A null inside the list is another matter and is accepted.
        if (!context.RejectNull(fields, "_Parts", "an array of references"))
            context.ReadReferenceList(fields, "_Parts", m_Parts);
        context.ReadReference(fields, "_Link", m_LinkAsset, m_Link);
    }
};

// The pure virtual method means no object of this class can be created, so it is registered
// without a factory. A file that names it is reported as a type that "cannot be made".
class AbstractDefinition : public ScriptableObject
{
public:
    virtual void Use() = 0;
};

// A slot held by value in its shelf's list.
struct ShelfSlot
{
    Ptr<ItemDefinition> m_Item;
};

// A box shared from its shelf's list.
class ShelfBox : public Object
{
public:
    Ptr<ItemDefinition> m_Item;
};

// A list element that reads its own fields.
class ShelfParcel : public Object, public IAssetFieldReader
{
public:
    Ptr<ItemDefinition> m_Item;
    void ReadFields(const Json& fields, AssetLoadContext& context) override
    {
        context.ReadReference(fields, "_Item", m_Item);
    }
};

// Reads list elements in place, as list readers of the game do.
class ShelfDefinition : public ScriptableObject
{
public:
    std::vector<ShelfSlot> m_Slots;
    std::vector<Ptr<ShelfBox>> m_Boxes;
    std::vector<Ptr<ShelfParcel>> m_Parcels;

    void ReadFields(const Json& fields, AssetLoadContext& context) override
    {
        // Room for all slots is made before the first is added. Without it the vector would move
        // its slots as it grows, and the guards below, which remember addresses, would take the
        // earlier slots for gone. The is_array check keeps a value of another kind from setting
        // the size.
        if (auto found = fields.find("_Slots"); found != fields.end() && found->is_array())
            m_Slots.reserve(found->size());
        context.ReadArray(fields, "_Slots", [&](const Json& element, int index) {
            // The slot must be in its final place before its reference is read, because the field
            // is written again later, when references are resolved and when the asset is unloaded.
            m_Slots.emplace_back();
            const ShelfSlot* place = &m_Slots.back();
            // The first function tells whether the target still exists and the second does the
            // reading. References read inside it are reset on unload only while the first still
            // returns true.
            context.ReadGuarded(
                [this, place, index] {
                    // The index is tested first, so a list that became shorter is not read past
                    // its end. The address then tells whether the slot still sits in the storage
                    // it was read into; after a reallocation the index is valid but the address
                    // differs.
                    return static_cast<size_t>(index) < m_Slots.size() && &m_Slots[index] == place;
                },
                [&] { context.ReadReference(element, "_Item", m_Slots.back().m_Item); });
        });
        context.ReadArray(fields, "_Boxes", [&](const Json& element, int) {
            auto box = MakeObject<ShelfBox>();
            // The guard holds the box weakly, since a shared pointer in it would keep a dropped
            // box alive. A box is allocated on its own, so growth of the list does not move it and
            // its lifetime is all the guard has to check.
            context.ReadGuarded([weak = Weak<ShelfBox>(box)] { return !weak.expired(); },
                                [&] { context.ReadReference(element, "_Item", box->m_Item); });
            m_Boxes.push_back(box);
        });
        // Unguarded: the element is an object of its own.
        context.ReadArray(fields, "_Parcels", [&](const Json& element, int) {
            auto parcel = MakeObject<ShelfParcel>();
            // Runs the parcel's own ReadFields on this element. No guard is written here, yet the
            // unload test expects the parcel's reference to be reset while the parcel lives and
            // left alone once it is gone.
            context.ReadFieldsOf(*parcel, element);
            m_Parcels.push_back(parcel);
        });
    }
};

// Gives each test a temporary folder, a registry that knows the sample types, an empty database
// over both, and a log capture. Files are written by the test itself, so nothing is loaded until
// it asks.
class AssetDatabaseTest : public ::testing::Test
{
protected:
    AssetDatabaseTest() : database(folder.Path(), &types)
    {
        HookCalls().clear();
        ModuleInfo module;
        module.Name = "tests";
        types.AddModule(module);
        // Called ahead of the sample types, which build on ScriptableObject and IAssetFieldReader.
        RegisterAssetTypes(types);
        types.Register<ItemDefinition>("Tests.ItemDefinition").Base<ScriptableObject>().Factory();
        types.Register<WeaponDefinition>("Tests.WeaponDefinition").Base<ItemDefinition>().Factory();
        types.Register<ChestDefinition>("Tests.ChestDefinition").Base<ScriptableObject>().Factory();
        types.Register<ShelfDefinition>("Tests.ShelfDefinition").Base<ScriptableObject>().Factory();
        types.Register<GradedDefinition>("Tests.GradedDefinition").Base<ScriptableObject>().Factory();
        types.Register<StrictGradedDefinition>("Tests.StrictGradedDefinition").Base<ScriptableObject>().Factory();
        types.Register<GaugeDefinition>("Tests.GaugeDefinition").Base<ScriptableObject>().Factory();
        types.Register<AbstractDefinition>("Tests.AbstractDefinition").Base<ScriptableObject>();
        types.Register<IReward>("Tests.IReward").AsInterface();
        // Registered under both interfaces it is used through: IReward is the type of the chest's
        // field, and IAssetFieldReader is how its own fields are read.
        types.Register<CoinReward>("Tests.CoinReward").Interface<IReward>().Interface<IAssetFieldReader>().Factory();
        // It has a factory, so a file that names it can be refused only for not being an asset,
        // and not as unknown or impossible to make.
        types.Register<NotAnAsset>("Tests.NotAnAsset").Factory();
    }
    // Runs before any member is destroyed, so OnDisable hooks and the release of references happen
    // while the log, the folder and the registry still exist.
    ~AssetDatabaseTest() override { database.Clear(); }

    // Counts errors and not occurrences: an error that holds the fragment twice counts once, while
    // the same message logged twice counts as 2. Tests use it to prove that something was reported
    // exactly once.
    int ErrorsWith(const std::string& fragment) const
    {
        auto errors = log.Errors();
        return static_cast<int>(std::count_if(errors.begin(), errors.end(), [&](const std::string& error) {
            return error.find(fragment) != std::string::npos;
        }));
    }

    // Passes when one logged error holds every fragment; a failure lists the errors that were logged.
    ::testing::AssertionResult ErrorMentions(std::initializer_list<std::string> fragments) const
    {
        auto errors = log.Errors();
        for (const auto& error : errors)
            if (std::all_of(fragments.begin(), fragments.end(),
                            [&](const std::string& f) { return error.find(f) != std::string::npos; }))
                return ::testing::AssertionSuccess();
        auto failure = ::testing::AssertionFailure() << "logged errors:";
        for (const auto& error : errors)
            failure << "\n  " << error;
        return failure;
    }

    // The order of these members matters. They are constructed from top to bottom, and the
    // database comes last because it takes the folder's path and the registry's address. They are
    // destroyed in reverse, so the database goes while both still exist.
    LogCapture log;
    TempFolder folder;
    TypeRegistry types;
    AssetDatabase database;
};
} // namespace AssetTests

using namespace AssetTests;

TEST_F(AssetDatabaseTest, LoadsFieldsAndFindsAssetsByPathAndGuid)
{
    // No reader takes "_Unknown". That must not count as an error, so the log's errors and the
    // failed files are both expected to be empty below.
    folder.Write("items/Sword.json", R"({"$type": "Tests.ItemDefinition", "guid": "g-sword", "name": "Sword",
        "_Damage": 7, "_Weight": 2.5, "_Enabled": false, "_Title": "Blade", "_Levels": [1, 2, 3],
        "_Offset": {"x": 1.5, "y": -2}, "_Unknown": "ignored"})");
    // The type is given without its "Tests." prefix and is still found. With no name, guid or
    // fields, this file also shows what an asset gets by default.
    folder.Write("items/Shield.json", R"({"$type": "ItemDefinition"})");

    EXPECT_EQ(database.LoadAll(), 2);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_TRUE(database.FailedFiles().empty());

    auto sword = database.Get<ItemDefinition>("g-sword");
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->Name(), "Sword");
    EXPECT_EQ(sword->AssetPath(), "items/Sword.json");
    EXPECT_EQ(sword->m_Damage, 7);
    EXPECT_EQ(sword->m_Weight, 2.5f);
    EXPECT_FALSE(sword->m_Enabled);
    EXPECT_EQ(sword->m_Title, "Blade");
    EXPECT_EQ(sword->m_Levels, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(sword->m_Offset, Vector2(1.5f, -2.0f));
    // A path works without its extension and with a leading "./"; both forms lead to the asset
    // that the GUID found above.
    EXPECT_EQ(database.FindByPath("items/Sword"), sword);
    EXPECT_EQ(database.FindByPath("./items/Sword.json"), sword);

    auto shield = database.Get<ItemDefinition>("items/Shield.json");
    ASSERT_TRUE(shield);
    EXPECT_EQ(shield->Name(), "Shield"); // the file's stem when no name is given
    EXPECT_EQ(shield->m_Damage, 1);
    // The asset exists but is no chest, so the typed lookup gives null.
    EXPECT_EQ(database.Get<ChestDefinition>("g-sword"), nullptr);
}

TEST_F(AssetDatabaseTest, BadFieldNamesFileAndFieldAndSkipsOnlyThatAsset)
{
    struct Case
    {
        const char* fields;
        const char* field;
    };
    // The rows separate close cases: 2.5 is a number but no integer, while 3000000000 is an
    // integer above 2147483647, the largest 32-bit value, and gets a message of its own. Paths
    // lead to the exact value, as in '_Levels[1]' for the second entry and '_Offset.x' for a
    // member.
    const Case cases[] = {
        {R"("_Damage": "seven")", "'_Damage' must be an integer, found a string"},
        {R"("_Damage": 2.5)", "'_Damage' must be an integer, found a number"},
        {R"("_Damage": 3000000000)", "'_Damage' is out of the 32-bit integer range"},
        {R"("_Weight": true)", "'_Weight' must be a number, found a bool"},
        {R"("_Enabled": 1)", "'_Enabled' must be a bool, found an integer"},
        {R"("_Title": [])", "'_Title' must be a string, found an array"},
        {R"("_Levels": [1, "two"])", "'_Levels[1]' must be an integer, found a string"},
        {R"("_Levels": 4)", "'_Levels' must be an array, found an integer"},
        {R"("_Offset": {"x": "left"})", "'_Offset.x' must be a number, found a string"},
    };
    for (const auto& c : cases)
    {
        database.Clear();
        log.Sink().Clear();
        TempFolder content;
        AssetDatabase local(content.Path(), &types);
        // A valid "_Damage" comes before the field under test. In the rows that set "_Damage"
        // themselves the key stands twice, and the later value is the one read, so "seven" is
        // reported and the 5 has no effect.
        content.Write("Bad.json", std::string(R"({"$type": "Tests.ItemDefinition", "_Damage": 5, )") + c.fields + "}");
        content.Write("Good.json", R"({"$type": "Tests.ItemDefinition", "_Damage": 9})");

        // The count covers Good.json alone. The bad file logs two kinds of error: one for the
        // field, and a closing one saying that the asset was not loaded.
        EXPECT_EQ(local.LoadAll(), 1) << c.fields;
        EXPECT_TRUE(ErrorMentions({"Asset 'Bad.json'", c.field})) << c.fields;
        EXPECT_TRUE(ErrorMentions({"Asset 'Bad.json' was not loaded"})) << c.fields;
        EXPECT_EQ(local.Find("Bad"), nullptr);
        ASSERT_TRUE(local.Get<ItemDefinition>("Good"));
        EXPECT_EQ(local.Get<ItemDefinition>("Good")->m_Damage, 9);
        local.Clear();
    }
}

TEST_F(AssetDatabaseTest, EnumNumbersOutsideTheirRangeAreRefusedAndKeepTheOldValue)
{
    struct Case
    {
        const char* fields;
        Rarity rarity;
        Tags tags;
        std::vector<Rarity> drops;
        const char* error; // empty: none
    };
    // Each row lists all three fields, so a refused number is also shown to leave the others
    // alone. Tags accepts 6, which is Heavy plus Shiny (2 + 4), because it declares no range. For
    // "_Drops": [2, 7] the bad second entry makes the whole list keep its old value {Common}; the
    // valid 2 is not taken over either.
    const Case cases[] = {
        {R"("_Rarity": 2)", Rarity::Epic, Tags::None, {Rarity::Common}, ""},
        {R"("_Rarity": 3)", Rarity::Rare, Tags::None, {Rarity::Common}, "'_Rarity' is 3, which is no Rarity (0 to 2)"},
        {R"("_Rarity": -1)", Rarity::Rare, Tags::None, {Rarity::Common}, "'_Rarity' is -1, which is no Rarity"},
        {R"("_Tags": 6)", Rarity::Rare, static_cast<Tags>(6), {Rarity::Common}, ""},
        {R"("_Drops": [2, 0])", Rarity::Rare, Tags::None, {Rarity::Epic, Rarity::Common}, ""},
        {R"("_Drops": [2, 7])", Rarity::Rare, Tags::None, {Rarity::Common}, "'_Drops[1]' is 7, which is no Rarity"},
    };
    for (const auto& c : cases)
    {
        log.Sink().Clear();
        TempFolder content;
        AssetDatabase local(content.Path(), &types);
        content.Write("Graded.json", std::string(R"({"$type": "Tests.GradedDefinition", )") + c.fields + "}");
        local.LoadAll();
        const auto graded = local.Get<GradedDefinition>("Graded");
        // The asset must exist in every row, including those with an error: a refused number costs
        // the field its new value, not the asset its place.
        ASSERT_TRUE(graded) << c.fields;
        EXPECT_EQ(graded->m_Rarity, c.rarity) << c.fields;
        EXPECT_EQ(graded->m_Tags, c.tags) << c.fields;
        EXPECT_EQ(graded->m_Drops, c.drops) << c.fields;
        if (*c.error != '\0')
            EXPECT_TRUE(ErrorMentions({"Asset 'Graded.json'", c.error})) << c.fields;
        else
            EXPECT_TRUE(log.Errors().empty()) << c.fields;
        local.Clear();
    }
}

TEST_F(AssetDatabaseTest, EnumNumbersOutsideTheirRangeFailTheAssetInTheWordingTheReaderChose)
{
    struct Case
    {
        const char* fields;
        const char* error; // empty: none, the asset loads
    };
    // The first row uses both ends of the range, 2 and 0, and must load. The rest go past the end
    // on either side and must keep the asset out of the database.
    const Case cases[] = {
        {R"("_Grade": 2, "_Frame": 0)", ""},
        {R"("_Grade": 3)", "field '_Grade' must be 0 to 2, but is 3"},
        {R"("_Grade": -1)", "field '_Grade' must be 0 to 2, but is -1"},
        {R"("_Frame": 5)", "field '_Frame' is out of range (0 to 2)"},
    };
    for (const auto& c : cases)
    {
        log.Sink().Clear();
        TempFolder content;
        AssetDatabase local(content.Path(), &types);
        content.Write("Strict.json", std::string(R"({"$type": "Tests.StrictGradedDefinition", )") + c.fields + "}");
        local.LoadAll();
        const auto strict = local.Get<StrictGradedDefinition>("Strict");
        if (*c.error == '\0')
        {
            ASSERT_TRUE(strict) << c.fields;
            EXPECT_EQ(strict->m_Grade, Rarity::Epic) << c.fields;
            EXPECT_EQ(strict->m_Frame, Rarity::Common) << c.fields;
            EXPECT_TRUE(log.Errors().empty()) << c.fields;
        }
        else
        {
            EXPECT_FALSE(strict) << c.fields;
            EXPECT_TRUE(ErrorMentions({"Asset 'Strict.json'", c.error})) << c.fields;
        }
        local.Clear();
    }
}

TEST_F(AssetDatabaseTest, NumbersBelowZeroNullsAndReferencesToAssetsOfAnotherInterfaceAreRefused)
{
    struct Case
    {
        const char* fields;
        bool loads;
        const char* error; // empty: none
    };
    // Zero passes in all three number types, so the limit is "not below zero". Whether the asset
    // loads and whether an error is logged are separate columns because the "_Link" to Sword does
    // both: the asset loads with the field empty, and the error is still reported.
    const Case cases[] = {
        {R"("_Max": -1)", false, "field '_Max' must be 0 or more, found -1"},
        {R"("_Speed": -0.5)", false, "field '_Speed' must be 0 or more, found -0.5"},
        {R"("_Scale": -2)", false, "field '_Scale' must be 0 or more, found -2"},
        {R"("_Max": 0, "_Speed": 0, "_Scale": 0.5)", true, ""},
        {R"("_Parts": null)", false, "field '_Parts' must be an array of references, found null"},
        {R"("_Parts": [null])", true, ""},
        {R"("_Link": {"$ref": "Sword"})", true,
         "field '_Link' refers to 'Sword' of type ItemDefinition, expected ILinkable; left empty"},
        {R"("_Link": {"$ref": "Other"})", true, ""},
    };
    for (const auto& c : cases)
    {
        log.Sink().Clear();
        TempFolder content;
        AssetDatabase local(content.Path(), &types);
        content.Write("Sword.json", R"({"$type": "Tests.ItemDefinition"})");
        // A gauge implements ILinkable and an item does not, so of these two files only this one
        // can fill "_Link".
        content.Write("Other.json", R"({"$type": "Tests.GaugeDefinition"})");
        content.Write("Gauge.json", std::string(R"({"$type": "Tests.GaugeDefinition", )") + c.fields + "}");
        local.LoadAll();
        const auto gauge = local.Get<GaugeDefinition>("Gauge");
        EXPECT_EQ(gauge != nullptr, c.loads) << c.fields;
        if (*c.error != '\0')
        {
            EXPECT_TRUE(ErrorMentions({"Asset 'Gauge.json'", c.error})) << c.fields;
            // The file is listed whether the asset was refused or loaded with an empty reference.
            EXPECT_EQ(local.FailedFiles(), std::vector<std::string>{"Gauge.json"}) << c.fields;
        }
        else
            EXPECT_TRUE(log.Errors().empty()) << c.fields;
        if (gauge)
        {
            // Each pointer is checked against the other. If one is set, the other must be the
            // asset of Other.json; if one is empty, looking up "nowhere" gives null, so the other
            // must be empty too.
            EXPECT_EQ(gauge->m_Link, local.Get<GaugeDefinition>(gauge->m_LinkAsset ? "Other" : "nowhere")) << c.fields;
            EXPECT_EQ(gauge->m_LinkAsset, local.Find(gauge->m_Link ? "Other" : "nowhere")) << c.fields;
        }
        local.Clear();
    }
}

TEST_F(AssetDatabaseTest, MessagesAboutAFieldOfAFileOfSeveralLinesNameItsLine)
{
    folder.Write("Chest.json", "{\n"
                               "  \"$type\": \"Tests.ChestDefinition\",\n"
                               "  \"_Main\": {\"$ref\": \"nowhere\"},\n"
                               "  \"_Items\": [\n"
                               "    {\"$ref\": \"Broken\"}\n"
                               "  ],\n"
                               "  \"_Nxet\": null\n"
                               "}");
    folder.Write("Broken.json", "{\n  \"$type\": \"Tests.ItemDefinition\",\n\n  \"_Stats\": {\"_Speed\": \"fast\"}\n}");

    EXPECT_EQ(database.LoadAll(), 1);
    // Compares the whole log, order included. The two references fail differently: 'nowhere'
    // matches no asset, while 'Broken' names a file that exists but did not load.
    EXPECT_EQ(
        log.Errors(),
        (std::vector<std::string>{
            "[AssetDatabase] Asset 'Broken.json': field '_Stats._Speed' must be a number, found a string (line 4)",
            "[AssetDatabase] Asset 'Broken.json' was not loaded (1 error(s))",
            "[AssetDatabase] Asset 'Chest.json': field '_Main' refers to 'nowhere', which is no loaded asset "
            "(expected ItemDefinition); left empty (line 3)",
            "[AssetDatabase] Asset 'Chest.json': field '_Items[0]' refers to 'Broken', which failed to load "
            "(line 5)"}));
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{
                                  "[AssetDatabase] Asset 'Chest.json': unknown field '_Nxet' is ignored (line 7)"});

    // Each line is looked up in the text: a flood of errors gets lines for the first ones only.
    std::string levels;
    for (int i = 0; i < AssetLoadContext::MAX_LINE_LOOKUPS + 5; ++i)
        levels += std::string(i == 0 ? "" : ",") + "\n\"x\"";
    folder.Write("Flood.json", R"({"$type": "Tests.ItemDefinition", "_Levels": [)" + levels + "]}");
    log.Sink().Clear();
    database.Load("Flood");
    const std::vector<std::string> errors = log.Errors();
    // MAX_LINE_LOOKUPS + 5 entries give one error each, and the closing "was not loaded" error
    // makes it + 6.
    ASSERT_EQ(errors.size(), static_cast<size_t>(AssetLoadContext::MAX_LINE_LOOKUPS + 6));
    EXPECT_EQ(errors.front(),
              "[AssetDatabase] Asset 'Flood.json': field '_Levels[0]' must be an integer, found a string "
              "(line 2)");
    // Entries count from 0, so with a limit of 100 the entries 0 to 99 carry a line and
    // '_Levels[100]' is the first without one. The expected text spells out 100 and must change
    // together with the constant.
    EXPECT_EQ(errors[AssetLoadContext::MAX_LINE_LOOKUPS],
              "[AssetDatabase] Asset 'Flood.json': field '_Levels[100]' must be an integer, found a string");
}

TEST_F(AssetDatabaseTest, AFileTooLargeOrNotInUtf8IsRefusedWithItsReason)
{
    // Sparse: the size is there without the bytes.
    const std::filesystem::path huge = folder.Path() / "Huge.json";
    // resize_file works on a file that already exists, so an empty one is written first.
    folder.Write("Huge.json", "");
    // One byte over the limit, 16777216 + 1, which is the size the message must give.
    std::filesystem::resize_file(huge, MAX_CONTENT_FILE_BYTES + 1);
    using namespace std::string_literals;
    // FF FE is the byte order mark of little-endian UTF-16, followed by "{}" in two-byte
    // characters. The s suffix keeps the full length, where a plain C string would end at the
    // first zero byte.
    folder.Write("Wide.json", "\xFF\xFE{\0}\0"s);
    folder.Write("Good.json", R"({"$type": "Tests.ItemDefinition"})");

    EXPECT_EQ(database.LoadAll(), 1);
    EXPECT_TRUE(ErrorMentions({"[AssetDatabase] Asset 'Huge.json' is 16777217 bytes, more than the 16777216 bytes "
                               "(16 MB) a content file may hold; skipped"}));
    EXPECT_TRUE(ErrorMentions({"[AssetDatabase] Asset 'Wide.json' is not valid JSON: Invalid JSON in 'Wide.json' at "
                               "line 1, column 1: the text is UTF-16 (little-endian) and must be UTF-8; skipped"}));
    EXPECT_EQ(database.FailedFiles(), (std::vector<std::string>{"Huge.json", "Wide.json"}));
}

TEST_F(AssetDatabaseTest, BadFilesAreSkippedWithAnErrorNamingThemAndTheRestLoads)
{
    struct Case
    {
        const char* file;
        const char* text;
        std::vector<std::string> fragments;
    };
    // Each row is refused for a different reason: the type is unknown, is no asset or cannot be
    // made, the text is broken or holds no object, "$type" is absent, or the name or guid is
    // unusable. An empty guid is an error, whereas leaving it out is fine.
    const Case cases[] = {
        {"Unknown.json", R"({"$type": "Tests.Missing"})", {"Asset 'Unknown.json'", "unknown type 'Tests.Missing'"}},
        {"Broken.json", R"({"$type": "Tests.ItemDefinition", )", {"Asset 'Broken.json' is not valid JSON", "line 1"}},
        {"Array.json", R"([1, 2])", {"Asset 'Array.json' must hold a JSON object"}},
        {"NoType.json", R"({"name": "x"})", {"Asset 'NoType.json' needs a \"$type\" string"}},
        {"Foreign.json", R"({"$type": "Tests.NotAnAsset"})", {"Asset 'Foreign.json'", "is not a ScriptableObject"}},
        {"Abstract.json", R"({"$type": "Tests.AbstractDefinition"})", {"Asset 'Abstract.json'", "cannot be made"}},
        {"BadName.json", R"({"$type": "Tests.ItemDefinition", "name": 3})", {"'BadName.json': field 'name'"}},
        {"BadGuid.json", R"({"$type": "Tests.ItemDefinition", "guid": ""})", {"'BadGuid.json': field 'guid'"}},
    };
    folder.Write("Good.json", R"({"$type": "Tests.ItemDefinition", "guid": "good"})");
    for (const auto& c : cases)
        folder.Write(c.file, c.text);
    // Repeats the guid of Good.json. The first file keeps it and this one is not loaded, so the
    // total below is 1.
    folder.Write("Twin.json", R"({"$type": "Tests.ItemDefinition", "guid": "good"})");
    // Has another extension, so it is neither loaded nor counted as failed: the last check allows
    // for the rows and Twin.json and nothing more.
    folder.Write("notes.txt", "not an asset");

    EXPECT_EQ(database.LoadAll(), 1);
    for (const auto& c : cases)
    {
        auto errors = log.Errors();
        // Searches by hand because ErrorMentions takes an initializer_list, which cannot be made
        // from the vector in the row.
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& error) {
            return std::all_of(c.fragments.begin(), c.fragments.end(),
                               [&](const std::string& f) { return error.find(f) != std::string::npos; });
        })) << c.file;
        EXPECT_EQ(database.Find(c.file), nullptr) << c.file;
    }
    EXPECT_TRUE(ErrorMentions({"Asset 'Twin.json' has guid 'good', already used by 'Good.json'"}));
    EXPECT_EQ(database.FindByGuid("good")->AssetPath(), "Good.json");
    EXPECT_EQ(database.FailedFiles().size(), std::size(cases) + 1);
}

TEST_F(AssetDatabaseTest, MissingRootFolderIsAnError)
{
    // A database can be made over a folder that does not exist. LoadAll then returns 0, and the
    // error names the folder.
    AssetDatabase missing(folder.Path() / "nowhere", &types);
    EXPECT_EQ(missing.LoadAll(), 0);
    EXPECT_TRUE(ErrorMentions({"Asset folder", "nowhere", "does not exist"}));
}

TEST_F(AssetDatabaseTest, ReferencesResolveByGuidAndPathInAnyFileOrder)
{
    // "A..." sorts before the items it refers to, so references point forward as well as back.
    folder.Write("A_Chest.json", R"({"$type": "Tests.ChestDefinition", "_Main": {"$ref": "g-sword"},
        "_Items": [{"$ref": "items/Bow"}, null, {"$ref": "items/Sword.json"}],
        "_Reward": {"$type": "Tests.CoinReward", "_Amount": 25, "_Bonus": {"$ref": "g-sword"}}})");
    folder.Write("items/Sword.json", R"({"$type": "Tests.ItemDefinition", "guid": "g-sword"})");
    // A weapon in a list of items: a reference accepts an asset of a type derived from the
    // expected one.
    folder.Write("items/Bow.json", R"({"$type": "Tests.WeaponDefinition"})");

    EXPECT_EQ(database.LoadAll(), 3);
    EXPECT_TRUE(log.Errors().empty());
    auto chest = database.Get<ChestDefinition>("A_Chest");
    auto sword = database.Get<ItemDefinition>("g-sword");
    ASSERT_TRUE(chest && sword);
    EXPECT_EQ(chest->m_Main, sword);
    ASSERT_EQ(chest->m_Items.size(), 3u);
    EXPECT_EQ(chest->m_Items[0], database.Find("items/Bow"));
    // The null keeps its place, so Sword stays at index 2 as in the file.
    EXPECT_EQ(chest->m_Items[1], nullptr);
    EXPECT_EQ(chest->m_Items[2], sword);
    ASSERT_TRUE(chest->m_Reward);
    EXPECT_EQ(chest->m_Reward->Amount(), 25);
    // The reference inside the inline reward must be resolved too. The field is known only as
    // IReward, so it is cast down to reach m_Bonus; the cast to a reference throws if the type is
    // wrong.
    EXPECT_EQ(dynamic_cast<CoinReward&>(*chest->m_Reward).m_Bonus, sword);
}

TEST_F(AssetDatabaseTest, LaterLoadsReferToAssetsLoadedBefore)
{
    folder.Write("Sword.json", R"({"$type": "Tests.ItemDefinition", "guid": "g-sword"})");
    ASSERT_TRUE(database.Load("Sword"));
    // Written after the first load, so "g-sword" has to be found among the assets the database
    // already holds.
    folder.Write("Chest.json", R"({"$type": "Tests.ChestDefinition", "_Main": {"$ref": "g-sword"}})");
    auto chest = std::dynamic_pointer_cast<ChestDefinition>(database.Load("Chest.json"));
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->m_Main, database.Find("g-sword"));
    // Loading a path that is already held returns the same object and makes no second one. For the
    // same reason LoadAll has nothing to add and returns 0.
    EXPECT_EQ(database.Load("Chest"), chest);
    EXPECT_EQ(database.LoadAll(), 0);
}

TEST_F(AssetDatabaseTest, DanglingOrMistypedReferenceIsLoggedAndLeftEmpty)
{
    // Three failures of meaning and not of form: an unknown name, a list entry of the wrong type,
    // and a single field of the wrong type. The valid Sword entry shows that its neighbour's
    // failure does not affect it.
    folder.Write("Chest.json", R"({"$type": "Tests.ChestDefinition", "_Main": {"$ref": "nowhere"},
        "_Items": [{"$ref": "Other"}, {"$ref": "Sword"}], "_Next": {"$ref": "Sword"}})");
    folder.Write("Other.json", R"({"$type": "Tests.ChestDefinition"})");
    folder.Write("Sword.json", R"({"$type": "Tests.ItemDefinition"})");

    EXPECT_EQ(database.LoadAll(), 3);
    EXPECT_TRUE(ErrorMentions({"Asset 'Chest.json': field '_Main' refers to 'nowhere', which is no loaded asset"}));
    EXPECT_TRUE(ErrorMentions({"Asset 'Chest.json': field '_Items[0]' refers to 'Other' of type ChestDefinition, "
                               "expected ItemDefinition; left empty"}));
    EXPECT_TRUE(ErrorMentions({"Asset 'Chest.json': field '_Next' refers to 'Sword' of type ItemDefinition, "
                               "expected ChestDefinition"}));
    auto chest = database.Get<ChestDefinition>("Chest");
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->m_Main, nullptr);
    EXPECT_EQ(chest->m_Next, nullptr);
    ASSERT_EQ(chest->m_Items.size(), 2u);
    EXPECT_EQ(chest->m_Items[0], nullptr);
    EXPECT_EQ(chest->m_Items[1], database.Find("Sword"));
    // The asset loads, but its file counts as failed.
    EXPECT_EQ(database.FailedFiles(), std::vector<std::string>{"Chest.json"});
}

TEST_F(AssetDatabaseTest, MalformedReferenceOrInlineValueFailsTheAsset)
{
    struct Case
    {
        const char* fields;
        const char* fragment;
    };
    // These values have the wrong shape or type, and that fails the whole asset, unlike a
    // well-formed reference that finds nothing. A bare "Sword" is refused although an asset of
    // that name exists.
    const Case cases[] = {
        {R"("_Main": "Sword")", "field '_Main' must be a reference"},
        {R"("_Main": {"ref": "Sword"})", "field '_Main' must be a reference"},
        {R"("_Items": {"$ref": "Sword"})", "field '_Items' must be an array of references"},
        {R"("_Reward": {"$type": "Tests.Missing"})", "field '_Reward' has unknown type 'Tests.Missing'"},
        {R"("_Reward": {"$type": "Tests.ItemDefinition"})", "field '_Reward' has type 'Tests.ItemDefinition', which is "
                                                            "not assignable to IReward"},
        {R"("_Reward": {"$type": "Tests.CoinReward", "_Amount": "many"})",
         "field '_Reward._Amount' must be an integer"},
    };
    for (const auto& c : cases)
    {
        log.Sink().Clear();
        TempFolder content;
        AssetDatabase local(content.Path(), &types);
        content.Write("Sword.json", R"({"$type": "Tests.ItemDefinition"})");
        content.Write("Chest.json", std::string(R"({"$type": "Tests.ChestDefinition", )") + c.fields + "}");
        // Only Sword.json loads, which also shows that the chest's failure stays its own.
        EXPECT_EQ(local.LoadAll(), 1) << c.fields;
        EXPECT_TRUE(ErrorMentions({"Asset 'Chest.json'", c.fragment})) << c.fields;
        EXPECT_EQ(local.Find("Chest"), nullptr);
        local.Clear();
    }
}

TEST_F(AssetDatabaseTest, ReferenceToAnAssetThatFailedIsClearedAndReported)
{
    // Comes before Sword.json by path, so the chest is read when nobody knows yet that Sword will
    // fail. Its references can be settled only after all files are read.
    folder.Write("Chest.json", R"({"$type": "Tests.ChestDefinition", "_Main": {"$ref": "Sword"},
        "_Items": [{"$ref": "Sword"}, {"$ref": "Bow"}]})");
    folder.Write("Sword.json", R"({"$type": "Tests.ItemDefinition", "_Damage": "high"})");
    folder.Write("Bow.json", R"({"$type": "Tests.ItemDefinition"})");

    EXPECT_EQ(database.LoadAll(), 2);
    EXPECT_TRUE(ErrorMentions({"Asset 'Chest.json': field '_Main' refers to 'Sword', which failed to load"}));
    EXPECT_TRUE(ErrorMentions({"Asset 'Chest.json': field '_Items[0]' refers to 'Sword', which failed to load"}));
    auto chest = database.Get<ChestDefinition>("Chest");
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->m_Main, nullptr);
    EXPECT_EQ(chest->m_Items, (std::vector<Ptr<ItemDefinition>>{nullptr, database.Get<ItemDefinition>("Bow")}));
    // Listed in the order of failure and not of path: Sword.json fails while its fields are read,
    // Chest.json only later, when its references are resolved.
    EXPECT_EQ(database.FailedFiles(), (std::vector<std::string>{"Sword.json", "Chest.json"}));
}

TEST_F(AssetDatabaseTest, AListThatDropsGapsReportsEachOnceAndKeepsOnlyLoadedEntries)
{
    // Six entries with one of each kind of gap: null, unknown name, wrong type and failed file.
    // Only the first and the last survive, and they keep their order.
    folder.Write("Chest.json", R"({"$type": "Tests.ChestDefinition", "_Loot": [{"$ref": "Bow"}, null,
        {"$ref": "nowhere"}, {"$ref": "Other"}, {"$ref": "Broken"}, {"$ref": "Sword"}]})");
    folder.Write("Other.json", R"({"$type": "Tests.ChestDefinition"})");
    folder.Write("Broken.json", R"({"$type": "Tests.ItemDefinition", "_Damage": "high"})");
    folder.Write("Bow.json", R"({"$type": "Tests.ItemDefinition"})");
    folder.Write("Sword.json", R"({"$type": "Tests.ItemDefinition"})");

    EXPECT_EQ(database.LoadAll(), 4);
    auto chest = database.Get<ChestDefinition>("Chest");
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->m_Loot, (std::vector<Ptr<ItemDefinition>>{database.Get<ItemDefinition>("Bow"),
                                                               database.Get<ItemDefinition>("Sword")}));
    // The numbers in the messages are positions in the file and not in the shortened list: Broken
    // is reported as [4], though Bow is the only entry kept before it. A count of 1 shows that no
    // gap is reported once on reading and again on resolving.
    for (const char* gap : {"'_Loot[1]' is null; left out of the list",
                            "'_Loot[2]' refers to 'nowhere', which is no loaded asset (expected ItemDefinition); "
                            "left out of the list",
                            "'_Loot[3]' refers to 'Other' of type ChestDefinition, expected ItemDefinition; left out",
                            "'_Loot[4]' refers to 'Broken', which failed to load"})
        EXPECT_EQ(ErrorsWith(gap), 1) << gap;
    EXPECT_EQ(database.FailedFiles(), (std::vector<std::string>{"Broken.json", "Chest.json"}));
}

TEST_F(AssetDatabaseTest, ADuplicateUniqueIDStaysWithTheFirstFileAndFailsTheSecond)
{
    folder.Write("a/Sword.json", R"({"$type": "Tests.ItemDefinition", "_UniqueID": "blade"})");
    folder.Write("b/Copy.json", R"({"$type": "Tests.ItemDefinition", "_UniqueID": "blade"})");
    folder.Write("c/Bow.json", R"({"$type": "Tests.ItemDefinition", "_UniqueID": "bow"})");

    // All three load. A repeated _UniqueID costs the second file the ID and marks it as failed,
    // but its asset stays, whereas a repeated guid keeps the asset out.
    EXPECT_EQ(database.LoadAll(), 3);
    EXPECT_TRUE(ErrorMentions({"Asset 'b/Copy.json' has _UniqueID 'blade', already used by 'a/Sword.json'"}));
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(database.FindByUniqueID("blade"), database.Find("a/Sword"));
    EXPECT_EQ(database.FindByUniqueID("bow"), database.Find("c/Bow"));
    EXPECT_TRUE(database.Find("b/Copy")); // still there by path
    EXPECT_EQ(database.FailedFiles(), std::vector<std::string>{"b/Copy.json"});

    // A later load meets the same check; an unloaded owner frees its ID.
    folder.Write("d/Late.json", R"({"$type": "Tests.ItemDefinition", "_UniqueID": "bow"})");
    ASSERT_TRUE(database.Load("d/Late"));
    EXPECT_TRUE(ErrorMentions({"Asset 'd/Late.json' has _UniqueID 'bow', already used by 'c/Bow.json'"}));
    // The freed ID is not passed on to b/Copy.json, which is still loaded and names the same ID,
    // so the lookup finds nothing.
    database.Unload("a/Sword");
    EXPECT_EQ(database.FindByUniqueID("blade"), nullptr);
}

TEST_F(AssetDatabaseTest, KeysNoReaderTookAreWarnedOncePerFileAndKey)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> warned; // unknown field paths
    };
    // Unknown keys are reported by their path from the top of the file, also within nested and
    // inline objects. The row with none shows that "name", "guid" and "_UniqueID" are known
    // although ItemDefinition does not read them, and that a null in a known field is no unknown
    // key.
    const Case cases[] = {
        {R"({"$type": "Tests.ItemDefinition", "_Damgae": 3, "_Damage": 4})", {"_Damgae"}},
        {R"({"$type": "Tests.ItemDefinition", "name": "N", "guid": "g", "_UniqueID": "u", "_Title": null})", {}},
        {R"({"$type": "Tests.ItemDefinition", "_Stats": {"_Sped": 1, "_Speed": 2}})", {"_Stats._Sped"}},
        {R"({"$type": "Tests.ChestDefinition", "_Reward": {"$type": "Tests.CoinReward", "_Amont": 3}})",
         {"_Reward._Amont"}},
        {R"({"$type": "Tests.ChestDefinition", "_Item": [], "_Loot": [], "_Nxet": null})", {"_Item", "_Nxet"}},
        // A reference reads nothing beside "$ref"; it still resolves.
        {R"({"$type": "Tests.ChestDefinition", "_Next": {"$ref": "X", "_Amount": 3}})", {"_Next._Amount"}},
    };
    for (const auto& c : cases)
    {
        log.Sink().Clear();
        TempFolder content;
        AssetDatabase local(content.Path(), &types);
        // The name matters: the last row refers to "X", so the chest points to itself and the
        // reference resolves without an error.
        content.Write("X.json", c.text);
        ASSERT_EQ(local.LoadAll(), 1) << c.text;
        // Loading the file again repeats no warning.
        local.Unload("X");
        ASSERT_TRUE(local.Load("X")) << c.text;
        std::vector<std::string> expected;
        for (const auto& field : c.warned)
            expected.push_back("[AssetDatabase] Asset 'X.json': unknown field '" + field + "' is ignored");
        EXPECT_EQ(log.Warnings(), expected) << c.text;
        EXPECT_TRUE(log.Errors().empty()) << c.text;
        EXPECT_TRUE(local.FailedFiles().empty()) << c.text;
        local.Clear();
    }
}

TEST_F(AssetDatabaseTest, AContentErrorFoundAfterTheLoadCountsTheFileInTheAssetsDatabase)
{
    folder.Write("A.json", R"({"$type": "Tests.ItemDefinition"})");
    folder.Write("B.json", R"({"$type": "Tests.ItemDefinition"})");
    ASSERT_EQ(database.LoadAll(), 2);
    ASSERT_TRUE(database.FailedFiles().empty());
    auto b = database.Find("B");
    AssetDatabase::ReportContentError(*b);
    // The same asset is reported twice, yet its file must appear once in the list below.
    AssetDatabase::ReportContentError(*b);
    auto added = MakeObject<ItemDefinition>();
    // An asset made in code has no file; the path given here is the name under which it is listed
    // as failed.
    ASSERT_TRUE(database.Add(added, "code/Added.json"));
    AssetDatabase::ReportContentError(*added);
    EXPECT_EQ(database.FailedFiles(), (std::vector<std::string>{"B.json", "code/Added.json"}));
    // An error found late marks the file but leaves the asset in the database.
    EXPECT_EQ(database.Find("B"), b);

    // Counted nowhere: an asset of no database, one unloaded since, one whose database is gone.
    AssetDatabase::ReportContentError(*MakeObject<ItemDefinition>());
    auto a = database.Find("A");
    ASSERT_TRUE(database.Unload(a));
    AssetDatabase::ReportContentError(*a);
    EXPECT_EQ(database.FailedFiles().size(), 2u);
    // Declared outside the block, so the asset outlives its database. At the closing brace the
    // database is destroyed, and the report that follows must neither reach it nor be counted in
    // another one.
    Ptr<ScriptableObject> orphan;
    {
        TempFolder content;
        content.Write("C.json", R"({"$type": "Tests.ItemDefinition"})");
        AssetDatabase local(content.Path(), &types);
        ASSERT_EQ(local.LoadAll(), 1);
        orphan = local.Find("C");
    }
    AssetDatabase::ReportContentError(*orphan);
    EXPECT_EQ(database.FailedFiles().size(), 2u);
}

TEST_F(AssetDatabaseTest, FindAssetsListsEveryAssetOfATypeInLoadOrder)
{
    folder.Write("b/Bow.json", R"({"$type": "Tests.WeaponDefinition"})");
    folder.Write("a/Sword.json", R"({"$type": "Tests.ItemDefinition"})");
    folder.Write("c/Chest.json", R"({"$type": "Tests.ChestDefinition"})");
    database.LoadAll();

    // The result follows load order, which goes by path: a/Sword comes before b/Bow although it
    // was written second. Derived types are included, so the weapon counts as an item, and asking
    // for ScriptableObject gives all three.
    auto items = database.FindAssets<ItemDefinition>();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->Name(), "Sword");
    EXPECT_EQ(items[1]->Name(), "Bow");
    EXPECT_EQ(database.FindAssets<WeaponDefinition>().size(), 1u);
    EXPECT_EQ(database.FindAssets<ScriptableObject>().size(), 3u);
}

TEST_F(AssetDatabaseTest, HooksRunAfterTheWholeLoadAndDisableOnUnload)
{
    folder.Write("A.json", R"({"$type": "Tests.ItemDefinition"})");
    folder.Write("B.json", R"({"$type": "Tests.ItemDefinition"})");
    database.LoadAll();
    // Both "after" calls come before the first "enable", so OnEnable runs when every asset of the
    // load has been read.
    EXPECT_EQ(HookCalls(), (std::vector<std::string>{"after:A", "after:B", "enable:A", "enable:B"}));
    auto a = database.Find("A");
    EXPECT_TRUE(a->IsAssetEnabled());

    HookCalls().clear();
    EXPECT_TRUE(database.Unload("A"));
    // The asset has already left the database, so the second call returns false and OnDisable does
    // not run again.
    EXPECT_FALSE(database.Unload(a));
    EXPECT_EQ(HookCalls(), (std::vector<std::string>{"disable:A"}));
    // The local pointer keeps the memory, so the object can still be asked, but it counts as
    // destroyed from the unload on.
    EXPECT_FALSE(IsAlive(a));
    EXPECT_FALSE(a->IsAssetEnabled());
    EXPECT_EQ(database.Find("A"), nullptr);

    HookCalls().clear();
    auto made = MakeObject<ItemDefinition>();
    made->SetName("Made");
    EXPECT_TRUE(database.Add(made, "code/Made.json", "g-made"));
    // An asset the database already holds is refused.
    EXPECT_FALSE(database.Add(made));
    EXPECT_EQ(database.Find("g-made"), made);
    database.Clear();
    // Add enables the asset at once and skips OnAfterDeserialize, so there is no "after:Made".
    // Clear then disables what is left in the order it came in; A was unloaded earlier and is
    // missing.
    EXPECT_EQ(HookCalls(), (std::vector<std::string>{"enable:Made", "disable:B", "disable:Made"}));
    EXPECT_EQ(database.Count(), 0);
}

TEST_F(AssetDatabaseTest, AssetsReferringToEachOtherAreFreedOnUnload)
{
    folder.Write("A.json", R"({"$type": "Tests.ChestDefinition", "_Next": {"$ref": "B"}})");
    folder.Write("B.json", R"({"$type": "Tests.ChestDefinition", "_Next": {"$ref": "A"}})");
    database.LoadAll();
    // Held weakly so that the test does not keep A alive itself. A and B hold each other through
    // m_Next, and their counts could not reach zero unless unloading reset those fields.
    Weak<ScriptableObject> a = database.Find("A");
    ASSERT_EQ(database.Get<ChestDefinition>("A")->m_Next, database.Find("B"));
    database.Clear();
    EXPECT_TRUE(a.expired());
}

TEST_F(AssetDatabaseTest, UnloadResetsListElementsOnlyWhileTheirListStillHoldsThem)
{
    // Every kind of list element holds the same reference, so the two shelves differ only in what
    // happens to their lists before the unload.
    const char* shelf = R"({"$type": "Tests.ShelfDefinition", "_Slots": [{"_Item": {"$ref": "Sword"}}],
                            "_Boxes": [{"_Item": {"$ref": "Sword"}}], "_Parcels": [{"_Item": {"$ref": "Sword"}}]})";
    folder.Write("Sword.json", R"({"$type": "Tests.ItemDefinition"})");
    folder.Write("Kept.json", shelf);
    folder.Write("Moved.json", shelf);
    database.LoadAll();
    auto sword = database.Get<ItemDefinition>("Sword");
    auto kept = database.Get<ShelfDefinition>("Kept");
    auto moved = database.Get<ShelfDefinition>("Moved");
    ASSERT_TRUE(sword && kept && moved);
    ASSERT_EQ(moved->m_Slots.at(0).m_Item, sword);
    ASSERT_EQ(moved->m_Boxes.at(0)->m_Item, sword);
    ASSERT_EQ(moved->m_Parcels.at(0)->m_Item, sword);
    // Kept here so that the box and the parcel can be inspected after the database is cleared.
    Ptr<ShelfBox> keptBox = kept->m_Boxes.at(0);
    Ptr<ShelfParcel> keptParcel = kept->m_Parcels.at(0);

    // Asking for more than the present capacity forces a reallocation, so the slot's address no
    // longer matches the one its guard remembers.
    moved->m_Slots.reserve(moved->m_Slots.capacity() + 1); // the slots now live elsewhere
    // The weak pointer proves that the list held the last reference: once it has expired, the box
    // is really gone, and its guard must say so.
    Weak<ShelfBox> droppedBox = moved->m_Boxes[0];
    moved->m_Boxes.clear();
    ASSERT_TRUE(droppedBox.expired());
    Weak<ShelfParcel> droppedParcel = moved->m_Parcels[0];
    moved->m_Parcels.clear();
    ASSERT_TRUE(droppedParcel.expired());

    database.Clear(); // a write into the old storage or a dropped element is a use after free
    // The moved slot keeps its sword because its guard no longer held. The kept shelf's slot, box
    // and parcel are still where they were read, so all three are reset.
    EXPECT_EQ(moved->m_Slots[0].m_Item, sword);
    EXPECT_EQ(kept->m_Slots[0].m_Item, nullptr);
    EXPECT_EQ(keptBox->m_Item, nullptr);
    EXPECT_EQ(keptParcel->m_Item, nullptr);
}
