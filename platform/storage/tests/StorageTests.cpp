/*
 * Exercises the storage layer on real files: atomic writes, the resolving of names in the data
 * folder, the preference store and the moving aside of files. The fixture gives each test a
 * temporary folder and a log sink in memory, so whole folder listings and exact messages can be
 * compared. The parts build on one another: a preference save goes through the atomic writer, so a
 * fault injected there makes Save fail, and the global store takes its path from the persistent
 * root. Injector, global store, root and logger settings are shared by the process, so they are
 * put back after each test.
 */
#include "platform/io/FileText.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/MoveAside.h"
#include "platform/storage/PreferenceStore.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <vector>

#include <unistd.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/diagnostics/Exceptions.h"
#include "platform/diagnostics/Log.h"

using namespace Engine;

namespace
{

class StorageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::random_device device;
        // The random suffix keeps test processes running at the same time out of each other's
        // folders, which the exact folder listings depend on.
        _folder = std::filesystem::temp_directory_path() / ("storage-tests-" + std::to_string(device()));
        std::filesystem::create_directories(_folder);
        _log = std::make_shared<MemoryLogSink>();
        Logger::AddSink(_log);
        Logger::SetStderrEnabled(false);
    }

    void TearDown() override
    {
        // TearDown also runs when an ASSERT ends a test early, so an injector left in place cannot
        // fail the writes of the next test.
        AtomicFile::SetFaultInjector(nullptr);
        PreferenceStore::ResetGlobal();
        DataFolder::ResetPersistentRoot();
        Logger::RemoveSink(_log);
        Logger::SetStderrEnabled(true);
        std::filesystem::remove_all(_folder);
    }

    std::filesystem::path Path(const std::string& name) const { return _folder / name; }

    void WriteRaw(const std::filesystem::path& path, const std::string& text) const
    {
        // Writes past AtomicFile, so a test can plant damaged text or leftovers without setting
        // off the writer's own cleaning up. The parent folder must exist already, as a stream does
        // not create it.
        std::ofstream(path, std::ios::binary) << text;
    }

    std::string Read(const std::filesystem::path& path) const { return ReadAllText(path); }

    std::vector<std::string> FolderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_folder))
            names.push_back(entry.path().filename().string());
        // directory_iterator gives no fixed order, so the names are sorted before tests compare
        // them. Only the top level is listed, with folders and links included.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path _folder;
    std::shared_ptr<MemoryLogSink> _log;
};

} // namespace

// ---- AtomicFile ----

TEST_F(StorageTest, AtomicWriteCreatesAndReplacesFiles)
{
    const auto target = Path("save.dat");
    AtomicFile::WriteAllText(target, "first");
    EXPECT_EQ(Read(target), "first");
    AtomicFile::WriteAllText(target, "second, longer text");
    EXPECT_EQ(Read(target), "second, longer text");
    const std::vector<uint8_t> bytes = {0, 1, 2, 255};
    AtomicFile::WriteAllBytes(target, bytes);
    // The length is given because the text starts with a zero byte; without it the string would
    // end there and be empty.
    EXPECT_EQ(Read(target), std::string("\0\1\2\xFF", 4));
    // After three writes the target is the only entry, so no temporary stayed behind.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"save.dat"});
}

TEST_F(StorageTest, FailedWriteAtAnyStepLeavesTheOldFileAndNoTemporary)
{
    const auto target = Path("save.dat");
    AtomicFile::WriteAllText(target, "old content");
    const AtomicWriteStep steps[] = {AtomicWriteStep::CreateTemporary, AtomicWriteStep::Write, AtomicWriteStep::Flush,
                                     AtomicWriteStep::Rename};
    for (const AtomicWriteStep failing : steps)
    {
        // Fails exactly one step per round and lets the others run. Setting it again replaces the
        // injector of the round before.
        AtomicFile::SetFaultInjector([failing](AtomicWriteStep step) { return step == failing; });
        std::string error;
        EXPECT_FALSE(AtomicFile::TryWriteAllText(target, "new content", error));
        EXPECT_EQ(error, "Could not write '" + target.string() + "': " + AtomicFile::StepDescription(failing) +
                             ": injected failure");
        EXPECT_EQ(Read(target), "old content");
        // Whichever step fails, the temporary must be gone again and the target untouched, even
        // when the new text was already written in full and only the rename failed.
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"save.dat"});
    }
    AtomicFile::SetFaultInjector(nullptr);
    // WriteAllText reports by exception what TryWriteAllText reports by its result and error text.
    // The injector set inside stays until TearDown clears it.
    EXPECT_THROW(
        {
            AtomicFile::SetFaultInjector([](AtomicWriteStep step) { return step == AtomicWriteStep::Rename; });
            AtomicFile::WriteAllText(target, "x");
        },
        IOException);
}

