/*
 * Checks two wrapper fields that store an engine object and hand it out as an interface: one whose
 * stored type is the root object type, and one that stores only ScriptableObject. The tests fill
 * the fields from a pointer, through SetValue, from JSON with a load context, and by loading asset
 * files from a folder. They look at the stored pointer (field) and the interface view (Value())
 * separately, because an object can be stored while its interface view is null.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeRegistry.h"
#include "utils/fields/SerializableInterfaceField.h"

namespace
{

using Vesk::Utils::ScriptableObjectInterfaceField;
using Vesk::Utils::SerializableInterfaceField;

class ISkin
{
public:
    virtual ~ISkin() = default;
    virtual int Colour() const = 0;
};

// Is both an asset and an ISkin, so either kind of field can hold it and show it as the interface.
// Its colour 3 differs from the 4 of LooseSkin, so a test can tell which object answered.
class SkinAsset : public Engine::ScriptableObject, public ISkin
{
public:
    int Colour() const override { return 3; }
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        context.Read(fields, "_Shade", shade);
    }
    int32_t shade = 0;
};

// An asset file holding a field of the root object type.
class SkinHolder : public Engine::ScriptableObject
{
public:
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        // The callback gets the nested "_Skin" object and passes it on with the same context, so
        // the wrapper looks for its own "field" key one level below the holder's keys.
        context.ReadObject(fields, "_Skin",
                           [this, &context](const Engine::Json& object) { skin.ReadFields(object, context); });
    }
    SerializableInterfaceField<ISkin> skin;
};

// An asset that lacks ISkin: it can be stored in an asset field, but its interface view is null.
class PlainAsset : public Engine::ScriptableObject
{
};

// Implements the interface without being an asset.
class LooseSkin : public Engine::Object, public ISkin
{
public:
    int Colour() const override { return 4; }
};

TEST(SerializableInterfaceField, ReadsTheStoredObjectAsTheInterface)
{
    auto skin = Engine::MakeObject<SkinAsset>();
    ScriptableObjectInterfaceField<ISkin> field(std::static_pointer_cast<Engine::ScriptableObject>(skin));
    ASSERT_NE(field.Value(), nullptr);
    EXPECT_EQ(field.Value()->Colour(), 3);
    Engine::Ptr<ISkin> converted = field;
    // ISkin is the second base of SkinAsset, so its address can differ from that of the asset; the
    // cast makes both sides ISkin pointers before they are compared.
    EXPECT_EQ(converted.get(), static_cast<ISkin*>(skin.get()));
}

TEST(SerializableInterfaceField, AnObjectWithoutTheInterfaceReadsAsNothing)
{
    ScriptableObjectInterfaceField<ISkin> field(
        std::static_pointer_cast<Engine::ScriptableObject>(Engine::MakeObject<PlainAsset>()));
    // The object itself stays stored; only the view through ISkin is missing.
    EXPECT_NE(field.field, nullptr);
    EXPECT_EQ(field.Value(), nullptr);
}

TEST(SerializableInterfaceField, WritingAnInterfaceThatIsNotATBaseStoresNothing)
{
    ScriptableObjectInterfaceField<ISkin> field;
    // LooseSkin implements ISkin but is no ScriptableObject, so the asset field has nothing it can
    // store and stays null.
    field.SetValue(Engine::MakeObject<LooseSkin>());
    EXPECT_EQ(field.field, nullptr);

    // The root object type takes any engine object.
    SerializableInterfaceField<ISkin> anyObject(Engine::Ptr<ISkin>(Engine::MakeObject<LooseSkin>()));
    ASSERT_NE(anyObject.Value(), nullptr);
    EXPECT_EQ(anyObject.Value()->Colour(), 4);
}

TEST(SerializableInterfaceField, ReadFieldsResolvesAnAssetReference)
{
    Engine::TypeRegistry registry;
    // The folder only serves as a root here: both assets are added in memory under a path and a
    // guid, and no file is loaded.
    Engine::AssetDatabase database(std::filesystem::temp_directory_path(), &registry);
    auto skin = Engine::MakeObject<SkinAsset>();
    auto plain = Engine::MakeObject<PlainAsset>();
    ASSERT_TRUE(database.Add(skin, "skins/Gold.json", "gold-guid"));
    ASSERT_TRUE(database.Add(plain, "Plain.json", "plain-guid"));
    Engine::AssetLoadContext context(database, registry, "Currency.json", nullptr);

    SerializableInterfaceField<ISkin> field;
    field.ReadFields(Engine::Json{{"field", {{"$ref", "gold-guid"}}}}, context);
    ASSERT_NE(field.Value(), nullptr);
    EXPECT_EQ(field.Value()->Colour(), 3);
    field.ReadFields(Engine::Json::object(), context); // absent: unchanged
    EXPECT_NE(field.Value(), nullptr);
    // An explicit null clears the field, unlike the absent key above, which leaves the gold skin
    // in place.
    field.ReadFields(Engine::Json{{"field", nullptr}}, context);
    EXPECT_EQ(field.field, nullptr);

    ScriptableObjectInterfaceField<ISkin> assetField;
    // The reference resolves to an asset without ISkin. It is stored, reads as null through
    // Value(), and reports no error to the context.
    assetField.ReadFields(Engine::Json{{"field", {{"$ref", "plain-guid"}}}}, context);
    EXPECT_NE(assetField.field, nullptr);
    EXPECT_EQ(assetField.Value(), nullptr);
    EXPECT_FALSE(context.HasErrors());
}

// The holder's reference names a guid whose file has not been read yet. If the skin then loads,
// the holder must end up with it; if the skin fails, because "dark" cannot be read into the
// int32_t shade, the holder's view must be null.
TEST(SerializableInterfaceField, AFieldOfTheRootTypeTakesAnAssetReadAfterItsHolderOrLetsGoOfOneThatFailed)
{
    struct Case
    {
        const char* Skin;
        bool Kept;
    };
    const Case cases[] = {
        {R"({"$type": "Tests.Skin", "guid": "skin-guid", "_Shade": 2})", true},
        {R"({"$type": "Tests.Skin", "guid": "skin-guid", "_Shade": "dark"})", false}, // fails to load
    };
    Engine::TypeRegistry registry;
    registry.AddModule({"tests", "Tests", false, {}});
    Engine::RegisterAssetTypes(registry);
    // The registered names must equal the "$type" texts in the files written below.
    registry.Register<SkinAsset>("Tests.Skin").Base<Engine::ScriptableObject>().Factory();
    registry.Register<SkinHolder>("Tests.SkinHolder").Base<Engine::ScriptableObject>().Factory();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "serializable-interface-field";
    for (const Case& c : cases)
    {
        // Each case starts with an empty folder, so files of the case before, or of an earlier
        // run, are not loaded.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The holder's file is read before the skin's.
        std::ofstream(folder / "A_Holder.json") << R"({"$type": "Tests.SkinHolder", "_Skin": {"field": {"$ref": )"
                                                   R"("skin-guid"}}})";
        // The temporary stream closes at the end of the statement, so the file is complete before
        // LoadAll reads it.
        std::ofstream(folder / "B_Skin.json") << c.Skin;
        Engine::AssetDatabase database(folder, &registry);
        database.LoadAll();
        const auto holder = std::dynamic_pointer_cast<SkinHolder>(database.FindByPath("A_Holder"));
        ASSERT_NE(holder, nullptr) << c.Skin;
        EXPECT_EQ(holder->skin.Value() != nullptr, c.Kept) << c.Skin;
        if (c.Kept)
        {
            // The holder must point at the very instance the database knows, not at an equal copy.
            EXPECT_EQ(holder->skin.field.get(), database.Find("skin-guid").get());
        }
    }
    std::filesystem::remove_all(folder);
}

} // namespace
