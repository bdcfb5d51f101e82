/*
 * Runs one test per table row, each with a dependency that could never be satisfied, in parallel
 * or sequential mode. The row's files and a common setup are written and read without complaint,
 * because each file is correct taken alone. Loading the setup then brings the mistake to light: it
 * is logged, the wait is dropped and the load still completes. The row's last two fields say which
 * message and which failed files to expect.
 */
#include "LoaderTestSupport.h"
#include "platform/assets/AssetDatabase.h"

namespace LoaderContentErrorTests
{

using LoaderTests::AuthoredLoaderFixture;
using Vesk::Loader::LoadSetupDefinition;
namespace LoaderUtils = Vesk::Loader::LoaderUtils;
using Strings = std::vector<std::string>;

// Waits that would never end are authored mistakes found only when the setup is planned: each is logged and counts
// the file of the definition named as failed in its database.
struct WaitCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores, as GoogleTest requires.
    const char* Name;
    // True turns parallel loading off. The pairs of rows with the same files show where both modes
    // agree and where they differ.
    bool Sequential;
    // Path and text of each file besides "Setup.json", which loads the group "G".
    std::vector<std::pair<std::string, std::string>> Files;
    // Part of the error message, which has to occur in exactly one logged error. Some rows stop in
    // the middle of the text because more follows it.
    const char* Logged;
    // The failed files in the order the database lists them, compared as a whole, so an extra file
    // fails the test too.
    Strings Failed;
};

// The argument is raw JSON, one or more references separated by commas. No _UniqueID is written,
// so messages name the item after its file: 'A' for "A.json".
std::string ItemFile(const std::string& dependencies = "")
{
    return R"({"$type": "Tests.TestLoadItem", "_Dependencies": [)" + dependencies + "]}";
}

// Groups are named by their IDs in messages.
std::string GroupFile(const std::string& id, const std::string& items, const std::string& dependencies = "")
{
    // The ID's quotes are split between the neighbouring raw strings. GroupFile("G", R"({"$ref":
    // "A"})") gives "_UniqueID": "G", "_LoadItems": [{"$ref": "A"}], "_Dependencies": []. Nothing
    // is escaped, so the arguments must already be valid JSON.
    return R"({"$type": "Vesk.Loader.LoadGroupDefinition", "_UniqueID": ")" + id + R"(", "_LoadItems": [)" + items +
           R"(], "_Dependencies": [)" + dependencies + "]}";
}

// In a cycle one wait is dropped and just the file holding that wait counts as failed. With A
// needing B, B needing A and A listed first, B starts without waiting for A, A's wait for B stays,
// and "B.json" alone is blamed.
const WaitCase WaitCases[] = {
    {"ItemWaitingForItselfInParallel",
     false,
     {{"A.json", ItemFile(R"({"$ref": "A"})")}, {"G.json", GroupFile("G", R"({"$ref": "A"})")}},
     "'A' starts without waiting for 'A' (cycle 'A' -> 'A'",
     {"A.json"}},
    {"ItemWaitingForItselfInSequence",
     true,
     {{"A.json", ItemFile(R"({"$ref": "A"})")}, {"G.json", GroupFile("G", R"({"$ref": "A"})")}},
     "'A' starts without waiting for 'A' (cycle 'A' -> 'A'",
     {"A.json"}},
    {"ItemsWaitingForEachOtherInParallel",
     false,
     {{"A.json", ItemFile(R"({"$ref": "B"})")},
      {"B.json", ItemFile(R"({"$ref": "A"})")},
      {"G.json", GroupFile("G", R"({"$ref": "A"}, {"$ref": "B"})")}},
     "'B' starts without waiting for 'A' (cycle 'B' -> 'A' -> 'B'",
     {"B.json"}},
    {"ItemsWaitingForEachOtherInSequence",
     true,
     {{"A.json", ItemFile(R"({"$ref": "B"})")},
      {"B.json", ItemFile(R"({"$ref": "A"})")},
      {"G.json", GroupFile("G", R"({"$ref": "A"}, {"$ref": "B"})")}},
     "'B' starts without waiting for 'A' (cycle 'B' -> 'A' -> 'B'",
     {"B.json"}},
    {"GroupWaitingForItself",
     false,
     {{"A.json", ItemFile()}, {"G.json", GroupFile("G", R"({"$ref": "A"})", R"({"$ref": "G"})")}},
     "group 'G' starts without waiting for group 'G' (cycle 'G' -> 'G'",
     {"G.json"}},
    {"GroupWaitingForAGroupTheSetupDoesNotLoad",
     false,
     {{"A.json", ItemFile()},
      {"Other.json", GroupFile("Other", "")},
      {"G.json", GroupFile("G", R"({"$ref": "A"})", R"({"$ref": "Other"})")}},
     "Load group 'G' depends on group 'Other', which the setup does not load",
     {"G.json"}},
    {"ItemWaitingForOneTheSetupDoesNotLoadInParallel",
     false,
     {{"Stray.json", ItemFile()},
      {"User.json", ItemFile(R"({"$ref": "Stray"})")},
      {"G.json", GroupFile("G", R"({"$ref": "User"})")}},
     "Load item 'User' depends on 'Stray', which the setup does not load",
     {"User.json"}},
    // The sort meets the stray item first and names it too.
    {"ItemWaitingForOneTheSetupDoesNotLoadInSequence",
     true,
     {{"Stray.json", ItemFile()},
      {"User.json", ItemFile(R"({"$ref": "Stray"})")},
      {"G.json", GroupFile("G", R"({"$ref": "User"})")}},
     "Load item 'Stray' has no prepared sorting group, is it assigned to a group?",
     {"Stray.json", "User.json"}},
};

class WaitContentErrorTest : public AuthoredLoaderFixture, public ::testing::WithParamInterface<WaitCase>
{
};

TEST_P(WaitContentErrorTest, IsLoggedAndCountsTheFileOnceTheSetupLoads)
{
    const WaitCase& c = GetParam();
    // Has to be set before the setup is loaded, since the mode decides how the waits are planned.
    LoaderUtils::SetDisableParallelLoad(c.Sequential);
    Write("Setup.json", R"({"$type": "Vesk.Loader.LoadSetupDefinition", "_Groups": [{"$ref": "G"}]})");
    for (const auto& [path, text] : c.Files)
        Write(path, text);
    database = std::make_unique<Engine::AssetDatabase>(root);
    // The row's files plus "Setup.json".
    ASSERT_EQ(database->LoadAll(), static_cast<int>(c.Files.size()) + 1);
    // Proves that reading the files finds nothing wrong, so the failed files seen at the end come
    // from loading the setup.
    ASSERT_TRUE(database->FailedFiles().empty());

    auto setup = database->Get<LoadSetupDefinition>("Setup");
    ASSERT_TRUE(setup);
    Engine::Task<> task;
    LoadToEnd(setup, task);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(ErrorsWith(c.Logged), 1);
    EXPECT_EQ(database->FailedFiles(), c.Failed);
    // In the cycle rows the assets refer to each other or to themselves. Clearing the database
    // drops these references so that the assets can be freed.
    database->Clear();
}

INSTANTIATE_TEST_SUITE_P(Cases, WaitContentErrorTest, ::testing::ValuesIn(WaitCases),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.Name); });

} // namespace LoaderContentErrorTests