TEST_F(StorageTest, AWriteRemovesOnlyTheTemporariesACrashedWriteOfTheSameTargetLeft)
{
    // Above the kernel's largest process id: no process has it.
    const std::string crashed = std::to_string(4194305);
    // The parent is a live process other than this one, so a temporary with its id may belong to a
    // write still going on and has to stay.
    const std::string running = std::to_string(::getppid());
    const std::string self = std::to_string(::getpid());
    struct Case
    {
        std::string Name;
        bool Removed;
    };
    // A name is removed only when it is the target's name, ".tmp-", a process id, "-" and a
    // counter, both numbers in plain decimal. So "save.dat.tmp-4194305-17" goes, while a leading
    // zero in either number, a plus sign, process id 0, a missing number or text after the counter
    // keeps the file.
    const std::vector<Case> cases = {
        {"save.dat.tmp-" + crashed + "-0", true},
        {"save.dat.tmp-" + crashed + "-17", true},
        // An earlier process with this process's id, whose write is not in flight now.
        {"save.dat.tmp-" + self + "-99999", true},
        {"save.dat.tmp-" + running + "-3", false},
        {"save.bkp", false},
        {"save.bkp.1", false},
        {"save.dat.bkp", false},
        {"save.dat.tmp-" + crashed + "-5.bkp", false},
        {"save.dat.tmp-" + crashed + "-", false},
        {"save.dat.tmp--5", false},
        {"save.dat.tmp-0" + crashed + "-5", false},
        {"save.dat.tmp-" + crashed + "-05", false},
        {"save.dat.tmp-+" + crashed + "-5", false},
        {"save.dat.tmp-" + crashed, false},
        {"save.dat.tmp-0-5", false},
        {"xsave.dat.tmp-" + crashed + "-1", false},
        {"other.dat.tmp-" + crashed + "-1", false},
        {"save.da.tmp-" + crashed + "-1", false},
    };
    const auto target = Path("save.dat");
    WriteRaw(target, "old content");
    for (const Case& entry : cases)
        WriteRaw(Path(entry.Name), "left over");
    // A folder or a link of that name is not a temporary this writer made.
    const std::string folderName = "save.dat.tmp-" + crashed + "-7";
    const std::string linkName = "save.dat.tmp-" + crashed + "-8";
    std::filesystem::create_directory(Path(folderName));
    // The link points at a real file, so the checks at the end can tell whether the link was
    // removed or the file behind it changed.
    std::filesystem::create_symlink(Path("save.bkp"), Path(linkName));

    // This one write does the cleaning up too: everything above was planted before it, and
    // everything below looks at what it left.
    AtomicFile::WriteAllText(target, "new content");

    EXPECT_EQ(Read(target), "new content");
    for (const Case& entry : cases)
        EXPECT_EQ(std::filesystem::exists(Path(entry.Name)), !entry.Removed) << entry.Name;
    EXPECT_TRUE(std::filesystem::is_directory(Path(folderName)));
    EXPECT_TRUE(std::filesystem::is_symlink(Path(linkName)));
    EXPECT_EQ(Read(Path("save.bkp")), "left over");
}

