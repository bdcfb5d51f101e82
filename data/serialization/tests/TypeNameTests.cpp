#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "data/serialization/JsonUtils.h"
#include "data/serialization/tests/SerializerTestTypes.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/LogCapture.h"

using namespace Vesk::Serialization;

namespace TypeNameTests
{

class Current final : public Engine::Object
{
};
class Renamed final : public Engine::Object
{
};
class Twin final : public Engine::Object
{
};
class Rival final : public Engine::Object
{
};
class Plain final : public Engine::Object
{
};
class Hidden final : public Engine::Object
{
};

class TypeNameBinderTest : public ::testing::Test
{
protected:
    TypeNameBinderTest()
    {
        types.AddModule(Engine::ModuleInfo{
            "game", "Game.Tests, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null", false, {"Vesk.Data"}});
        types.Register<Current>("Game.Current")
            .Attribute(JsonTypeNameAttribute("Current"))
            .Attribute(FormerJsonTypeNameAttribute("Old"))
            .Attribute(FormerJsonTypeNameAttribute("Twin"));
        types.Register<Renamed>("Game.Renamed").Attribute(JsonTypeNameAttribute("Shared"));
        types.Register<Twin>("Game.Twin").Attribute(JsonTypeNameAttribute("Shared"));
        types.Register<Rival>("Game.Rival").Attribute(JsonTypeNameAttribute("Twin"));
        types.Register<Plain>("Game.Plain");
        // Modules that cannot see the attributes, or are not user modules, declare nothing.
        types.AddModule(Engine::ModuleInfo{"other", "Other", false, {}});
        types.Register<Hidden>("Other.Hidden").Attribute(JsonTypeNameAttribute("Hidden"));
    }

    std::string NameOf(const JsonTypeNameSerializationBinder& binder, std::type_index type) const
    {
        return Vesk::Utils::JsonUtils::GetJsonTypeName(type, TypeNameAssemblyFormatHandling::Simple, &binder);
    }

