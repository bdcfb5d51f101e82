/*
 * Checks that the holder keeps its value and travels through JSON as an object with a "_Value"
 * entry, and that a failed or empty read leaves the held value alone.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/gamefactory/universal/GameFactoryReferenceField.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"

namespace
{

using Vesk::GameFactory::Universal::GameFactoryReferenceField;

TEST(GameFactoryReferenceField, HoldsTheValueItWasMadeWith)
{
    EXPECT_EQ(GameFactoryReferenceField<std::string>("factory").Value(), "factory");
    EXPECT_EQ(GameFactoryReferenceField<int>().Value(), 0);
}

TEST(GameFactoryReferenceField, SavesAndReadsItsValueUnderItsSerialisedName)
{
    const Engine::Json saved = GameFactoryReferenceField<int>(42);
    EXPECT_EQ(saved, Engine::Json::parse(R"({"_Value": 42})"));
    EXPECT_EQ(saved.get<GameFactoryReferenceField<int>>().Value(), 42);

    // A saved form without the field keeps what is held.
    GameFactoryReferenceField<int> field(7);
    Engine::Json::parse("{}").get_to(field);
    EXPECT_EQ(field.Value(), 7);
}

TEST(GameFactoryReferenceField, BadSavedFormsFailAndKeepTheValue)
{
    // The bare 42 fails the object check. The text passes it but fails in the conversion to int,
    // which comes before SetValue, so the 7 survives both.
    for (const char* text : {"42", R"({"_Value": "text"})"})
    {
        GameFactoryReferenceField<int> field(7);
        EXPECT_ANY_THROW(Engine::Json::parse(text).get_to(field)) << text;
        EXPECT_EQ(field.Value(), 7) << text;
    }
    EXPECT_THROW(Engine::Json::parse("[1]").get<GameFactoryReferenceField<int>>(), Engine::JsonException);
}

} // namespace