TEST_F(StorageTest, WriteBelowARegularFileFailsWithTheSystemReason)
{
    WriteRaw(Path("blocker"), "not a folder");
    // The path runs through a regular file, so the system refuses it whatever the user's rights
    // are, even for root.
    const auto target = Path("blocker") / "save.dat";
    std::string error;
    EXPECT_FALSE(AtomicFile::TryWriteAllText(target, "data", error));
    EXPECT_EQ(error, "Could not write '" + target.string() + "': creating the temporary file failed: Not a directory");
    EXPECT_EQ(Read(Path("blocker")), "not a folder");
}

// ---- DataFolder ----

TEST_F(StorageTest, DataFolderResolvesNamesInsideTheRootOnly)
{
    const DataFolder folder(_folder);
    EXPECT_EQ(folder.Resolve("prefs.json"), _folder / "prefs.json");
    EXPECT_EQ(folder.Resolve("saves/slot1.dat"), _folder / "saves" / "slot1.dat");
    // Only a whole component of ".." is refused; a name that merely starts with two dots is an
    // ordinary one.
    EXPECT_EQ(folder.Resolve("..hidden"), _folder / "..hidden");

    struct Case
    {
        const char* Name;
        const char* Reason;
    };
    // "a/../../x" goes down one level and up two, so it would end beside the root. The backslash
    // is an ordinary character in a Linux file name, but it is refused all the same.
    const Case refused[] = {
        {"", "the name is empty"},
        {"../x", "'..' would leave the data folder"},
        {"a/../../x", "'..' would leave the data folder"},
        {"/etc/passwd", "absolute paths would leave the data folder"},
        {"a//b", "empty folder or file names are not allowed"},
        {"a/", "empty folder or file names are not allowed"},
        {"./a", "'.' is not allowed as a folder or file name"},
        {"a\\..\\b", "use '/' between folder names, not '\\'"},
    };
    for (const auto& test : refused)
    {
        // Filled beforehand so that the check below proves a refused name clears the path instead
        // of leaving the old one.
        std::filesystem::path path = "stale";
        std::string error;
        EXPECT_FALSE(folder.TryResolve(test.Name, path, error)) << test.Name;
        EXPECT_TRUE(path.empty());
        EXPECT_EQ(error, std::string("Invalid data file name '") + test.Name + "': " + test.Reason);
    }
    EXPECT_THROW(folder.Resolve("../x"), ArgumentException);
}

