/*
 * Pins down how the serializer maps objects to JSON and back: type names, filling of existing
 * objects, number text, converters, error handling and the options of a single call. The fixture
 * registers the test types and builds a serializer from the save settings; tests that need other
 * settings start from the same ones, reusing the filled registry, and make their own serializer.
 * Many checks compare exact text or messages, so a change to key order, number format or wording
 * appears here as a failure.
 */
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "data/serialization/DefinitionsConverterUtility.h"
#include "data/serialization/tests/SerializerTestTypes.h"
#include "utils/arithmetic/DoubleFormatConverter.h"

using namespace Vesk::Serialization;
using namespace SerializerTestTypes;

namespace SerializerTests
{

// A leaf value with its own JSON conversion, found by argument-dependent lookup.
struct Celsius
{
    double Degrees = 0.0;
    bool operator==(const Celsius&) const = default;
};
// std::to_string writes six decimals, so 21.5 becomes "21.500000C". The result is a JSON string,
// which makes the struct a leaf and not an object.
void to_json(Engine::Json& json, const Celsius& value) { json = std::to_string(value.Degrees) + "C"; }
void from_json(const Engine::Json& json, Celsius& value)
{
    const std::string text = json.get<std::string>();
    // The empty check has to come first, because back() on an empty string is undefined.
    if (text.empty() || text.back() != 'C')
        throw Engine::FormatException("'" + text + "' is not a temperature.");
    // Drops the final 'C' and parses the rest: "-3.000000C" gives -3.0.
    value.Degrees = std::stod(text.substr(0, text.size() - 1));
}

// Puts the same leaf type into a plain member, a list and a dictionary, the three places where its
// conversion must be found.
struct Weather
{
    Celsius m_Now;
    std::vector<Celsius> m_History;
    std::map<std::string, Celsius> m_ByCity;
    std::string m_Note;
    double m_Ratio = 0.0;
    static void DescribeJson(JsonDescription<Weather>& json)
    {
        json.Member("Now", &Weather::m_Now);
        json.Member("History", &Weather::m_History);
        json.Member("ByCity", &Weather::m_ByCity);
        json.Member("Note", &Weather::m_Note);
        // The converter belongs to this one member: 3.0 is written as 3 here, while a double
        // without it comes out as 3.0.
        json.Member("Ratio", &Weather::m_Ratio).Converter<Vesk::Utils::DoubleFormatConverter>();
    }
};

// Wraps a single value of any described type, so a test can look at the text of that value alone
// as {"Value":...}.
template <class T> struct Holder
{
    T m_Value{};
    static void DescribeJson(JsonDescription<Holder>& json) { json.Member("Value", &Holder::m_Value); }
};

class SerializerTest : public ::testing::Test
{
protected:
    // The binder scans the registry when it is made: register first.
    static Engine::TypeRegistry& Registered(Engine::TypeRegistry& registry)
    {
        RegisterTypes(registry);
        return registry;
    }

