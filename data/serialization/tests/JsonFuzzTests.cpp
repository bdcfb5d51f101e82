/*
 * Feeds the serializer broken, too deep, wrongly typed and randomly damaged input and checks that
 * it either loads or ends in the expected kind of JSON error. The fixture fills a type registry,
 * builds a serializer on it and supplies one valid document, which the truncation and damage tests
 * then cut or edit. The other tests use fixed texts or structures built in code. Messages are
 * compared word for word where they are predictable, so a change of wording shows up here.
 */
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "data/serialization/tests/SerializerTestTypes.h"

using namespace Vesk::Serialization;
using namespace SerializerTestTypes;

namespace JsonFuzzTests
{

// Links to its own type, so a chain of any length can be built and each link adds one level of
// nesting and one 'Next' to the path.
class Chain final : public Engine::Object
{
public:
    Engine::Ptr<Chain> m_Next;
    static void DescribeJson(JsonDescription<Chain>& json) { json.Member("Next", &Chain::m_Next); }
};

class JsonFuzzTest : public ::testing::Test
{
protected:
    // Returns the registry it has just filled, so that the registration can happen inside the
    // initializer of the serializer member.
    static Engine::TypeRegistry& Registered(Engine::TypeRegistry& registry)
    {
        RegisterTypes(registry);
        return registry;
    }

    // A document that uses every shape: references with type names, lists, a dictionary, a nested value.
    std::string ValidDocument() const
    {
        // Sword and Shield sit in slots declared as Item and therefore carry a type name, while
        // the plain Item does not.
        Inventory inventory;
        inventory.m_Main = Make<Sword>("Excalibur", 3);
        inventory.m_Items = {Make<Item>("Stick", 1), Make<Shield>("Buckler", 2)};
        inventory.m_Log = {1, 2, 3};
        inventory.m_Counts = {{"gold", 5}};
        inventory.m_Stats = {4, 5};
        return serializer.Serialize(inventory);
    }