TEST_F(StorageTest, PersistentRootIsConfigurableAndDefaultsToXdgDataHome)
{
    DataFolder::SetPersistentRoot(_folder / "data");
    EXPECT_EQ(DataFolder::Persistent().Root(), _folder / "data");
    std::string error;
    EXPECT_TRUE(DataFolder::Persistent().EnsureExists(error));
    EXPECT_TRUE(std::filesystem::is_directory(_folder / "data"));

    WriteRaw(Path("file"), "x");
    EXPECT_FALSE(DataFolder(Path("file")).EnsureExists(error));
    // Only the start of the message is looked for, because the reason after it comes from the
    // system.
    EXPECT_NE(error.find("Could not create the data folder '" + Path("file").string() + "'"), std::string::npos);

    // A root that was set wins over the environment, so it has to be dropped before XDG_DATA_HOME
    // can show any effect.
    DataFolder::ResetPersistentRoot();
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied at once, because the setenv calls below may invalidate the pointer getenv returned.
    // Afterwards the pointer is only compared with null.
    const std::string saved = previous != nullptr ? previous : "";
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(DataFolder::Persistent().Root(), std::filesystem::path("/xdg/data/cogfront"));
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(DataFolder::DefaultPersistentRoot().filename(), "cogfront");
    // A relative XDG_DATA_HOME is ignored. The fallback depends on the machine, so the test checks
    // its last component and that it is not the relative path.
    EXPECT_NE(DataFolder::DefaultPersistentRoot(), std::filesystem::path("relative/ignored/cogfront"));
    // A variable that was unset is unset again, not set to an empty text; one that was set but
    // empty gets its empty value back.
    if (previous != nullptr)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

// ---- PreferenceStore ----

TEST_F(StorageTest, PreferencesRoundTripThroughTheFile)
{
    // The "prefs" folder does not exist yet, so Save has to create it.
    const auto file = Path("prefs/preferences.json");
    {
        PreferenceStore store(file);
        store.SetInt("lives", -3);
        store.SetInt("max", std::numeric_limits<int32_t>::max());
        store.SetFloat("volume", 0.1f);
        store.SetFloat("inf", std::numeric_limits<float>::infinity());
        // JSON has no number for infinity or NaN, so these two values check that the file format
        // carries them in some other way.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        // UTF-8 text with a two-byte and a four-byte character, to show that both come back byte
        // for byte.
        store.SetString("name", "Zo\xC3\xAB \xF0\x9F\x98\x80");
        store.SetString("empty", "");
        EXPECT_TRUE(store.HasUnsavedChanges());
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    PreferenceStore reloaded(file);
    EXPECT_EQ(reloaded.GetInt("lives"), -3);
    EXPECT_EQ(reloaded.GetInt("max"), std::numeric_limits<int32_t>::max());
    // The exact comparison is intended: the file must hold enough digits to give back the very
    // same float.
    EXPECT_EQ(reloaded.GetFloat("volume"), 0.1f);
    EXPECT_EQ(reloaded.GetFloat("inf"), std::numeric_limits<float>::infinity());
    // NaN is unequal to itself, so a plain comparison would fail even on a correct value.
    EXPECT_TRUE(std::isnan(reloaded.GetFloat("nan")));
    EXPECT_EQ(reloaded.GetString("name"), "Zo\xC3\xAB \xF0\x9F\x98\x80");
    EXPECT_TRUE(reloaded.HasKey("empty"));
    // A stored empty string is a value of its own and must not be taken for a missing key, which
    // would give "default".
    EXPECT_EQ(reloaded.GetString("empty", "default"), "");
    EXPECT_TRUE(_log->Entries().empty());
}

TEST_F(StorageTest, PreferenceKindsDefaultsAndDeletion)
{
    PreferenceStore store(Path("preferences.json"));
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetInt("missing", 9), 9);
    EXPECT_EQ(store.GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");
    store.SetInt("key", 4);
    EXPECT_EQ(store.GetFloat("key", 2.0f), 2.0f); // another kind reads as the default
    EXPECT_EQ(store.GetString("key", "s"), "s");
    std::string text = "stale";
    EXPECT_FALSE(store.TryGetString("key", text)); // an int is not a string
    EXPECT_EQ(text, "");
    EXPECT_FALSE(store.TryGetString("missing", text));
    // Changes the kind of the entry from int to string. From here on GetInt gives its default, as
    // one key never holds two kinds.
    store.SetString("key", "now text");
    EXPECT_EQ(store.GetInt("key", -1), -1);
    EXPECT_EQ(store.GetString("key"), "now text");
    EXPECT_TRUE(store.TryGetString("key", text));
    EXPECT_EQ(text, "now text");
    store.SetInt("other", 1);
    store.DeleteKey("key");
    EXPECT_FALSE(store.HasKey("key"));
    EXPECT_TRUE(store.HasKey("other"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("other"));
    ASSERT_TRUE(store.Save());
    // A new store reads the file, so this shows that the emptied state was written and not just
    // held in memory.
    EXPECT_FALSE(PreferenceStore(Path("preferences.json")).HasKey("other"));
}

TEST_F(StorageTest, CorruptPreferenceFileIsReportedKeptAndReplacedOnlyBySave)
{
    const auto file = Path("preferences.json");
    const std::string corrupt =
        "{\n  \"version\": 1,\n  \"entries\": {\n    \"lives\": {\"type\": \"int\", \"value\": 3,\n";
    WriteRaw(file, corrupt);

    PreferenceStore store(file);
    // The entry that was cut short is dropped as a whole, although its type and value had already
    // been read.
    EXPECT_FALSE(store.HasKey("lives"));
    EXPECT_EQ(store.GetInt("lives", 7), 7);
    const auto errors = _log->Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              "[PreferenceStore] The preference file '" + file.string() + "' is corrupt: Invalid JSON in '" +
                  file.string() +
                  "' at line 5, column 1: syntax error while parsing object key - unexpected end of input; "
                  "expected string literal. Starting from default preferences (0 entries kept). A copy was kept as '" +
                  file.string() + ".corrupt'.");
    // Loading copies the file but does not change it; the first Save is what replaces it.
    EXPECT_EQ(Read(file), corrupt);
    EXPECT_EQ(Read(Path("preferences.json.corrupt")), corrupt);

    store.SetInt("lives", 5);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(file).GetInt("lives"), 5);
    // The copy still holds the damaged text after a save and another load, since a file that loads
    // well gives no reason to copy again.
    EXPECT_EQ(Read(Path("preferences.json.corrupt")), corrupt);
}

TEST_F(StorageTest, BadEntriesAreSkippedAndTheRestIsKept)
{
    const auto file = Path("preferences.json");
    // "wrong" has a known type with a value that does not fit, and "odd" has a type the store does
    // not know. Each is skipped alone, so 2 of the 4 entries are kept.
    WriteRaw(file, R"({"version": 1, "entries": {
        "good": {"type": "int", "value": 12},
        "wrong": {"type": "int", "value": "twelve"},
        "odd": {"type": "colour", "value": 1},
        "text": {"type": "string", "value": "ok"}}})");
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("good"), 12);
    EXPECT_EQ(store.GetString("text"), "ok");
    EXPECT_FALSE(store.HasKey("wrong"));
    EXPECT_FALSE(store.HasKey("odd"));
    // Both bad entries are gathered into a single error, so one load logs one message however many
    // entries it skips.
    ASSERT_EQ(_log->Messages(LogLevel::Error).size(), 1u);
    const std::string message = _log->Messages(LogLevel::Error)[0];
    EXPECT_NE(message.find("entry 'wrong': field 'value' must be an integer, but is a string"), std::string::npos)
        << message;
    EXPECT_NE(message.find("entry 'odd': field 'value' has unknown type 'colour'"), std::string::npos) << message;
    EXPECT_NE(message.find("Skipped the bad entries (2 entries kept)"), std::string::npos) << message;
    // A file that was read in part is copied as well, because the next Save would lose the skipped
    // entries for good.
    EXPECT_TRUE(std::filesystem::exists(Path("preferences.json.corrupt")));
}