    // Declared before the serializer because its initializer fills and uses this registry.
    Engine::TypeRegistry types;
    JsonSerializer serializer{SaveSettings(Registered(types))};
};

// The type name depends on the slot: an object whose class equals the declared one is written
// without it, a derived one with it. Sword appears under a short name and Shield under its full
// name with the module, so both forms are covered.
TEST_F(SerializerTest, BaseTypedValuesOfDerivedClassesCarryTheirShortTypeNameFirst)
{
    Inventory inventory;
    auto sword = Make<Sword>("Excalibur", 3);
    sword->m_Sharpness = 0.5f;
    inventory.m_Main = sword;
    inventory.m_Items = {Make<Item>("Stick", 1), Make<Shield>("Buckler", 2)};

    const Engine::Json json = serializer.ToJson(inventory);

    EXPECT_EQ(Engine::ToJsonText(json["Main"]), R"({"$type":"Sword","Name":"Excalibur","Level":3,"Sharpness":0.5})");
    EXPECT_EQ(
        Engine::ToJsonText(json["Items"]),
        R"([{"Name":"Stick","Level":1},{"$type":"Game.Shield, SerializerTests","Name":"Buckler","Level":2,"Armor":0}])");
    const auto back = serializer.FromJson<Engine::Ptr<Inventory>>(json);
    const auto readSword = std::dynamic_pointer_cast<Sword>(back->m_Main);
    ASSERT_NE(readSword, nullptr);
    EXPECT_EQ(readSword->m_Name, "Excalibur");
    EXPECT_EQ(readSword->m_Sharpness, 0.5f);
    ASSERT_EQ(back->m_Items.size(), 2u);
    // Compares the exact class; a cast to Item would also accept a derived object.
    EXPECT_EQ(typeid(*back->m_Items[0]), typeid(Item));
    EXPECT_NE(std::dynamic_pointer_cast<Shield>(back->m_Items[1]), nullptr);
}

TEST_F(SerializerTest, TypeNamesAreFoundUnderCurrentFormerAndFullNamesWhereverTheyStand)
{
    // The texts differ in how the type is given: short name first, short name after the other
    // members, a former name, and the full name. The second one needs the whole object to be
    // searched before the class is chosen.
    for (const char* text : {
             R"({"Main": {"$type": "Sword", "Name": "a", "Sharpness": 2}})",
             R"({"Main": {"Name": "a", "Sharpness": 2, "$type": "Sword"}})",
             R"({"Main": {"$type": "Blade", "Name": "a", "Sharpness": 2}})",
             R"({"Main": {"$type": "Game.Sword, SerializerTests", "Name": "a", "Sharpness": 2}})",
         })
    {
        SCOPED_TRACE(text);
        const auto sword =
            std::dynamic_pointer_cast<Sword>(serializer.Deserialize<Engine::Ptr<Inventory>>(text)->m_Main);
        // A plain Item in the slot makes the cast null, which would show that the type name was
        // not followed.
        ASSERT_NE(sword, nullptr);
        EXPECT_EQ(sword->m_Name, "a");
        EXPECT_EQ(sword->m_Sharpness, 2.0f);
    }
}

// Separates two refusals: a name that is found but whose class does not fit the slot, and a name
// that cannot be resolved at all.
TEST_F(SerializerTest, TypeNamesThatDoNotFitTheSlotAreRefusedBeforeAnythingIsMade)
{
    struct Case
    {
        const char* Text;
        const char* Message;
        // True when the error must carry a binder exception in its chain, which is the case for
        // the names that cannot be resolved.
        bool BinderFailure;
    };
    const Case cases[] = {
        {R"({"Main": {"$type": "Stranger"}})",
         "Type specified in JSON 'Stranger' is not compatible with 'Item'. Path 'Main.$type'.", false},
        {R"({"Main": {"$type": "Game.Gone"}})",
         "Error resolving type specified in JSON 'Game.Gone'. Path 'Main.$type'.", true},
        {R"({"Main": {"$type": "Game.Sword, OtherModule"}})",
         "Error resolving type specified in JSON 'Game.Sword, OtherModule'. Path 'Main.$type'.", true},
        {R"({"Main": {"$type": 5}})", "The type name must be a string, but is an integer. Path 'Main.$type'.", false},
    };
    // The counter is static and shared by the whole program, so it is reset first. Still being
    // zero at the end shows that the unsuitable class was rejected by its type and not by making
    // an object and testing it.
    Stranger::Made = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Text);
        try
        {
            serializer.Deserialize<Engine::Ptr<Inventory>>(c.Text);
            ADD_FAILURE() << "no error";
        }
        catch (const JsonSerializationException& error)
        {
            EXPECT_EQ(std::string(error.what()), c.Message);
            EXPECT_EQ(HasExceptionInChain<JsonSerializationBinderException>(error.InnerException()), c.BinderFailure);
        }
    }
    EXPECT_EQ(Stranger::Made, 0);
}

// An array has no place for a key, so a list that needs a type name is wrapped as an object with
// "$type" and "$values". The items inside follow the usual rule for their own slots.
TEST_F(SerializerTest, AWholeValueListCarryingATypeNameIsWrappedWithItsValues)
{
    Inventory inventory;
    auto list = std::make_shared<ItemList>();
    list->m_Items = {Make<Item>("a", 1), Make<Sword>("b", 2)};
    inventory.m_Anything = list;

    const Engine::Json json = serializer.ToJson(inventory);
    EXPECT_EQ(
        Engine::ToJsonText(json["Anything"]),
        R"({"$type":"ItemList","$values":[{"Name":"a","Level":1},{"$type":"Sword","Name":"b","Level":2,"Sharpness":0.0}]})");
    // Written as the root, the same list needs no type name and stays a plain array.
    EXPECT_EQ(Engine::ToJsonText(serializer.ToJson(*list)),
              R"([{"Name":"a","Level":1},{"$type":"Sword","Name":"b","Level":2,"Sharpness":0.0}])");

    const auto back =
        std::dynamic_pointer_cast<ItemList>(serializer.FromJson<Engine::Ptr<Inventory>>(json)->m_Anything);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->m_Items.size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<Sword>(back->m_Items[1]), nullptr);
}

