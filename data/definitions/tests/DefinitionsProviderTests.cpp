/*
 * Checks a definitions provider by its answers, its list and the log, over two routes that share
 * one set of test types. Asset files written to the content folder are loaded by the database and
 * read through ReadFields; JSON objects are imported and exported by the serializer, which follows
 * DescribeJson. The fixture makes a new serializer and an empty in-memory provider for each test.
 * An import takes two steps in a fixed order: CreateMissingDefinitions adds empty definitions,
 * then PopulateDefinitions fills the listed ones.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/definitions/ADefinitionsProvider.h"
#include "data/definitions/AUniqueDefinition.h"
#include "data/definitions/DefinitionImport.h"
#include "data/definitions/DefinitionProviderTypes.h"
#include "data/serialization/JsonContractAttribute.h"
#include "data/serialization/JsonSerializer.h"
#include "data/serialization/JsonTypeNameAttribute.h"
#include "data/serialization/JsonTypeNameSerializationBinder.h"
#include "data/testing/ContentFixture.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/reflection/TypeBuilder.h"

namespace DefinitionsProviderTests
{

using Engine::Ptr;
using Vesk::Serialization::JsonDescription;

// Names its fields twice, in ReadFields for asset files and in DescribeJson for the serializer; a
// field added to one only is not carried by the other route.
class Weapon : public Vesk::Data::AUniqueDefinition
{
public:
    int m_Damage = 0;
    std::vector<std::string> m_Tags;

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        AUniqueDefinition::ReadFields(fields, context);
        context.Read(fields, "_Damage", m_Damage);
        context.Read(fields, "_Tags", m_Tags);
    }
    static void DescribeJson(JsonDescription<Weapon>& json)
    {
        json.Base<Vesk::Data::AUniqueDefinition>();
        json.Member("_Damage", &Weapon::m_Damage);
        // The list read takes the place of the old one: tags {"old"} populated from [] end up
        // empty, which the export test checks.
        json.Member("_Tags", &Weapon::m_Tags).Replace();
    }
};

// A subtype with a short JSON type name, for entries that need a "$type". Its range travels
// through the serializer only, as ReadFields is inherited from Weapon.
class Bow final : public Weapon
{
public:
    int m_Range = 0;
    static void DescribeJson(JsonDescription<Bow>& json)
    {
        json.Base<Weapon>();
        json.Member("_Range", &Bow::m_Range);
    }
};

// Registered and creatable but no Weapon, so a weapons provider has to refuse it both as an object
// and as an entry's type.
class Shield final : public Vesk::Data::AUniqueDefinition
{
};

class WeaponsProvider final : public Vesk::Data::ADefinitionsProvider<Weapon, WeaponsProvider>
{
};

// Sets the name along with the ID; the import cases expect log texts that speak of asset 'sword'.
Ptr<Weapon> MakeWeapon(const std::string& id, int damage)
{
    auto weapon = Engine::MakeObject<Weapon>();
    weapon->SetName(id);
    weapon->SetUniqueID(id);
    weapon->m_Damage = damage;
    return weapon;
}

Ptr<Bow> MakeBow(const std::string& id, int damage, int range)
{
    auto bow = Engine::MakeObject<Bow>();
    bow->SetUniqueID(id);
    bow->m_Damage = damage;
    bow->m_Range = range;
    return bow;
}

// Keeps list order and duplicates, and shows a null entry as "<empty>" instead of dropping it, so
// a comparison covers positions too.
std::vector<std::string> IDsOf(const WeaponsProvider& provider)
{
    std::vector<std::string> ids;
    for (const Ptr<Weapon>& weapon : provider.Definitions())
        ids.push_back(weapon ? weapon->UniqueID() : "<empty>");
    return ids;
}

class ProviderTest : public Vesk::Data::Testing::ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        auto& types = Engine::TypeRegistry::Global();
        types.Register<Weapon>("Tests.Weapon")
            .Base<Vesk::Data::AUniqueDefinition>()
            .Factory()
            .Attribute(Vesk::Serialization::JsonContractAttribute::Of<Weapon>());
        types.Register<Bow>("Tests.Bow")
            .Base<Weapon>()
            .Factory()
            .Attribute(Vesk::Serialization::JsonTypeNameAttribute("Bow"))
            .Attribute(Vesk::Serialization::JsonContractAttribute::Of<Bow>());
        types.Register<Shield>("Tests.Shield").Base<Vesk::Data::AUniqueDefinition>().Factory();
        // Comes after Weapon's registration because the names of the generic bases are composed
        // from registered names: here "Vesk.Data.ADefinitionsProvider`1[Tests.Weapon]" and
        // "Vesk.Data.ADefinitionsProvider`2[Tests.Weapon,Tests.WeaponsProvider]".
        Vesk::Data::RegisterDefinitionsProvider<WeaponsProvider>(types, "Tests.WeaponsProvider").Factory();

        Vesk::Serialization::JsonSerializerSettings settings;
        // With Auto, "$type" is written only where an object's class differs from the declared
        // one: a plain Weapon has none, a Bow in a list of weapons has "Bow".
        settings.TypeNameHandling = Vesk::Serialization::TypeNameHandling::Auto;
        settings.SerializationBinder = std::make_shared<Vesk::Serialization::JsonTypeNameSerializationBinder>(types);
        serializer = std::make_unique<Vesk::Serialization::JsonSerializer>(settings);
        provider = Engine::MakeObject<WeaponsProvider>();
    }

    std::unique_ptr<Vesk::Serialization::JsonSerializer> serializer;
    Ptr<WeaponsProvider> provider;
};

TEST_F(ProviderTest, AnAuthoredProviderFindsTheFirstLiveDefinitionOfAnIDInListOrder)
{
    Write("Sword.json", R"({"$type": "Tests.Weapon", "_UniqueID": "sword", "_Damage": 5})");
    Write("Axe.json", R"({"$type": "Tests.Weapon", "_UniqueID": "axe", "_Damage": 7})");
    // A second asset with a taken ID still loads (the database reports it); the provider lists both.
    Write("SwordCopy.json", R"({"$type": "Tests.Weapon", "_UniqueID": "sword", "_Damage": 9})");
    // Positions matter below: sword is 0, the empty entry 1, axe 2 and the second sword 3.
    Write("Weapons.json", R"({"$type": "Tests.WeaponsProvider", "_RequireAllDefinitions": false,
                             "_Definitions": [{"$ref": "Sword"}, null, {"$ref": "Axe"}, {"$ref": "SwordCopy"}]})");
    database->LoadAll();
    auto weapons = database->Get<WeaponsProvider>("Weapons");
    ASSERT_NE(weapons, nullptr);
    auto sword = database->Get<Weapon>("Sword");
    auto copy = database->Get<Weapon>("SwordCopy");
    EXPECT_FALSE(weapons->RequireAllDefinitions());
    // The empty entry counts towards the size.
    EXPECT_EQ(weapons->Definitions().size(), 4u);

    EXPECT_EQ(weapons->GetDefinition("sword"), sword);
    EXPECT_TRUE(weapons->ContainsDefinition("sword"));
    EXPECT_EQ(weapons->GetDefinition("Sword"), nullptr) << "IDs are exact, case-sensitive text";
    EXPECT_EQ(weapons->GetDefinition("bow"), nullptr);
    // Starts non-null, so the failed lookup is seen to clear it.
    Ptr<Weapon> found = sword;
    EXPECT_FALSE(weapons->TryGetDefinition("bow", found));
    EXPECT_EQ(found, nullptr);
    // The predicate reads the weapon unchecked, so the empty entry before the axe must be skipped
    // before it is called. Damages 7 and 9 both match; the axe answers because it is listed first.
    EXPECT_TRUE(weapons->TryGetDefinition([](const Ptr<Weapon>& weapon) { return weapon->m_Damage > 6; }, found));
    EXPECT_EQ(found, database->Get<Weapon>("Axe"));

    // A deleted definition is skipped: the later one with its ID answers, as a scan of the list would.
    sword->MarkDestroyed();
    EXPECT_EQ(weapons->GetDefinition("sword"), copy);
    // Leaves no live holder of the ID, so the lookups after it must give nothing even though the
    // destroyed sword was never removed by the test.
    EXPECT_TRUE(weapons->RemoveDefinition(copy));
    EXPECT_EQ(weapons->GetDefinition("sword"), nullptr);
    EXPECT_FALSE(weapons->ContainsDefinition("sword"));
}

TEST_F(ProviderTest, DefinitionsAreAddedAndRemovedAsObjectsNotByID)
{
    auto sword = MakeWeapon("sword", 5);
    auto twin = MakeWeapon("sword", 6);
    auto bow = MakeBow("bow", 2, 30);
    EXPECT_TRUE(provider->Definitions().empty());
    // Looks up before anything is added, so that an answer remembered from the empty list would
    // show up in the lookups after the additions.
    EXPECT_EQ(provider->GetDefinition("sword"), nullptr);

    EXPECT_TRUE(provider->AddDefinition(sword));
    EXPECT_FALSE(provider->AddDefinition(sword));
    EXPECT_TRUE(provider->AddDefinition(twin)) << "the same ID on another object";
    EXPECT_TRUE(provider->AddDefinition(bow));
    // Held as a plain ScriptableObject pointer to reach the untyped overloads, which answer false
    // for an object of another type.
    const Ptr<Engine::ScriptableObject> shield = Engine::MakeObject<Shield>();
    EXPECT_FALSE(provider->AddDefinition(shield));
    EXPECT_FALSE(provider->RemoveDefinition(shield));
    EXPECT_FALSE(provider->ContainsDefinition(shield));
    EXPECT_TRUE(provider->ContainsDefinition(Ptr<Engine::ScriptableObject>(bow)));
    EXPECT_EQ(IDsOf(*provider), (std::vector<std::string>{"sword", "sword", "bow"}));
    EXPECT_EQ(provider->GetDefinition("sword"), sword);
    EXPECT_EQ(provider->GetDefinitions<Bow>(), std::vector<Ptr<Bow>>{bow});
    // Damages are 5, 6 and 2, so the two swords match and the bow does not.
    EXPECT_EQ(provider->GetDefinitions([](const Ptr<Weapon>& weapon) { return weapon->m_Damage >= 5; }).size(), 2u);

    // The untyped view walks the list as it stands when walked.
    auto all = provider->GetAllDefinitions();
    EXPECT_TRUE(provider->RemoveDefinition(sword));
    // The view was taken with three entries and counts two after the removal.
    EXPECT_EQ(all.Count(), 2);
    // The twin was hidden behind the first sword and becomes the first holder of the ID.
    EXPECT_EQ(provider->GetDefinition("sword"), twin);
    EXPECT_EQ(provider->GetDefinitionType(), std::type_index(typeid(Weapon)));
}

TEST_F(ProviderTest, ExportCreateMissingAndPopulateCarryOneProvidersDefinitionsIntoAnother)
{
    EXPECT_EQ(Engine::ToJsonText(provider->ExportDefinitions(*serializer)), "{}");
    auto source = Engine::MakeObject<WeaponsProvider>();
    auto bow = MakeBow("bow", 2, 30);
    bow->m_Tags = {"ranged"};
    // Holds an empty entry and two swords, of damage 5 and 8, to show what an export makes of
    // each.
    source->SetDefinitions({MakeWeapon("sword", 5), nullptr, bow, MakeWeapon("sword", 8)});
    const Engine::Json exported = source->ExportDefinitions(*serializer);
    // Of two definitions with one ID the later one's fields are kept.
    EXPECT_EQ(Engine::ToJsonText(exported),
              R"({"sword":{"_UniqueID":"sword","_Damage":8,"_Tags":[]},)"
              R"("bow":{"$type":"Bow","_UniqueID":"bow","_Damage":2,"_Tags":["ranged"],"_Range":30}})");

    auto sword = MakeWeapon("sword", 1);
    sword->m_Tags = {"old"};
    provider->SetDefinitions({sword});
    provider->CreateMissingDefinitions(exported, *serializer);
    // Only the bow is added, as an entry for "sword" finds its definition listed already.
    ASSERT_EQ(IDsOf(*provider), (std::vector<std::string>{"sword", "bow"}));
    auto created = std::dynamic_pointer_cast<Bow>(provider->GetDefinition("bow"));
    ASSERT_NE(created, nullptr) << "made of the type its entry names";
    EXPECT_EQ(created->m_Range, 0) << "made empty; populating fills it";

    provider->PopulateDefinitions(exported, *serializer);
    EXPECT_EQ(provider->GetDefinition("sword"), sword) << "populated in place";
    EXPECT_EQ(sword->m_Damage, 8);
    EXPECT_EQ(sword->m_Tags, std::vector<std::string>{});
    EXPECT_EQ(created->m_Range, 30);
    // Exporting the result gives the same JSON again, so no described field was lost on the way.
    EXPECT_EQ(provider->ExportDefinitions(*serializer), exported);
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());
}

// Remote data writes into authored definitions only within the import's bounds: each case is created and populated
// into a provider holding the sword of damage 5.
TEST_F(ProviderTest, ImportsFromRemoteDataStayWithinRegisteredTypesDescribedFieldsAndBounds)
{
    // One byte over the limit, 257 in all.
    const std::string longID(Vesk::Data::DefinitionImport::MAX_ID_LENGTH + 1, 'x');
    std::string manyEntries = "{";
    // The bound is inclusive, which gives 10001 entries, one too many. The first would set the
    // sword's damage to 1, so a damage still at 5 shows that the object was refused whole, not cut
    // off at the limit.
    for (size_t index = 0; index <= Vesk::Data::DefinitionImport::MAX_ENTRIES; ++index)
        manyEntries += (index == 0 ? "\"sword\": {\"_Damage\": 1}" : ",\"w" + std::to_string(index) + "\": {}");
    manyEntries += "}";
    std::string bigTags = "[";
    // The 65536 strings reach the limit by themselves; the array around them already takes the
    // entry over it.
    for (size_t index = 0; index < Vesk::Data::DefinitionImport::MAX_ENTRY_VALUES; ++index)
        bigTags += index == 0 ? "\"t\"" : ",\"t\"";
    bigTags += "]";

    // One import and what it must leave behind. A SwordDamage of 5 means the listed sword was not
    // written to; an empty LogFragment means that no error may be logged.
    struct Case
    {
        const char* Name;
        std::string Json;
        std::vector<std::string> IDs;
        int SwordDamage;
        std::string LogFragment;
    };
    // Most cases pair a refused part with a valid one, such as an overlong ID beside a sword of
    // damage 6, to show that the refusal stops at its own entry or field.
    const Case cases[] = {
        {"entries that are no objects are ignored", R"({"sword": 3, "axe": [1], "bow": "x"})", {"sword"}, 5, ""},
        {"a new entry and a populated one",
         R"({"sword": {"_Damage": 6}, "axe": {"_Damage": 2}})",
         {"sword", "axe"},
         6,
         ""},
        {"fields that are not described are not written",
         R"({"sword": {"_Damage": 6, "m_Damage": 9, "Name": "y"}})",
         {"sword"},
         6,
         ""},
        {"an entry never changes a definition's ID",
         R"({"sword": {"_UniqueID": "axe", "_Damage": 6}})",
         {"sword"},
         6,
         "Definition 'sword' names another _UniqueID (\"axe\"); its ID stays 'sword'."},
        {"an ID that is too long",
         R"({")" + longID + R"(": {}, "sword": {"_Damage": 6}})",
         {"sword"},
         6,
         "Left out a definition whose ID is 257 bytes long: IDs have 1 to 256 bytes."},
        {"an empty ID", R"({"": {}})", {"sword"}, 5, "Left out a definition whose ID is 0 bytes long"},
        {"an object of too many definitions",
         manyEntries,
         {"sword"},
         5,
         "Refused an object of 10001 definitions: at most 10000 are imported at once."},
        {"an entry of too many values",
         R"({"sword": {"_Damage": 6, "_Tags": )" + bigTags + "}}",
         {"sword"},
         5,
         "Left out definition 'sword': it holds more than 65536 JSON values."},
        {"a type that is not registered",
         R"({"axe": {"$type": "Tests.Gone"}})",
         {"sword"},
         5,
         "Type 'Tests.Gone' is not registered."},
        {"a registered type that is no weapon", R"({"axe": {"$type": "Tests.Shield"}})", {"sword"}, 5, ""},
        {"another type for a listed definition",
         R"({"sword": {"$type": "Bow", "_Damage": 6}})",
         {"sword"},
         5,
         "[JsonAssetUtils] Asset 'sword' is a 'Weapon', not the 'Tests.Bow' the JSON names; it is left unchanged."},
        {"a bad value leaves the definition unchanged and the others are read",
         R"({"sword": {"_Tags": ["a"], "_Damage": "high"}, "axe": {"_Damage": 4}})",
         {"sword", "axe"},
         5,
         "'sword' was not read into asset 'sword'"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        log().Clear();
        auto sword = MakeWeapon("sword", 5);
        // Replaces the whole list, so an axe created by an earlier case does not reach the next
        // one.
        provider->SetDefinitions({sword});
        const Engine::Json items = Engine::ParseJson(c.Json);
        // Creating comes first: populating fills listed definitions, so a new axe gets its damage
        // only once it is in the list.
        provider->CreateMissingDefinitions(items, *serializer);
        provider->PopulateDefinitions(items, *serializer);
        EXPECT_EQ(IDsOf(*provider), c.IDs);
        EXPECT_EQ(sword->m_Damage, c.SwordDamage);
        // Holds in each case, also where the entry names "axe" as its _UniqueID.
        EXPECT_EQ(sword->UniqueID(), "sword");
        if (c.LogFragment.empty())
        {
            EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());
        }
        else
        {
            EXPECT_TRUE(log().ContainsFragment(c.LogFragment)) << c.LogFragment;
        }
        // Catches a half-done import: in the last case the tags are valid and stand before the bad
        // damage, yet they must not stay on the sword.
        if (c.SwordDamage == 5)
        {
            EXPECT_TRUE(sword->m_Tags.empty());
        }
    }
}

TEST_F(ProviderTest, InstanceIsTheProviderGlobalDataListsAndIsAskedForAgainWhileThereIsNone)
{
    // The fixture's own provider does not count, as no global data lists it. This early null must
    // not be remembered either, since the same call has to find the provider after loading.
    EXPECT_EQ(WeaponsProvider::Instance(), nullptr);
    EXPECT_FALSE(WeaponsProvider::HasInstance());
    // The guid ties the two files together: global data refers to the provider by it, and the test
    // finds the asset by it.
    Write("Weapons.json", R"({"$type": "Tests.WeaponsProvider", "guid": "g-weapons"})");
    const std::string classRef = ClassRef(typeid(WeaponsProvider));
    Write("GlobalData.json", R"({"$type": "Vesk.Data.GlobalData", "_RegisteredScriptableObjects": [
        {"_Type": {"_ClassRef": ")" +
                                 classRef + R"("}, "_AssetReference": "g-weapons"}]})");
    database->LoadAll();
    EXPECT_EQ(WeaponsProvider::Instance(), database->Find("g-weapons"));
    EXPECT_TRUE(WeaponsProvider::HasInstance());
}

} // namespace DefinitionsProviderTests