TEST_F(StorageTest, WrongShapeOrVersionStartsFromDefaults)
{
    // Here the frame around the entries is wrong, not one entry: the top-level type, the version
    // number, a missing version, or entries given as an array.
    const std::pair<const char*, const char*> cases[] = {
        {"[1, 2]", "expected an object at the top, but found array"},
        {R"({"version": 2, "entries": {}})", "unsupported version 2 (expected 1)"},
        {R"({"entries": {}})", "field 'version' is missing"},
        {R"({"version": 1, "entries": []})", "field 'entries' must be an object"},
    };
    for (const auto& [text, fragment] : cases)
    {
        // Without this the messages of earlier rounds would add up and the count of one would fail
        // from the second case on.
        _log->Clear();
        WriteRaw(Path("preferences.json"), text);
        PreferenceStore store(Path("preferences.json"));
        ASSERT_EQ(_log->Messages(LogLevel::Error).size(), 1u) << text;
        EXPECT_NE(_log->Messages(LogLevel::Error)[0].find(fragment), std::string::npos)
            << _log->Messages(LogLevel::Error)[0];
        EXPECT_EQ(Read(Path("preferences.json")), text);
    }
}

TEST_F(StorageTest, FailedSaveKeepsValuesInMemoryAndTheOldFile)
{
    const auto file = Path("preferences.json");
    PreferenceStore store(file);
    store.SetInt("level", 1);
    ASSERT_TRUE(store.Save());
    const std::string saved = Read(file);

    store.SetInt("level", 2);
    // Flushing comes before the rename, so the new text has got no further than the temporary file
    // when the save fails.
    AtomicFile::SetFaultInjector([](AtomicWriteStep step) { return step == AtomicWriteStep::Flush; });
    EXPECT_FALSE(store.Save());
    AtomicFile::SetFaultInjector(nullptr);
    EXPECT_EQ(_log->Messages(LogLevel::Error),
              std::vector<std::string>{"[PreferenceStore] Could not save preferences: Could not write '" +
                                       file.string() +
                                       "': flushing the temporary file to disk failed: injected failure"});
    EXPECT_EQ(Read(file), saved);
    EXPECT_EQ(store.GetInt("level"), 2);
    // The changed mark is cleared only by a save that succeeds, so the caller can simply try
    // again, as the next line does without setting the value anew.
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(file).GetInt("level"), 2);
}