    Engine::TypeRegistry types;
};

TEST_F(TypeNameBinderTest, NamedTypesAreWrittenUnderTheirNameAndReadUnderCurrentAndFormerNames)
{
    const JsonTypeNameSerializationBinder binder(types);
    EXPECT_EQ(NameOf(binder, typeid(Current)), "Current");
    EXPECT_EQ(binder.BindToType("Current")->Type, typeid(Current));
    EXPECT_EQ(binder.BindToType("Old")->Type, typeid(Current));
    // The same name on two types: the later one reads it, both write it.
    EXPECT_EQ(binder.BindToType("Shared")->Type, typeid(Twin));
    EXPECT_EQ(NameOf(binder, typeid(Renamed)), "Shared");
    // A former name that is another type's current name: the current one reads it.
    EXPECT_EQ(binder.BindToType("Twin")->Type, typeid(Rival));
    EXPECT_EQ(binder.BindToType("Hidden"), nullptr);
    EXPECT_EQ(binder.BindToType("Nothing"), nullptr);
}

TEST_F(TypeNameBinderTest, UnnamedTypesFallBackToTheirRegisteredNameAndModule)
{
    const JsonTypeNameSerializationBinder binder(types);
    EXPECT_EQ(NameOf(binder, typeid(Plain)), "Game.Plain, Game.Tests");
    EXPECT_EQ(Vesk::Utils::JsonUtils::GetJsonTypeName(typeid(Plain), TypeNameAssemblyFormatHandling::Full, &binder),
              "Game.Plain, Game.Tests, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    EXPECT_THROW(
        Vesk::Utils::JsonUtils::GetJsonTypeName(typeid(Plain), static_cast<TypeNameAssemblyFormatHandling>(7), &binder),
        Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(binder.BindToType(std::string("Game.Tests"), "Game.Plain").Type, typeid(Plain));
    EXPECT_EQ(binder.BindToType(std::nullopt, "Other.Hidden").Type, typeid(Hidden));
    try
    {
        binder.BindToType(std::nullopt, "Game.Gone");
        ADD_FAILURE() << "no error";
    }
    catch (const JsonSerializationBinderException& error)
    {
        EXPECT_EQ(std::string(error.what()), "Type 'Game.Gone' is not registered.");
        EXPECT_NE(error.InnerException(), nullptr);
    }
}

TEST_F(TypeNameBinderTest, AnAliasIsReadButNeverWritten)
{
    JsonTypeNameSerializationBinder binder(types);
    binder.BindNameToTypeOnly("Legacy", *types.Find<Current>());
    binder.BindNameToTypeOnly("LegacyPlain", *types.Find<Plain>());
    EXPECT_EQ(binder.BindToType("Legacy")->Type, typeid(Current));
    EXPECT_EQ(binder.BindToType("LegacyPlain")->Type, typeid(Plain));
    EXPECT_EQ(NameOf(binder, typeid(Current)), "Current");
    EXPECT_EQ(NameOf(binder, typeid(Plain)), "Game.Plain, Game.Tests");
}

TEST(JsonUtilsTest, TypeNameTextIsSplitAtTheFirstCommaOutsideBracketsAndModuleDetailsAreDropped)
{
    using namespace Vesk::Utils::JsonUtils::Detail;
    std::string typeName;
    std::optional<std::string> assemblyName;
    SplitFullyQualifiedTypeName(" Game.Pair`2[[A.X, LibA],[B.Y, LibB]] ,  Game ", typeName, assemblyName);
    EXPECT_EQ(typeName, "Game.Pair`2[[A.X, LibA],[B.Y, LibB]]");
    EXPECT_EQ(assemblyName, "Game");
    SplitFullyQualifiedTypeName("Sword", typeName, assemblyName);
    EXPECT_EQ(typeName, "Sword");
    EXPECT_EQ(assemblyName, std::nullopt);

    EXPECT_EQ(RemoveAssemblyDetails("A.B`1[[C.D, LibC, Version=1.0, Culture=neutral]], LibA, Version=2.0, "
                                    "PublicKeyToken=null"),
              "A.B`1[[C.D, LibC]], LibA");
    EXPECT_EQ(Trim("  ab  ", 1, 4), "ab");
    EXPECT_THROW(Trim("abc", -1, 1), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(Trim("abc", 0, -1), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(Trim("abc", 2, 2), Engine::ArgumentOutOfRangeException);
}

TEST(JsonUtilsTest, AnUnresolvableTypeNameIsLoggedAndGivesNothing)
{
    Engine::LogCapture capture;
    Engine::TypeRegistry types;
    const DefaultSerializationBinder binder(types);
    EXPECT_EQ(Vesk::Utils::JsonUtils::ResolveJsonTypeName("Game.Gone, Game", &binder), nullptr);
    EXPECT_EQ(capture.Sink().Messages(Engine::LogLevel::Exception),
              (std::vector<std::string>{"JsonSerializationException: Type 'Game.Gone' is not registered."}));
}

TEST(JsonUtilsTest, ReformattingKeepsTheDocumentAndReturnsBadTextUnchanged)
{
    Engine::LogCapture capture;
    EXPECT_EQ(Vesk::Utils::JsonUtils::SimplifyJsonString("{ \"a\" : [ 1 , 2 ] }"), R"({"a":[1,2]})");
    EXPECT_EQ(Vesk::Utils::JsonUtils::PrettifyJsonString(R"({"a":[1]})"), "{\n  \"a\": [\n    1\n  ]\n}");
    EXPECT_EQ(Vesk::Utils::JsonUtils::PrettifyJsonString("{oops"), "{oops");
    EXPECT_EQ(capture.Sink().Messages(Engine::LogLevel::Exception).size(), 1u);
}

class JsonCopyTest : public Engine::EngineFixture
{
};

TEST_F(JsonCopyTest, MakesADeepCopyOfTheObjectsOwnClass)
{
    using namespace SerializerTestTypes;
    RegisterTypes(Engine::TypeRegistry::Global());
    const Engine::Ptr<Item> sword = Make<Sword>("a", 2);
    const Engine::Ptr<Item> copy = Vesk::Utils::JsonUtils::JsonCopy(sword);
    ASSERT_NE(std::dynamic_pointer_cast<Sword>(copy), nullptr);
    EXPECT_NE(copy, sword);
    EXPECT_EQ(copy->m_Level, 2);
    EXPECT_EQ(Vesk::Utils::JsonUtils::JsonCopy(Engine::Ptr<Item>()), nullptr);
}

TEST(JsonTypeNameAttributeTest, AttributesAreEqualByTheirExactName)
{
    EXPECT_TRUE(JsonTypeNameAttribute().IsDefaultAttribute());
    EXPECT_FALSE(JsonTypeNameAttribute("A").IsDefaultAttribute());
    EXPECT_EQ(JsonTypeNameAttribute("A"), JsonTypeNameAttribute("A"));
    EXPECT_FALSE(JsonTypeNameAttribute("A") == JsonTypeNameAttribute("a"));
    EXPECT_EQ(JsonTypeNameAttribute("A").GetHashCode(), JsonTypeNameAttribute("A").GetHashCode());
    EXPECT_EQ(FormerJsonTypeNameAttribute("B"), FormerJsonTypeNameAttribute("B"));
}

} // namespace TypeNameTests
