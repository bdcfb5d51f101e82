/*
 * Checks how a `UType` turns a registered C++ type into a class reference text and back again. The
 * fixture fills a registry of its own; tests build a value from a `typeid` for the one direction
 * and go through `Resolved` for the other. A name that matches no registration leaves the value
 * without a type and logs a warning, while an empty reference does so silently. The test framework
 * builds a new fixture for each test, so registrations do not carry over.
 */
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>
#include <typeindex>

#include "data/values/UType.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/testing/LogCapture.h"

namespace Vesk::DataStructures::UTypeTests
{
namespace
{
class ShopConfig
{
};
class Unregistered
{
};

// A registry of its own that knows ShopConfig under a current and a former name.
class UTypeTest : public Engine::LogCaptureTest
{
protected:
    UTypeTest()
    {
        // The second string becomes the part after the comma in a class reference.
        types.AddModule(Engine::ModuleInfo{"game", "Cogfront.Game", false, {}});
        types.Register<ShopConfig>("Cogfront.Shop.ShopConfig").FormerName("Cogfront.OldShop.Config").Factory();
    }

    UType Resolved(const std::string& classRef)
    {
        UType value;
        // The value starts from an empty reference, which holds no type and logs nothing, so
        // whatever a test sees afterwards comes from `ReadFields`.
        from_json(Engine::Json{{"_ClassRef", ""}}, value);
        Engine::AssetDatabase database("unused");
        // Passing `types` here is what makes the asset read look names up in the fixture's
        // registry.
        Engine::AssetLoadContext context(database, types, "global/Registry.json", nullptr);
        value.ReadFields(Engine::Json{{"_ClassRef", classRef}}, context);
        return value;
    }

    Engine::TypeRegistry types;
};

// The warning a class reference naming no registered type logs.
std::string Missing(const std::string& classRef)
{
    // Must stay identical to the logged text, since the tests count warnings by the whole message.
    return fmt::format("[UType] '{}' was referenced but class type was not found.", classRef);
}

TEST_F(UTypeTest, ClassReferenceIsTheFullNameAndTheModule)
{
    const UType value(typeid(ShopConfig), types);
    EXPECT_EQ(value.ClassRef(), "Cogfront.Shop.ShopConfig, Cogfront.Game");
    EXPECT_EQ(value.ToString(), "Cogfront.Shop.ShopConfig");
    EXPECT_EQ(UType::GetClassRef(std::nullopt, types), "");

    // A type the registry does not know gives an empty reference, the same outcome as no type at
    // all.
    const UType unknown(typeid(Unregistered), types);
    EXPECT_EQ(unknown.ClassRef(), "");
    EXPECT_EQ(unknown.ToString(), "(None)");
    EXPECT_EQ(UType().ToString(), "(None)");
    EXPECT_EQ(Engine::ToJsonText(Engine::Json(value)), R"({"_ClassRef":"Cogfront.Shop.ShopConfig, Cogfront.Game"})");
}

TEST_F(UTypeTest, OnlyRegisteredFullOrFormerNamesResolve)
{
    struct Case
    {
        std::string classRef;
        bool resolves;
    };
    // The last case has a blank name but is not an empty text, so it still warns, with the whole
    // reference quoted.
    const Case cases[] = {
        {"Cogfront.Shop.ShopConfig, Cogfront.Game", true},
        {"Cogfront.Shop.ShopConfig", true},
        {"Cogfront.OldShop.Config, Cogfront.Game", true},
        {"Cogfront.Shop.ShopConfig, Moved.Module", true}, // types move between modules; the name decides
        {"ShopConfig, Cogfront.Game", false},             // a simple name could drift to another type
        {"System.Diagnostics.Process, System", false},
        {" , Cogfront.Game", false},
    };
    for (const auto& c : cases)
    {
        // Clearing per case keeps the count of one below tied to this reference.
        log().Clear();
        const UType value = Resolved(c.classRef);
        EXPECT_EQ(value.Type().has_value(), c.resolves) << c.classRef;
        if (c.resolves)
            EXPECT_EQ(*value.Type(), std::type_index(typeid(ShopConfig))) << c.classRef;
        else
            EXPECT_EQ(log().Count(Engine::LogLevel::Warning, Missing(c.classRef)), 1) << c.classRef;
    }
}

TEST_F(UTypeTest, AnEmptyReferenceIsNoTypeWithoutAWarning)
{
    const UType value = Resolved("");
    EXPECT_FALSE(value.Type().has_value());
    EXPECT_TRUE(log().Messages().empty());
}

TEST_F(UTypeTest, JsonReadsThroughTheGlobalRegistryAndRefusesOtherKinds)
{
    // Starts with a type set, so the failed lookup below is seen to remove it rather than leave it
    // standing.
    UType value(typeid(ShopConfig), types);
    from_json(Engine::ParseJson(R"({"_ClassRef":"Nowhere.Gone, Old"})"), value);
    EXPECT_FALSE(value.Type().has_value());
    EXPECT_EQ(value.ToString(), "(None)");
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning, Missing("Nowhere.Gone, Old")), 1);

    // A null reference reads like an empty one, whereas a number under the same key throws.
    from_json(Engine::ParseJson(R"({"_ClassRef":null})"), value);
    EXPECT_EQ(value.ClassRef(), "");
    for (const char* text : {"[]", R"("Cogfront.Shop.ShopConfig")", R"({"_ClassRef":5})"})
        EXPECT_THROW(from_json(Engine::ParseJson(text), value), Engine::JsonException) << text;
}

TEST_F(UTypeTest, EqualityAndHashFollowTheType)
{
    EXPECT_TRUE(UType().Equals(UType()));
    EXPECT_EQ(UType().GetHashCode(), 0);
    // The former name resolves to the same type, so the two are equal although the reference texts
    // differ.
    EXPECT_TRUE(UType(typeid(ShopConfig), types).Equals(Resolved("Cogfront.OldShop.Config")));
    EXPECT_EQ(UType(typeid(ShopConfig), types).GetHashCode(), Resolved("Cogfront.Shop.ShopConfig").GetHashCode());
    EXPECT_FALSE(UType(typeid(ShopConfig), types).Equals(UType()));
}

} // namespace
} // namespace Vesk::DataStructures::UTypeTests