// Both names lead to the same member and are applied in text order, so {"Name": "new", "name":
// "old"} ends as "old".
TEST_F(SerializerTest, FormerMemberNamesAreReadNeverWrittenAndTheLaterNameInTheTextWins)
{
    struct Case
    {
        const char* Text;
        const char* Name;
    };
    for (const Case& c : {Case{R"({"name": "old"})", "old"}, Case{R"({"Name": "new", "name": "old"})", "old"},
                          Case{R"({"name": "old", "Name": "new"})", "new"}})
        EXPECT_EQ(serializer.Deserialize<Engine::Ptr<Item>>(c.Text)->m_Name, c.Name) << c.Text;
    Item item;
    item.m_Name = "x";
    EXPECT_EQ(serializer.Serialize(item), R"({"Name":"x","Level":0})");
}

// Each kind of member merges in its own way: the list [1, 2] plus [3] becomes [1, 2, 3], Slots is
// replaced by [9], the dictionary overwrites "gold" and keeps "gems", and Stats changes its speed
// but not its strength.
TEST_F(SerializerTest, PopulateKeepsAbsentMembersFillsNestedObjectsInPlaceAppendsUnlessReplace)
{
    Inventory inventory;
    auto main = Make<Item>("kept", 1);
    inventory.m_Main = main;
    inventory.m_Log = {1, 2};
    inventory.m_Slots = {7, 8};
    inventory.m_Counts = {{"gold", 5}, {"gems", 1}};
    inventory.m_Stats = {10, 20};

    serializer.Populate(
        R"({"Main": {"Level": 4}, "Log": [3], "Slots": [9], "Counts": {"gold": 6}, "Stats": {"Speed": 30}})",
        inventory);

    // Compares pointers: the object is filled in place, so anyone else holding it sees the new
    // level.
    EXPECT_EQ(inventory.m_Main, main);
    EXPECT_EQ(main->m_Name, "kept");
    EXPECT_EQ(main->m_Level, 4);
    EXPECT_EQ(inventory.m_Log, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(inventory.m_Slots, (std::vector<int>{9}));
    EXPECT_EQ(inventory.m_Counts, (std::map<std::string, int>{{"gold", 6}, {"gems", 1}}));
    EXPECT_EQ(inventory.m_Stats.m_Strength, 10);
    EXPECT_EQ(inventory.m_Stats.m_Speed, 30);

    // A type name of another class replaces the object instead.
    serializer.Populate(R"({"Main": {"$type": "Sword", "Level": 5}})", inventory);
    EXPECT_NE(std::dynamic_pointer_cast<Sword>(inventory.m_Main), nullptr);
    // The Sword is a new object, so the name "kept" is not carried over from the Item it replaces.
    EXPECT_EQ(inventory.m_Main->m_Name, "");
}

// Runs the same kind of update as the populate test under Replace, then a second one in which four
// values have the wrong kind.
TEST_F(SerializerTest, ReplacingObjectCreationReadsCollectionsAndNestedObjectsAnewAndKeepsAFieldWhoseValueFails)
{
    JsonSerializerSettings settings = SaveSettings(types);
    settings.ObjectCreationHandling = ObjectCreationHandling::Replace;
    // Declared before the serializer whose handler refers to it, so it outlives that handler.
    std::vector<std::string> failed;
    settings.Error.emplace_back([&](JsonErrorEventArgs& args) {
        // The handler can be called again while an error travels outwards; the path is noted
        // before the error is marked as handled, so each failure is listed once.
        if (!args.ErrorContext.Handled)
            failed.push_back(args.ErrorContext.Path);
        args.ErrorContext.Handled = true;
    });
    const JsonSerializer replacing(settings);
    Inventory inventory;
    auto main = Make<Item>("kept", 1);
    inventory.m_Main = main;
    inventory.m_Log = {1, 2};
    inventory.m_Counts = {{"gold", 5}, {"gems", 1}};
    inventory.m_Stats = {10, 20};
    inventory.m_Anything = Make<Item>("any", 2);

    replacing.Populate(R"({"Main": {"Level": 4}, "Log": [3], "Counts": {"gold": 6}, "Stats": {"Speed": 30}})",
                       inventory);
    ASSERT_NE(inventory.m_Main, nullptr);
    // The local pointer keeps the former object alive, which makes this comparison meaningful and
    // lets the check below confirm that it was left alone.
    EXPECT_NE(inventory.m_Main, main);
    EXPECT_EQ(inventory.m_Main->m_Name, "");
    EXPECT_EQ(inventory.m_Main->m_Level, 4);
    EXPECT_EQ(main->m_Level, 1) << "the object held before is not written to";
    EXPECT_EQ(inventory.m_Log, (std::vector<int>{3}));
    EXPECT_EQ(inventory.m_Counts, (std::map<std::string, int>{{"gold", 6}}));
    // Strength is 0 and not 10 because Stats starts from a fresh value as well, and the text names
    // only the speed.
    EXPECT_EQ(inventory.m_Stats.m_Strength, 0);
    EXPECT_EQ(inventory.m_Stats.m_Speed, 30);
    EXPECT_NE(inventory.m_Anything, nullptr) << "a member the text does not name keeps its value";
    EXPECT_TRUE(failed.empty());

    // A value of the wrong kind fails before anything is replaced.
    replacing.Populate(R"({"Log": {"a": 1}, "Counts": [1], "Stats": 5, "Main": "x", "Slots": [8]})", inventory);
    // The failures come in text order. Slots stands last and is still read, so a handled error
    // skips its own member and not the rest of the object.
    EXPECT_EQ(failed, (std::vector<std::string>{"Log", "Counts", "Stats", "Main"}));
    EXPECT_EQ(inventory.m_Log, (std::vector<int>{3}));
    EXPECT_EQ(inventory.m_Counts, (std::map<std::string, int>{{"gold", 6}}));
    EXPECT_EQ(inventory.m_Stats.m_Speed, 30);
    EXPECT_EQ(inventory.m_Main->m_Level, 4);
    EXPECT_EQ(inventory.m_Slots, (std::vector<int>{8}));
}

TEST_F(SerializerTest, NumbersAreWrittenInTheirShortestRoundTripTextAndSpecialValuesAsStrings)
{
    struct Case
    {
        std::string Text;
        std::function<bool(const std::string&)> RoundTrips;
    };
    // Checks the text first, then the way back. Comparing bytes tells -0.0 from 0.0, and NaN is
    // accepted by kind because its bits need not survive the string form.
    auto floatCase = [&](float value, std::string text) {
        Holder<float> holder{value};
        EXPECT_EQ(serializer.Serialize(holder), R"({"Value":)" + text + "}");
        const float back = serializer.Deserialize<Holder<float>>(serializer.Serialize(holder)).m_Value;
        EXPECT_TRUE(std::memcmp(&back, &value, sizeof value) == 0 || (std::isnan(back) && std::isnan(value))) << text;
    };
    auto doubleCase = [&](double value, std::string text) {
        Holder<double> holder{value};
        EXPECT_EQ(serializer.Serialize(holder), R"({"Value":)" + text + "}");
        const double back = serializer.Deserialize<Holder<double>>(serializer.Serialize(holder)).m_Value;
        // Plain equality treats -0.0 and 0.0 as the same, so for doubles the sign of zero is
        // covered by the text check above.
        EXPECT_TRUE(back == value || (std::isnan(back) && std::isnan(value))) << text;
    };
    floatCase(0.1f, "0.1");
    floatCase(3.0f, "3.0");
    floatCase(1e-7f, "1e-07");
    // A whole number keeps its ".0", so the text still shows a floating-point value.
    floatCase(16777216.0f, "16777216.0");
    floatCase(std::numeric_limits<float>::max(), "3.4028235e+38");
    // JSON has no literal for NaN or the infinities, hence the quoted names, which must read back
    // into a float.
    floatCase(std::numeric_limits<float>::quiet_NaN(), "\"NaN\"");
    floatCase(std::numeric_limits<float>::infinity(), "\"Infinity\"");
    floatCase(-std::numeric_limits<float>::infinity(), "\"-Infinity\"");
    doubleCase(0.1, "0.1");
    doubleCase(1e300, "1e+300");
    doubleCase(-0.0, "-0.0");
    doubleCase(std::numeric_limits<double>::quiet_NaN(), "\"NaN\"");
    EXPECT_EQ(serializer.Serialize(Holder<int64_t>{std::numeric_limits<int64_t>::min()}),
              R"({"Value":-9223372036854775808})");
    // This value, 2^64 - 1, exceeds int64_t and has no exact double, so it survives only if it
    // stays an unsigned integer throughout.
    EXPECT_EQ(serializer.Serialize(Holder<uint64_t>{std::numeric_limits<uint64_t>::max()}),
              R"({"Value":18446744073709551615})");
    // A number written with a decimal point still fits an int when its fraction is zero.
    EXPECT_EQ(serializer.Deserialize<Holder<int>>(R"({"Value": 5.0})").m_Value, 5);
}

TEST_F(SerializerTest, EveryFloatSurvivesARoundTripBitForBit)
{
    std::mt19937 random(20240305);
    for (int sample = 0; sample < 20000; ++sample)
    {
        // Uses 32 random bits as the float's pattern, which spreads the samples over all exponents
        // and both signs, including very small values that a random range would hardly reach.
        const uint32_t bits = random();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        // NaN and the infinities are written as strings and are checked in the test above.
        if (!std::isfinite(value))
            continue;
        const float back = serializer.Deserialize<Holder<float>>(serializer.Serialize(Holder<float>{value})).m_Value;
        ASSERT_EQ(std::memcmp(&back, &value, sizeof value), 0) << value;
    }
}

TEST_F(SerializerTest, CompactTextIsWrittenDirectlyAndEqualsTheTextOfTheTree)
{
    std::mt19937_64 random(11);
    Holder<std::vector<double>> numbers;
    for (int sample = 0; sample < 20000; ++sample)
    {
        const uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        // Replaces NaN and infinity with an ordinary fraction, because NaN never equals itself and
        // would spoil the comparison of whole trees.
        numbers.m_Value.push_back(std::isfinite(value) ? value : static_cast<double>(sample) / 7.0);
    }
    // Adds both zeros, powers of ten around which number text tends to change to exponents, the
    // smallest subnormal and the largest double.
    numbers.m_Value.insert(numbers.m_Value.end(), {0.0, -0.0, 1.0, 1e15, 1e16, 123456789012345.0, 0.0001, 0.00001,
                                                   5e-324, std::numeric_limits<double>::max()});
    // The digits may differ where nlohmann's tree dump does not find the shortest ones; the numbers never do.
    const Engine::Json direct = Engine::ParseJson(serializer.Serialize(numbers));
    EXPECT_EQ(direct, serializer.ToJson(numbers));

    Holder<std::vector<std::string>> texts;
    // Mixes characters that need escaping, control characters, valid UTF-8 of two to four bytes
    // and a broken sequence. The last entry puts a quote after the broken bytes, so escaping has
    // to carry on correctly past them.
    texts.m_Value = {"plain",
                     "quote \" and \\",
                     "tab\tnew\nline\x01",
                     "caf\xC3\xA9 \xE2\x82\xAC",
                     "bad \xC3\x28",
                     "\x7F",
                     "\b\f\r\x1F\\u",
                     "{\"Value\":\"\xF0\x9F\x8E\xB2\"}",
                     "bad \xC3\x28 \""};
    EXPECT_EQ(serializer.Serialize(texts), Engine::ToJsonText(serializer.ToJson(texts)));
    Inventory inventory;
    inventory.m_Main = Make<Sword>("Excalibur", 3);
    // The null item checks that both ways of writing treat an empty reference in a list alike.
    inventory.m_Items = {Make<Item>("Stick", 1), nullptr};
    inventory.m_Counts = {{"gold", 5}};
    EXPECT_EQ(serializer.Serialize(inventory), Engine::ToJsonText(serializer.ToJson(inventory)));
}

TEST(JsonTextSinkTest, TextOfAnyNestingDepthEqualsTheTextOfTheTree)
{
    Engine::Json value = Engine::Json::array({1, 2});
    // Each round adds an array and an object around the value, so the result is 1 + 2 * 100 = 201
    // levels deep. The "after" key and the trailing true follow a nested value, which tests that
    // commas and closing brackets are right on the way back out.
    for (int depth = 0; depth < 100; ++depth)
        value =
            Engine::Json::array({depth, Engine::Json::object({{"inner", std::move(value)}, {"after", depth}}), true});
    std::string text;
    // The sink is used without a serializer, so the cap of 64 levels does not get in the way.
    JsonTextSink sink(text);
    sink.Value(value);
    EXPECT_EQ(text, Engine::ToJsonText(value));
}

TEST_F(SerializerTest, LeafValuesWithTheirOwnConversionWorkAsMembersItemsAndDictionaryValues)
{
    Weather weather;
    weather.m_Now = {21.5};
    weather.m_History = {{1.0}, {2.0}};
    weather.m_ByCity = {{"Oslo", {-3.0}}};
    weather.m_Note = "2024-03-05T14:07:09.1234567Z";
    weather.m_Ratio = 3.0;

    const std::string text = serializer.Serialize(weather);
    EXPECT_EQ(text, R"({"Now":"21.500000C","History":["1.000000C","2.000000C"],"ByCity":{"Oslo":"-3.000000C"},)"
                    R"("Note":"2024-03-05T14:07:09.1234567Z","Ratio":3})");
    const Weather back = serializer.Deserialize<Weather>(text);
    EXPECT_EQ(back.m_Now, weather.m_Now);
    EXPECT_EQ(back.m_History, weather.m_History);
    EXPECT_EQ(back.m_ByCity, weather.m_ByCity);
    EXPECT_EQ(back.m_Note, weather.m_Note) << "a text that looks like a date stays that text";
    EXPECT_EQ(back.m_Ratio, 3.0);

    // With a fraction the member's converter keeps the decimals; only the whole number above loses
    // its ".0".
    weather.m_Ratio = 2.5;
    EXPECT_NE(serializer.Serialize(weather).find(R"("Ratio":2.5)"), std::string::npos);
    try
    {
        // "1C" is accepted and "warm" lacks the final 'C', so from_json throws. The serializer
        // wraps that message with the type name and the path, whose index 1 points at the second
        // item.
        serializer.Deserialize<Weather>(R"({"History": ["1C", "warm"]})");
        ADD_FAILURE() << "no error";
    }
    catch (const JsonSerializationException& error)
    {
        EXPECT_EQ(std::string(error.what()),
                  "Error reading value of type 'Celsius': 'warm' is not a temperature. Path 'History[1]'.");
    }
}

// Writes a Stats as [strength, speed] and calls back into the serializer for its numbers.
class StatsAsArray final : public JsonConverter
{
public:
    bool CanConvert(std::type_index type) const override { return type == typeid(Stats); }
    // Asked before a write; false makes the serializer fall back to the type's own description.
    bool CanWrite(JsonSerializationContext&) const override { return Writes; }
    void WriteJson(Engine::Json& writer, const JsonValueRef& value, JsonSerializationContext& serializer) const override
    {
        const Stats& stats = *value.GetConst<Stats>();
        writer = Engine::Json::array();
        // emplace_back returns a reference to the new element, and the serializer fills it before
        // the next call, which may move the array's elements.
        serializer.Write(writer.emplace_back(), stats.m_Strength);
        serializer.Write(writer.emplace_back(), stats.m_Speed);
    }
    void ReadJson(const Engine::Json& reader, const JsonValueRef& target,
                  JsonSerializationContext& serializer) const override
    {
        Stats& stats = *target.Get<Stats>();
        // at throws when the index does not exist, so an array that is too short is not read past
        // its end.
        serializer.Read(reader.at(0), stats.m_Strength);
        serializer.Read(reader.at(1), stats.m_Speed);
    }
    // Public so that the test can flip it through its own pointer while the serializer holds the
    // same converter.
    bool Writes = true;
};

// Claims the same type as StatsAsArray and stands behind it in the list; if it were ever chosen,
// the text "wrong" would give it away.
class NeverUsed final : public JsonConverter
{
public:
    bool CanConvert(std::type_index type) const override { return type == typeid(Stats); }
    void WriteJson(Engine::Json& writer, const JsonValueRef&, JsonSerializationContext&) const override
    {
        writer = "wrong";
    }
    void ReadJson(const Engine::Json&, const JsonValueRef&, JsonSerializationContext&) const override {}
};

TEST_F(SerializerTest, TheFirstConverterThatTakesATypeServesItAndIsAskedBeforeEachUse)
{
    auto converter = std::make_shared<StatsAsArray>();
    JsonSerializerSettings settings = SaveSettings(types);
    settings.Converters = {converter, std::make_shared<NeverUsed>()};
    const JsonSerializer withConverters(settings);
    Inventory inventory;
    inventory.m_Stats = {3, 4};

    EXPECT_EQ(Engine::ToJsonText(withConverters.ToJson(inventory)["Stats"]), "[3,4]");
    EXPECT_EQ(withConverters.Deserialize<Engine::Ptr<Inventory>>(R"({"Stats": [5, 6]})")->m_Stats.m_Speed, 6);
    // Takes effect on the existing serializer, so the answer is not remembered from the earlier
    // write. The result is the described object and not "wrong", which shows that the next
    // converter is not tried instead.
    converter->Writes = false;
    EXPECT_EQ(Engine::ToJsonText(withConverters.ToJson(inventory)["Stats"]), R"({"Strength":3,"Speed":4})");
}

TEST_F(SerializerTest, TheDefinitionSwitchBelongsToTheCallThatFlippedIt)
{
    // Declines once when the call switched it off, as the definition converters do.
    class Probe final : public JsonConverter
    {
    public:
        bool CanConvert(std::type_index type) const override { return type == typeid(Stats); }
        bool CanWrite(JsonSerializationContext& context) const override
        {
            // Asking also clears the switch: the first value finds it set and is declined, the
            // next one finds it clear and is converted.
            return !DefinitionsConverterUtility::ConsumeIsDisabled(context);
        }
        void WriteJson(Engine::Json& writer, const JsonValueRef&, JsonSerializationContext&) const override
        {
            writer = "converted";
        }
        void ReadJson(const Engine::Json&, const JsonValueRef&, JsonSerializationContext&) const override {}
    };
    JsonSerializerSettings settings = SaveSettings(types);
    settings.Converters = {std::make_shared<Probe>()};
    const JsonSerializer withProbe(settings);
    // Two equal items in one call make the single use visible.
    const std::vector<Stats> stats(2);
    JsonCallOptions once;
    once.DisableDefinitionConvertersOnce = true;

    EXPECT_EQ(Engine::ToJsonText(withProbe.ToJson(stats, once)), R"([{"Strength":0,"Speed":0},"converted"])");
    // The same serializer without the option converts both items, so the switch is kept with the
    // call and not with the serializer.
    EXPECT_EQ(Engine::ToJsonText(withProbe.ToJson(stats)), R"(["converted","converted"])");
}

// Two threads share one serializer, one treating unknown members as errors to report and the other
// ignoring them.
TEST_F(SerializerTest, ConcurrentCallsKeepTheirOwnOptions)
{
    const std::string text = R"({"Level": 1, "Unknown": 2})";
    std::atomic<int> reported{0};
    std::atomic<bool> failed{false};
    auto strict = [&] {
        // Made inside the thread's own function, so nothing but the serializer and the text is
        // shared with the lenient calls.
        JsonCallOptions options;
        options.MissingMemberHandlingOverride = MissingMemberHandling::Error;
        options.MissingMemberReporter = [&](const JsonSerializationException&) { ++reported; };
        for (int round = 0; round < 300; ++round)
            serializer.Deserialize<Engine::Ptr<Item>>(text, options);
    };
    auto lenient = [&] {
        for (int round = 0; round < 300; ++round)
            if (serializer.Deserialize<Engine::Ptr<Item>>(text)->m_Level != 1)
                failed = true;
    };
    std::thread first(strict);
    std::thread second(lenient);
    first.join();
    second.join();
    // 300 rounds with one unknown member each give 300 reports. A higher count would mean that the
    // lenient calls had picked up the strict options.
    EXPECT_EQ(reported, 300);
    EXPECT_FALSE(failed);
}

TEST_F(SerializerTest, MissingMembersAreIgnoredFailOrAreReportedAndSkipped)
{
    const std::string text = R"({"Name": "a", "Colour": "red", "Level": 2})";
    EXPECT_EQ(serializer.Deserialize<Engine::Ptr<Item>>(text)->m_Level, 2);

    JsonCallOptions strict;
    strict.MissingMemberHandlingOverride = MissingMemberHandling::Error;
    try
    {
        serializer.Deserialize<Engine::Ptr<Item>>(text, strict);
        ADD_FAILURE() << "no error";
    }
    catch (const JsonSerializationException& error)
    {
        EXPECT_EQ(std::string(error.what()), "Could not find member 'Colour' on object of type 'Item'. Path 'Colour'.");
    }

    std::vector<std::string> reports;
    // With a reporter set, the same error is passed to it instead of being thrown, and reading
    // goes on: Level stands after the unknown member and is still filled.
    strict.MissingMemberReporter = [&](const JsonSerializationException& error) { reports.push_back(error.what()); };
    const auto item = serializer.Deserialize<Engine::Ptr<Item>>(text, strict);
    EXPECT_EQ(item->m_Level, 2);
    EXPECT_EQ(reports,
              (std::vector<std::string>{"Could not find member 'Colour' on object of type 'Item'. Path 'Colour'."}));
}

TEST_F(SerializerTest, AnErrorHandlerCanLeaveOutTheItemThatFailedAndSeesWhereItHappened)
{
    std::vector<std::string> seen;
    JsonSerializerSettings settings = SaveSettings(types);
    settings.Error.emplace_back([&](JsonErrorEventArgs& args) {
        // Equal addresses mean the handler is being called for the object in which the error
        // arose; otherwise the error is passing through a container around it.
        const bool atOrigin = args.CurrentObject.Address() == args.ErrorContext.OriginalObject.Address();
        seen.push_back(args.ErrorContext.Path + (atOrigin ? " at origin" : " passing"));
        // Leaves the error open at the Item and handles it at the list, so the list drops the
        // whole item instead of keeping one with a missing level. Three items in the text become
        // two, and "c" moves to index 1.
        if (args.CurrentObject.IsList())
            args.ErrorContext.Handled = true;
    });
    const JsonSerializer handling(settings);

    const auto inventory =
        handling.Deserialize<Engine::Ptr<Inventory>>(R"({"Items": [{"Name": "a"}, {"Level": "high"}, {"Name": "c"}]})");
    ASSERT_EQ(inventory->m_Items.size(), 2u);
    EXPECT_EQ(inventory->m_Items[1]->m_Name, "c");
    EXPECT_EQ(seen, (std::vector<std::string>{"Items[1].Level at origin", "Items[1].Level passing"}));
}

// Can refer to itself, which gives the smallest possible loop.
class Node final : public Engine::Object
{
public:
    Engine::Ptr<Node> m_Next;
    static void DescribeJson(JsonDescription<Node>& json) { json.Member("Next", &Node::m_Next); }
};

TEST_F(SerializerTest, AnObjectThatContainsItselfIsALoopNotAStackOverflow)
{
    auto node = std::make_shared<Node>();
    node->m_Next = node;
    // The inner block checks the message and throws again, so the outer macro can confirm that an
    // exception of this type really left the call.
    EXPECT_THROW(
        {
            try
            {
                serializer.Serialize(node);
            }
            catch (const JsonSerializationException& error)
            {
                EXPECT_EQ(std::string(error.what()), "Self referencing loop detected with type 'Node'. Path 'Next'.");
                throw;
            }
        },
        JsonSerializationException);
    // The node owns itself through this pointer; without the reset its count would never reach
    // zero and it would leak.
    node->m_Next = nullptr;
}

TEST_F(SerializerTest, RootReferencesAreWrittenBareUnlessADeclaredTypeAsksForTheTypeName)
{
    // The pointer is declared as Item but holds a Sword. At the root that difference alone does
    // not produce a type name.
    const Engine::Ptr<Item> sword = Make<Sword>("a", 1);
    EXPECT_EQ(serializer.Serialize(sword), R"({"Name":"a","Level":1,"Sharpness":0.0})");
    JsonCallOptions declared;
    // Declaring the root as Item makes it behave like an Item slot, so the name is written and the
    // text can be read back as a Sword.
    declared.DeclaredType = typeid(Item);
    const std::string text = serializer.Serialize(sword, declared);
    EXPECT_EQ(text, R"({"$type":"Sword","Name":"a","Level":1,"Sharpness":0.0})");
    EXPECT_NE(std::dynamic_pointer_cast<Sword>(serializer.Deserialize<Engine::Ptr<Item>>(text)), nullptr);

    JsonCallOptions asSword;
    // For reading, the declared type supplies the class to make: the text has no type name and the
    // requested pointer is merely to the base class.
    asSword.DeclaredType = typeid(Sword);
    EXPECT_NE(std::dynamic_pointer_cast<Sword>(
                  serializer.Deserialize<Engine::Ptr<Engine::Object>>(R"({"Level": 2})", asSword)),
              nullptr);
}

} // namespace SerializerTests
