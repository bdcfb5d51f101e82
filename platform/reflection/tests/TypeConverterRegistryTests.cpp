/*
 * Checks how TypeConverterRegistry turns values held in std::any into culture-independent text and
 * back. Built-in types work on a fresh registry, while enumerations have to be added with their
 * names first. Text that does not fit the requested type raises FormatException, and a type with
 * no converter raises NotSupportedException.
 */
#include <any>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/diagnostics/Exceptions.h"
#include "platform/reflection/TypeConverterRegistry.h"

namespace TypeConverterRegistryTests
{

using Engine::TypeConverterRegistry;

enum class Rarity
{
    Common = 0,
    Rare = 2,
};

// The int8_t base limits values to -128..127, so the number 300 must be refused although it would
// fit an int.
enum class Tiny : int8_t
{
    Zero = 0,
};

TEST(TypeConverterRegistry, BuiltInValuesWriteAndReadInvariantText)
{
    TypeConverterRegistry registry;
    struct Case
    {
        std::any value;
        std::string text;
    };
    // 9000000000 does not fit 32 bits, so it shows that int64_t has its own path; 1e20 is written
    // in exponent form.
    const Case cases[] = {
        {true, "True"}, {int32_t{-12}, "-12"}, {int64_t{9000000000}, "9000000000"}, {1.5f, "1.5"},
        {0.1, "0.1"},   {1e20, "1E+20"},       {std::string("a b"), "a b"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(registry.ConvertToInvariantString(c.value), c.text);
        std::any read = registry.ConvertFromInvariantString(c.value.type(), c.text);
        ASSERT_EQ(read.type(), c.value.type()) << c.text;
        // std::any has no equality, so the value read back is compared by writing it again, after
        // its type has been checked.
        EXPECT_EQ(registry.ConvertToInvariantString(read), c.text);
    }
    // Reading a bool ignores letter case and surrounding spaces, though writing gives "True".
    EXPECT_EQ(std::any_cast<bool>(registry.ConvertFromInvariantString(typeid(bool), " false ")), false);
    // NaN never equals itself, hence isnan.
    EXPECT_TRUE(std::isnan(std::any_cast<float>(registry.ConvertFromInvariantString(typeid(float), "NaN"))));
    EXPECT_EQ(registry.ConvertToInvariantString(std::any()), "");
}

TEST(TypeConverterRegistry, TextThatIsNoValueIsAFormatError)
{
    TypeConverterRegistry registry;
    struct Case
    {
        std::type_index type;
        std::string text;
        std::string message;
    };
    // A comma is no decimal separator here, and 3000000000 lies above the int32_t maximum of
    // 2147483647.
    const Case cases[] = {
        {typeid(float), "1,5", "'1,5' is not a valid value for float."},
        {typeid(int32_t), "3000000000", "'3000000000' is not a valid value for int."},
        {typeid(int32_t), "", "'' is not a valid value for int."},
        {typeid(bool), "yes", "'yes' is not a valid value for bool."},
    };
    for (const Case& c : cases)
    {
        try
        {
            registry.ConvertFromInvariantString(c.type, c.text);
            ADD_FAILURE() << c.text;
        }
        catch (const Engine::FormatException& error)
        {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST(TypeConverterRegistry, EnumerationsUseTheirNamesAndNumbersWithinRange)
{
    TypeConverterRegistry registry;
    registry.AddEnum<Rarity>({{Rarity::Common, "Common"}, {Rarity::Rare, "Rare"}});
    registry.AddEnum<Tiny>({{Tiny::Zero, "Zero"}});
    EXPECT_EQ(registry.ConvertToInvariantString(Rarity::Rare), "Rare");
    // 7 has no name in Rarity, so it is written as its number, and that number reads back to the
    // same value. Names are read without regard to case.
    EXPECT_EQ(registry.ConvertToInvariantString(static_cast<Rarity>(7)), "7");
    EXPECT_EQ(std::any_cast<Rarity>(registry.ConvertFromInvariantString(typeid(Rarity), "rare")), Rarity::Rare);
    EXPECT_EQ(std::any_cast<Rarity>(registry.ConvertFromInvariantString(typeid(Rarity), "7")), static_cast<Rarity>(7));
    EXPECT_THROW(registry.ConvertFromInvariantString(typeid(Rarity), "Epic"), Engine::FormatException);
    EXPECT_THROW(registry.ConvertFromInvariantString(typeid(Tiny), "300"), Engine::FormatException);
}

TEST(TypeConverterRegistry, ATypeWithoutConverterIsNotSupported)
{
    TypeConverterRegistry registry;
    registry.AddEnum<Rarity>({{Rarity::Common, "Common"}});
    registry.Remove(typeid(Rarity));
    EXPECT_FALSE(registry.CanConvert(typeid(Rarity)));
    EXPECT_THROW(registry.ConvertToInvariantString(Rarity::Common), Engine::NotSupportedException);
    EXPECT_THROW(registry.ConvertFromInvariantString(typeid(Rarity), "Common"), Engine::NotSupportedException);
    // Built-in converters can be removed as well; ResetToDefaults brings them back.
    registry.Remove(typeid(int32_t));
    registry.ResetToDefaults();
    EXPECT_TRUE(registry.CanConvert(typeid(int32_t)));
}

} // namespace TypeConverterRegistryTests