TEST_F(StorageTest, ReloadDropsUnsavedChanges)
{
    PreferenceStore store(Path("preferences.json"));
    store.SetString("name", "kept");
    ASSERT_TRUE(store.Save());
    store.SetString("name", "unsaved");
    // True means the file was read well. The unsaved value existed only in memory, so it is gone
    // for good.
    EXPECT_TRUE(store.Reload());
    EXPECT_EQ(store.GetString("name"), "kept");
}

TEST_F(StorageTest, GlobalStoreLivesInThePersistentDataFolder)
{
    DataFolder::SetPersistentRoot(_folder / "app");
    // The path is fixed when the global store is opened, so a store opened earlier has to be
    // forgotten before the new root can count.
    PreferenceStore::ResetGlobal();
    const auto store = PreferenceStore::Global();
    EXPECT_EQ(store, PreferenceStore::Global());
    EXPECT_EQ(store->FilePath(), _folder / "app" / "preferences.json");
    store->SetInt("GameLoader.DisableParallelLoad", 1);
    ASSERT_TRUE(store->Save());
    PreferenceStore::ResetGlobal();
    // The old store is still held by the local pointer, so its address cannot be used again and
    // unequal pointers really mean a new object.
    EXPECT_NE(PreferenceStore::Global(), store);
    EXPECT_EQ(PreferenceStore::Global()->GetInt("GameLoader.DisableParallelLoad"), 1);
}

// ---- MoveAside ----

TEST_F(StorageTest, AFileMovedAsideTakesTheFirstFreeNameUpToTheLastOneAndNeverOneTaken)
{
    const auto file = Path("store.json");
    const std::string base = file.string() + ".bad";
    // Every name taken but the last one tried; each keeps what it holds.
    WriteRaw(base, base);
    // With the plain name this takes all but one of the MAX_ASIDE_NAMES names. Each file holds its
    // own number, so a name written over would show.
    for (int copy = 2; copy < MAX_ASIDE_NAMES; ++copy)
        WriteRaw(fmt::format("{}.{}", base, copy), std::to_string(copy));
    WriteRaw(file, "first");
    std::error_code code;
    const std::filesystem::path last = fmt::format("{}.{}", base, MAX_ASIDE_NAMES);
    EXPECT_EQ(MoveAside(file, ".bad", code), last);
    EXPECT_FALSE(code) << code.message();
    EXPECT_EQ(Read(last), "first");
    EXPECT_FALSE(std::filesystem::exists(file));

    // With that one taken too, the file stays as it is and nothing is written over.
    WriteRaw(file, "second");
    // The last name tried is returned on failure too, so the result looks the same as above and
    // only the error code tells that nothing was moved.
    EXPECT_EQ(MoveAside(file, ".bad", code), last);
    EXPECT_EQ(code, std::make_error_code(std::errc::file_exists));
    EXPECT_EQ(Read(file), "second");
    EXPECT_EQ(Read(last), "first");
    EXPECT_EQ(Read(base), base);
    EXPECT_EQ(Read(base + ".2"), "2");
    // The plain name and numbers 2 to MAX_ASIDE_NAMES make MAX_ASIDE_NAMES files, and the store
    // file that stayed adds one.
    EXPECT_EQ(FolderEntries().size(), static_cast<size_t>(MAX_ASIDE_NAMES + 1));
}
