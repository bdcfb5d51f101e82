/*
 * Checks how the save, configuration and log folders are chosen, named and created, using real
 * folders below the fixture's data folder. SetUp points HOME into that folder and unsets the three
 * XDG variables, so each test sets just what it needs and the user's own folders stay out of it.
 * The company switch and the save folder override outlive a test, so TearDown puts both back. The
 * expected paths count on "cogfront" as the product name unless a test sets another.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "platform/runtime/Application.h"
#include "platform/testing/EngineFixture.h"
#include "utils/paths/StandardPaths.h"
#include "utils/testing/ScopedEnvironmentVariable.h"

namespace Vesk::Utils::StandardPathsTests
{
namespace
{

using Engine::Application;
using Testing::ScopedEnvironmentVariable;

// Every variable the folders read, under the test's control and restored afterwards.
class StandardPathsTest : public Engine::EngineFixture
{
protected:
    // The base fixture is set up first because Folder asks it for the data folder.
    void SetUp() override
    {
        Engine::EngineFixture::SetUp();
        home.emplace("HOME", Folder("home"));
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"})
            cleared.emplace_back(std::make_unique<ScopedEnvironmentVariable>(variable, std::nullopt));
    }

    void TearDown() override
    {
        // The variables are restored in the reverse order of SetUp, before the base fixture is
        // torn down.
        cleared.clear();
        home.reset();
        StandardPaths::SetIncludeCompanyName(false);
        StandardPaths::SetSaveDataDirectory("");
        Engine::EngineFixture::TearDown();
    }

    std::string Folder(const std::string& name) const { return (dataFolder() / name).string(); }

    // Optional so that it can be built in SetUp, once the data folder is known, and ended in
    // TearDown.
    std::optional<ScopedEnvironmentVariable> home;
    // Held by pointer, so growth of the vector moves the pointers and leaves each guard where it
    // was built.
    std::vector<std::unique_ptr<ScopedEnvironmentVariable>> cleared;
};

// One row for each reader: the function, the variable it follows and its default place, relative
// to the test's data folder.
struct FolderCase
{
    const char* name;
    std::string (*read)();
    const char* variable;
    const char* homeRelative;
};

const FolderCase FOLDER_CASES[] = {
    {"save", &StandardPaths::SaveDataDirectory, "XDG_DATA_HOME", "home/.local/share"},
    {"config", &StandardPaths::ConfigDirectory, "XDG_CONFIG_HOME", "home/.config"},
    {"log", &StandardPaths::LogDirectory, "XDG_STATE_HOME", "home/.local/state"},
};

TEST_F(StandardPathsTest, EachFolderFollowsItsVariableElseHomeAndIsCreated)
{
    for (const auto& folder : FOLDER_CASES)
    {
        SCOPED_TRACE(folder.name);
        ScopedEnvironmentVariable variable(folder.variable, Folder("xdg"));
        EXPECT_EQ(folder.read(), Folder("xdg") + "/cogfront");
        EXPECT_TRUE(std::filesystem::is_directory(Folder("xdg") + "/cogfront"));

        // Empty and relative values are ignored, as the XDG rules say; no "Saves" folder is added.
        for (const char* ignored : {"", "relative/folder"})
        {
            variable.Set(std::string(ignored));
            const std::string expected = Folder(folder.homeRelative) + "/cogfront";
            EXPECT_EQ(folder.read(), expected) << "value '" << ignored << "'";
            EXPECT_TRUE(std::filesystem::is_directory(expected));
        }
    }
    // The last-resort fallback logs a warning, so an empty log shows that HOME was enough in every
    // case.
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(StandardPathsTest, CompanyAndProductNamesAreCleanedFolderNames)
{
    ScopedEnvironmentVariable variable("XDG_DATA_HOME", Folder("xdg"));
    Application::SetCompanyName("North");
    Application::SetProductName("Tile/ One");
    // The slash becomes an underscore and the space stays, so the product name gives one folder
    // and not two.
    EXPECT_EQ(StandardPaths::SaveDataDirectory(), Folder("xdg") + "/Tile_ One");
    StandardPaths::SetIncludeCompanyName(true);
    EXPECT_EQ(StandardPaths::SaveDataDirectory(), Folder("xdg") + "/North/Tile_ One");

    // A name of dots cannot climb out of the folder.
    Application::SetCompanyName("..");
    EXPECT_EQ(StandardPaths::SaveDataDirectory(), Folder("xdg") + "/__/Tile_ One");
    Application::SetCompanyName("");
    // The switch is still on, but an empty company name adds neither a folder nor a second slash.
    EXPECT_EQ(StandardPaths::SaveDataDirectory(), Folder("xdg") + "/Tile_ One");
}

TEST_F(StandardPathsTest, ASetSaveFolderIsUsedAsItIsUntilCleared)
{
    ScopedEnvironmentVariable variable("XDG_DATA_HOME", Folder("xdg"));
    StandardPaths::SetSaveDataDirectory(Folder("run/saves"));
    EXPECT_EQ(StandardPaths::SaveDataDirectory(), Folder("run/saves")) << "no product folder below it";
    EXPECT_TRUE(std::filesystem::is_directory(Folder("run/saves")));
    EXPECT_EQ(StandardPaths::ConfigDirectory(), Folder("home/.config") + "/cogfront") << "only the saves move";
    StandardPaths::SetSaveDataDirectory("");
    // Clearing the override brings the variable and the product folder back into play.
    EXPECT_EQ(StandardPaths::SaveDataDirectory(), Folder("xdg") + "/cogfront");
}

TEST_F(StandardPathsTest, AppendDirectoryCleansAndSkipsEmptyNames)
{
    EXPECT_EQ(StandardPaths::AppendDirectory("/a", ""), "/a");
    EXPECT_EQ(StandardPaths::AppendDirectory("/a/", "b"), "/a/b");
    // The length is given because a plain literal would end at the NUL; x, NUL, y, slash and z
    // make 5 characters.
    EXPECT_EQ(StandardPaths::AppendDirectory("/a", std::string_view("x\0y/z", 5)), "/a/x_y_z");
    EXPECT_EQ(StandardPaths::AppendDirectory("/a", "."), "/a/_");
    // Three dots are an ordinary file name, so only "." and ".." are replaced.
    EXPECT_EQ(StandardPaths::AppendDirectory("/a", "..."), "/a/...");
    EXPECT_EQ(StandardPaths::CleanForPath("Tile: One"), "Tile: One"); // only '/' and NUL are refused here
}

TEST_F(StandardPathsTest, WithoutAUsableHomeThePersistentDataFolderIsUsed)
{
    // SetUp has already unset the XDG variables, so without HOME nothing is left but the last
    // resort.
    home->Set(std::nullopt);
    EXPECT_EQ(StandardPaths::SaveDataDirectory(), Application::persistentDataPath());
    home->Set(std::string("relative"));
    EXPECT_EQ(StandardPaths::LogDirectory(), Application::persistentDataPath());
    // Each of the two reads logs its own warning; the second, checked below, names the variable of
    // the log folder.
    ASSERT_EQ(log().Entries().size(), 2u);
    EXPECT_NE(log().Entries()[1].Message.find("Neither XDG_STATE_HOME nor HOME names an absolute folder: using "
                                              "the persistent data folder '" +
                                              Application::persistentDataPath() + "'"),
              std::string::npos);
}

TEST_F(StandardPathsTest, AFolderThatCannotBeCreatedRaisesAnInputOutputError)
{
    ScopedEnvironmentVariable variable("XDG_CONFIG_HOME", Folder("blocked"));
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // folder is asked for.
    std::ofstream(Folder("blocked")) << "a file, not a folder";
    EXPECT_THROW(StandardPaths::ConfigDirectory(), Engine::IOException);
    std::ofstream(Folder("blocked2")) << "x";
    variable.Set(Folder("blocked2/below"));
    try
    {
        StandardPaths::ConfigDirectory();
        ADD_FAILURE() << "no error";
    }
    catch (const Engine::IOException& error)
    {
        // The searched text stops before a closing quote because the product folder follows
        // "below" in the message.
        EXPECT_NE(std::string(error.what()).find("Could not create the folder '" + Folder("blocked2/below")),
                  std::string::npos);
    }
}

TEST_F(StandardPathsTest, EditorLogPathIsUnknownHere)
{
    EXPECT_EQ(StandardPaths::EditorLogPath(), std::filesystem::current_path().string());
    ASSERT_EQ(log().Entries().size(), 1u);
    EXPECT_EQ(log().Entries()[0].Message, "Unknown platform. Cannot resolve Log file folder for this platform.");
}

} // namespace
} // namespace Vesk::Utils::StandardPathsTests