    // Must stay above the serializer: members are initialized in declaration order, and the
    // serializer's initializer already uses the registry.
    Engine::TypeRegistry types;
    JsonSerializer serializer{SaveSettings(Registered(types))};
};

TEST_F(JsonFuzzTest, EveryTruncationOfADocumentIsAReaderErrorNamingItsPlace)
{
    const std::string text = ValidDocument();
    // Stops one short of the full text. Each shorter piece, the empty one included, lacks at least
    // the closing brace of the root object and so cannot be valid.
    for (size_t length = 0; length < text.size(); ++length)
    {
        try
        {
            serializer.Deserialize<Engine::Ptr<Inventory>>(text.substr(0, length));
            ADD_FAILURE() << "accepted " << text.substr(0, length);
        }
        catch (const JsonReaderException& error)
        {
            // Compares just the start because the column moves with the cut. The line is always 1,
            // as the compact text has no line breaks.
            EXPECT_TRUE(std::string(error.what()).starts_with("Invalid JSON in 'JSON text' at line 1, column "))
                << error.what();
        }
    }
}

TEST_F(JsonFuzzTest, NestingBeyondTheDepthCapIsRefusedInTextTreesAndValues)
{
    // The limit itself is still allowed: 64 levels pass and 65 fail. The column in the message
    // below is that of the 65th opening bracket, so reading stops there and not at the end of the
    // text.
    EXPECT_NO_THROW(serializer.Deserialize<Engine::Json>(std::string(64, '[') + std::string(64, ']')));
    try
    {
        serializer.Deserialize<Engine::Json>(std::string(65, '[') + std::string(65, ']'));
        ADD_FAILURE() << "no error";
    }
    catch (const JsonReaderException& error)
    {
        EXPECT_EQ(std::string(error.what()),
                  "Invalid JSON in 'JSON text' at line 1, column 65: nesting is deeper than the limit of 64 levels");
    }

    // A tree built in code, and an object graph, far deeper than the cap: no stack overflow, a clear error.
    Engine::Json deep = Engine::Json::object();
    // Wraps the tree in one more object per round and moves it in, which avoids copying an ever
    // deeper tree.
    for (int level = 0; level < 5000; ++level)
        deep = Engine::Json{{"Next", std::move(deep)}};
    auto chain = std::make_shared<Chain>();
    // A ready tree never passes through the text parser, so the depth has to be checked again
    // while objects are filled.
    EXPECT_THROW(serializer.PopulateFromJson(deep, chain), JsonSerializationException);
    auto head = std::make_shared<Chain>();
    // Grows the chain from its tail, each new link owning the previous head. No link repeats, so
    // the error must come from the depth and not from loop detection.
    for (int level = 0; level < 5000; ++level)
    {
        auto link = std::make_shared<Chain>();
        link->m_Next = head;
        head = link;
    }
    try
    {
        serializer.Serialize(head);
        ADD_FAILURE() << "no error";
    }
    catch (const JsonSerializationException& error)
    {
        EXPECT_TRUE(
            std::string(error.what()).starts_with("The maximum depth of 64 has been exceeded. Path 'Next.Next."))
            << error.what();
    }
    // Long chains are freed one link at a time, so the test does not recurse on teardown either.
    while (head)
        head = std::exchange(head->m_Next, nullptr);
}

TEST_F(JsonFuzzTest, WronglyTypedValuesAreClearErrorsAtTheirPath)
{
    struct Case
    {
        // A null Message marks a text that is expected to load.
        const char* Text;
        const char* Message;
    };
    // A wrong container is reported with the kind that was needed, a wrong leaf with the value
    // itself. 1.5 fails for its fraction and 1e20 because it does not fit an int; the empty path
    // in the last case is the root.
    const Case cases[] = {
        {R"({"Items": 5})",
         "Cannot deserialize an integer into type 'List<Item>', which needs an array. Path 'Items'."},
        {R"({"Main": [1]})", "Cannot deserialize an array into type 'Item', which needs an object. Path 'Main'."},
        {R"({"Log": [1, "x"]})", "Error converting value \"x\" to type 'int'. Path 'Log[1]'."},
        {R"({"Log": [1.5]})", "Error converting value 1.5 to type 'int'. Path 'Log[0]'."},
        {R"({"Counts": {"gold": true}})", "Error converting value true to type 'int'. Path 'Counts.gold'."},
        {R"({"Counts": []})",
         "Cannot deserialize an array into type 'Dictionary<string, int>', which needs an object. Path 'Counts'."},
        {R"({"Stats": "strong"})",
         "Cannot deserialize a string into type 'Stats', which needs an object. Path 'Stats'."},
        {R"({"Main": {"Level": 1e20}})", "Error converting value 1e+20 to type 'int'. Path 'Main.Level'."},
        {R"({"Main": {"Level": null}})", "Error converting value null to type 'int'. Path 'Main.Level'."},
        {R"({"Main": {"Name": 5}})", "Error converting value 5 to type 'string'. Path 'Main.Name'."},
        {R"({"Items": [{"$type": "Sword", "Sharpness": "sharp"}]})",
         "Error converting value \"sharp\" to type 'float'. Path 'Items[0].Sharpness'."},
        {R"({"odd key": {"Name": 5}})", nullptr},
        {"[]", "Cannot deserialize an array into type 'Inventory', which needs an object. Path ''."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Text);
        try
        {
            serializer.Deserialize<Engine::Ptr<Inventory>>(c.Text);
            // Reached by 'odd key': no member has that name, so its value is skipped unread,
            // although the same {"Name": 5} fails under 'Main'.
            EXPECT_EQ(c.Message, nullptr) << "no error";
        }
        catch (const JsonSerializationException& error)
        {
            // Ends the test before the comparison below, since comparing a string with a null
            // pointer is undefined.
            ASSERT_NE(c.Message, nullptr) << error.what();
            EXPECT_EQ(std::string(error.what()), c.Message);
        }
    }
}

TEST_F(JsonFuzzTest, RandomlyDamagedDocumentsLoadOrFailWithAJsonErrorOnly)
{
    const std::string text = ValidDocument();
    // Holds JSON punctuation, digits and letters of the literals and type names, so that many
    // edits stay close to valid JSON and get past the first characters.
    const std::string alphabet = "{}[]\":,0123456789.-eE truefalsn$type\\Sword";
    // The fixed seed makes each run produce the same damage, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round)
    {
        std::string damaged = text;
        // Gives 1 to 4 edits.
        const int edits = 1 + static_cast<int>(random() % 4);
        // Erasing could empty the text, and the modulo by its size below would then divide by
        // zero.
        for (int edit = 0; edit < edits && !damaged.empty(); ++edit)
        {
            const size_t at = random() % damaged.size();
            const char replacement = alphabet[random() % alphabet.size()];
            switch (random() % 3)
            {
            case 0:
                damaged[at] = replacement;
                break;
            case 1:
                damaged.insert(damaged.begin() + static_cast<std::ptrdiff_t>(at), replacement);
                break;
            default:
                damaged.erase(at, 1);
                break;
            }
        }
        try
        {
            // The result is ignored because damage may leave a valid document, for example when a
            // letter inside a name changes.
            serializer.Deserialize<Engine::Ptr<Inventory>>(damaged);
        }
        catch (const Engine::JsonException&)
        {
        }
        catch (const std::exception& error)
        {
            // Any other standard exception means an error escaped without being turned into a JSON
            // error; the damaged text is printed to reproduce it.
            ADD_FAILURE() << "unexpected " << Engine::DescribeException(error) << " for " << damaged;
        }
    }
}

} // namespace JsonFuzzTests
