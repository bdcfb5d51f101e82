/*
 * Runs JSON save storages over files in a save folder and over a scripted provider whose stored
 * text, backups and save count can be read back. Unless told otherwise, creating a storage already
 * loads it: the defaults are written into the object, then the stored text is laid over them. A
 * test therefore has to plant its file or set up its provider before it makes the storage. Several
 * storages made in one test with the same identifier share one file, which is how the tests reload
 * what was saved. The log gathers messages from the whole test, so some checks need it cleared
 * first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/encryption/Aes.h"
#include "data/encryption/Crypt.h"
#include "data/encryption/SaveSettings.h"
#include "data/saving/JSDataStorage.h"
#include "data/saving/JsonDataStorage.h"
#include "data/testing/SaveTestSupport.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/storage/AtomicFile.h"

namespace Vesk::Saving::DataStorageTests
{
namespace
{

using Engine::LogLevel;
using Serialization::JsonDescription;
using Testing::ScriptedProvider;

// The in-class values differ from those of WriteDefaults on purpose of the checks: 10 coins show
// that the defaults were applied, where 0 would show a bare object.
class Progress final : public ASaveObject
{
public:
    int m_Coins = 0;
    std::string m_Name;
    std::vector<int> m_Levels;
    // Left out of DescribeJson, so it does not appear in the saved texts compared below.
    int Initialized = 0;

    void WriteDefaults() override
    {
        m_Coins = 10;
        m_Name = "new";
        m_Levels.clear();
    }
    void OnInitialized() override { ++Initialized; }

    // The order of the Member calls is the order of the keys in the written text, and the exact
    // string comparisons depend on it.
    static void DescribeJson(JsonDescription<Progress>& json)
    {
        json.Member("Coins", &Progress::m_Coins);
        json.Member("Name", &Progress::m_Name);
        // A list described without Replace() is added to: SaveData::m_Rewards in the shared
        // serializer tests goes from one item to two when the same text is populated again.
        json.Member("Levels", &Progress::m_Levels).Replace();
    }
};

using ProgressStorage = JsonDataStorage<Progress>;

const std::string PASSWORD(SaveSettings::DATA_CONTAINER_PASSWORD);

// Uses the password and salt that a default MakeStorage() works with, so a test can plant a file
// which that storage is able to read.
std::string Encrypted(std::string_view text) { return Crypt<Aes>(PASSWORD, SaveSettings::SALT).Encrypt(text); }

// A failed decryption marks the test as failed but does not stop it; the caller then compares
// whatever ended up in text.
std::string Decrypted(std::string_view stored)
{
    std::string text;
    EXPECT_TRUE(Crypt<Aes>(PASSWORD, SaveSettings::SALT).Decrypt(stored, text));
    return text;
}

// Every value differs from both the in-class values and the defaults, so a reload that quietly
// fell back to either would be noticed.
void Fill(Progress& progress)
{
    progress.m_Coins = 120;
    progress.m_Name = "orchard";
    progress.m_Levels = {1, 2};
}

class DataStorageTest : public Testing::SaveFixture
{
protected:
    // The default identifier "progress" maps to progress.dat in the save folder, the file most
    // tests plant or inspect.
    Engine::Ptr<ProgressStorage> MakeStorage(const std::string& password = PASSWORD, const std::string& id = "progress")
    {
        return Engine::MakeObject<ProgressStorage>(id, password);
    }
};

TEST_F(DataStorageTest, ANewStorageOfAMissingFileStartsFromItsDefaultsAndWritesNothing)
{
    const auto storage = MakeStorage();
    EXPECT_FALSE(storage->SaveFileExists());
    // A missing file counts as loaded, not as an error: the object is initialized once and the log
    // stays empty.
    EXPECT_TRUE(storage->IsLoaded());
    EXPECT_EQ(storage->Data()->m_Coins, 10);
    EXPECT_EQ(storage->Data()->Initialized, 1);
    EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "progress.dat"));
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(DataStorageTest, SavedObjectsReadBackAsPlainJsonOrEncryptedText)
{
    // Decrypted() works with PASSWORD whatever the loop variable holds, so the second entry has to
    // lead to the same key.
    for (const std::string password : {"", "PaleOrchard"})
    {
        SCOPED_TRACE(password);
        {
            // The inner scope ends this storage before the reload, so the values checked
            // afterwards come from the file and not from a shared object.
            const auto storage = MakeStorage(password);
            Fill(*storage->Data());
            EXPECT_TRUE(storage->Save());
            const std::string stored = ReadSaveFile("progress.dat").value_or("");
            EXPECT_EQ(password.empty() ? stored : Decrypted(stored),
                      R"({"Coins":120,"Name":"orchard","Levels":[1,2]})");
            // What ExternalSaveData gives is what a save writes.
            EXPECT_EQ(storage->ExternalSaveData(), stored);
        }
        const auto reloaded = MakeStorage(password);
        EXPECT_TRUE(reloaded->SaveFileExists());
        EXPECT_EQ(reloaded->Data()->m_Coins, 120);
        EXPECT_EQ(reloaded->Data()->m_Levels, (std::vector<int>{1, 2}));
        // Without this the encrypted round would start on the plain JSON of the first round, log a
        // decryption error and fail the empty-log check after the loop.
        std::filesystem::remove(SaveFolder() / "progress.dat");
    }
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(DataStorageTest, AKnownObjectIsStoredAsTheKnownBase64Text)
{
    // The text checked once with the command line (key and vector as in the cipher's own known-answer test):
    //   printf '%s' '{"Coins":120,"Name":"orchard","Levels":[1,2]}' |
    //     openssl enc -aes-128-cbc -K 0e8ea2f7a597916c81c8610e8f6544f6 -iv b0185f69a3e496e4ac924b1517081edd -base64 -A
    const auto storage = MakeStorage();
    Fill(*storage->Data());
    storage->Save();
    // Saving and loading with the same changed key or padding would still agree with each other; a
    // fixed text catches such a change, which would make existing files unreadable. The JSON has
    // 45 characters, padded to three 16-byte blocks, and 48 bytes give these 64 Base64 characters.
    EXPECT_EQ(ReadSaveFile("progress.dat"), "qCVR9Qt/8TEr/2/FFfCCINkLFzq5oPRIkzU24jU12eWbLhR0tB8jg9nIv9yG7vW2");
}

// One stored text that cannot be loaded, with the log message it must cause and the coins that
// remain.
struct DamagedText
{
    const char* name;
    std::string stored;
    const char* error;
    int coins; // what the object holds afterwards: the defaults plus whatever was read
};

TEST_F(DataStorageTest, UnreadableStoredTextsAreBackedUpAndTheNextSaveReplacesThem)
{
    // These 13 characters pad to one 16-byte block, or 24 Base64 characters. The truncated case
    // keeps 20 of them, which carry 15 bytes, so no whole block is left to decrypt.
    const std::string good = Encrypted(R"({"Coins":120})");
    // In both JSON cases Coins stands before the broken member, so 7 has already been read when
    // the failure comes and is kept, while Name still has its default.
    const std::vector<DamagedText> cases = {
        {"not Base64", "\x01\x02 not Base64 \xFF", "Unable to Decrypt file", 10},
        {"truncated ciphertext", good.substr(0, 20) + "==", "Unable to Decrypt file", 10},
        {"bad JSON", Encrypted(R"({"Coins":7,"Name":)"),
         "Failed to deserialize following JSON string when loading 'progress'", 7},
        {"a member of the wrong kind", Encrypted(R"({"Coins":7,"Name":[1]})"),
         "Failed to deserialize following JSON string when loading 'progress'", 7},
        {"an empty text", Encrypted(""), "The text of 'progress' is empty", 10},
    };
    // The rounds build on each other: backups stay in the folder, so the expected backup name and
    // file count both follow from index.
    for (size_t index = 0; index < cases.size(); ++index)
    {
        const DamagedText& damaged = cases[index];
        SCOPED_TRACE(damaged.name);
        WriteSaveFile("progress.dat", damaged.stored);
        // Earlier rounds logged the same messages, which would otherwise satisfy the checks of
        // this one.
        log().Clear();
        const auto storage = MakeStorage();
        EXPECT_TRUE(storage->IsLoaded());
        EXPECT_TRUE(storage->SaveFileExists());
        EXPECT_TRUE(WasLogged(LogLevel::Error, damaged.error));
        EXPECT_TRUE(WasLogged(LogLevel::Warning, "Making backup file ("));
        // The first unreadable text is the backup; each later one is kept beside it.
        const std::string backup = index == 0 ? "progress.bkp" : "progress.bkp." + std::to_string(index);
        EXPECT_EQ(ReadSaveFile(backup), damaged.stored);
        EXPECT_EQ(storage->Data()->m_Coins, damaged.coins);
        EXPECT_EQ(storage->Data()->m_Name, "new");

        storage->Data()->m_Coins = 55;
        storage->Save();
        EXPECT_EQ(Decrypted(ReadSaveFile("progress.dat").value_or("")), R"({"Coins":55,"Name":"new","Levels":[]})");
        EXPECT_EQ(ReadSaveFile(backup), damaged.stored);
        // The file was replaced, not written in place: nothing but it and the backups is in the folder.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(SaveFolder()), {}),
                  static_cast<std::ptrdiff_t>(index + 2));
    }
}

TEST_F(DataStorageTest, AnEmptyObjectIsASaveOfTheDefaultsButAnEmptyFileIsNot)
{
    // An object that names no member is valid JSON, so the defaults stand without an error or a
    // backup.
    WriteSaveFile("progress.dat", Encrypted("{}"));
    EXPECT_EQ(MakeStorage()->Data()->m_Coins, 10);
    EXPECT_TRUE(log().Entries().empty());
    EXPECT_FALSE(ReadSaveFile("progress.bkp").has_value());

    const auto provider = Engine::MakeObject<ScriptedProvider>(std::string());
    // The storage itself is dropped at once; creating it is enough to load the empty text, log the
    // error and hand the text to the provider as a backup.
    Engine::MakeObject<JSDataStorage<Progress>>("plain", provider, "");
    EXPECT_TRUE(WasLogged(LogLevel::Error, "The text of 'plain' is empty"));
    EXPECT_EQ(provider->Backups(), (std::vector<std::string>{""}));
}

TEST_F(DataStorageTest, AParseFailureLogsOnlyTheStartOfALongText)
{
    // The string is never closed, so parsing fails at the end of 9 + 5000 = 5009 characters. The
    // log entry quotes the beginning and gives that total.
    const std::string text = R"({"Name":")" + std::string(5000, 'x');
    WriteSaveFile("progress.dat", text);
    MakeStorage("");
    const std::vector<std::string> errors = Logged(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_LT(errors[0].size(), 600u);
    // rfind with position 0 can match at the very start alone, so this is a starts-with check.
    EXPECT_EQ(errors[0].rfind("[JsonDataStorage<Progress>] (progress) Failed to deserialize following JSON string when "
                              R"(loading 'progress' (exception below): {"Name":"xxx)",
                              0),
              0u);
    EXPECT_NE(errors[0].find("(" + std::to_string(text.size()) + " characters in all)"), std::string::npos);
    // Shortening applies to the log; the backup holds the complete text.
    EXPECT_EQ(ReadSaveFile("progress.bkp"), text);
}

TEST_F(DataStorageTest, AWriteInterruptedAtAnyStepLeavesTheOldFileWhole)
{
    const auto storage = MakeStorage();
    storage->Save();
    const std::string old = ReadSaveFile("progress.dat").value_or("");
    // The injector is set through a static call and would outlast this test, so the destructor
    // clears it even if the test is left by an exception.
    struct InjectorReset
    {
        ~InjectorReset() { Engine::AtomicFile::SetFaultInjector({}); }
    } reset;
    for (const Engine::AtomicWriteStep failing :
         {Engine::AtomicWriteStep::CreateTemporary, Engine::AtomicWriteStep::Write, Engine::AtomicWriteStep::Flush,
          Engine::AtomicWriteStep::Rename})
    {
        SCOPED_TRACE(Engine::AtomicFile::StepDescription(failing));
        // Returning true makes that one step fail and lets the others through, so each round
        // breaks the write at a different point.
        Engine::AtomicFile::SetFaultInjector([failing](Engine::AtomicWriteStep step) { return step == failing; });
        // The long name makes the new text differ from the old one, so a partly replaced file
        // could not pass the comparison.
        storage->Data()->m_Name = std::string(4000, 'n');
        EXPECT_THROW(storage->Save(), Engine::IOException);
        EXPECT_EQ(ReadSaveFile("progress.dat"), old);
        // The one file is progress.dat: a failed write must also remove its temporary file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(SaveFolder()), {}), 1);
        EXPECT_EQ(MakeStorage()->Data()->m_Name, "new");
    }
    Engine::AtomicFile::SetFaultInjector({});
    // The same storage can still save after four failures, and the name set in memory was not
    // lost.
    EXPECT_TRUE(storage->Save());
    EXPECT_EQ(MakeStorage()->Data()->m_Name, std::string(4000, 'n'));
}

TEST_F(DataStorageTest, AReadErrorAtCreationUsesTheDefaultsAndKeepsTheStoredText)
{
    const auto provider = Engine::MakeObject<ScriptedProvider>(std::string(R"({"Coins":99})"));
    provider->SetFailReads(true);
    const auto storage = Engine::MakeObject<ProgressStorage>("progress", provider, "");
    EXPECT_TRUE(storage->IsLoaded());
    // The unreadable file is still reported as existing, unlike a missing one, although the object
    // holds the defaults.
    EXPECT_TRUE(storage->SaveFileExists());
    EXPECT_EQ(storage->Data()->m_Coins, 10);
    EXPECT_TRUE(WasLogged(LogLevel::Error, "Unable to read scripted.dat - using defaults and keeping the stored text"));

    // While it still cannot be read it is not replaced; once it can, it is kept before the first write.
    EXPECT_THROW(storage->Save(), Engine::IOException);
    EXPECT_EQ(provider->Stored(), R"({"Coins":99})");
    provider->SetFailReads(false);
    storage->Save();
    // The unread 99 coins go to a backup before the first successful write replaces them; the
    // second save adds no further backup.
    EXPECT_EQ(provider->Backups(), std::vector<std::string>{R"({"Coins":99})"});
    EXPECT_EQ(provider->Stored(), R"({"Coins":10,"Name":"new","Levels":[]})");
    storage->Save();
    EXPECT_EQ(provider->Backups().size(), 1u);
}

TEST_F(DataStorageTest, SaveIdentifiersThatLeaveTheSaveFolderAreRefused)
{
    // The last identifier stays inside the folder but has an empty segment, and is refused as
    // well.
    for (const char* id : {"../outside", "/absolute", "a/../../b", "a//b"})
    {
        SCOPED_TRACE(id);
        EXPECT_THROW(MakeStorage(PASSWORD, id), Engine::ArgumentException);
    }
    // A subfolder is allowed, and saving creates it.
    const auto storage = MakeStorage(PASSWORD, "slots/first");
    storage->Save();
    EXPECT_TRUE(ProgressStorage::Exists("slots/first"));
    EXPECT_TRUE(std::filesystem::exists(SaveFolder() / "slots" / "first.dat"));
}

TEST_F(DataStorageTest, ExternalTextsKeepOrResetTheMembersTheyDoNotName)
{
    const auto storage = MakeStorage("");
    Fill(*storage->Data());
    EXPECT_TRUE(storage->ExternalLoadData(R"({"Coins":3})"));
    EXPECT_EQ(storage->Data()->m_Coins, 3);
    EXPECT_EQ(storage->Data()->m_Name, "orchard");
    // With false as second argument the members not named in the text go back to their defaults,
    // so the name becomes "new"; the call above left "orchard" in place.
    EXPECT_TRUE(storage->ExternalLoadData(R"({"Coins":4})", false));
    EXPECT_EQ(storage->Data()->m_Coins, 4);
    EXPECT_EQ(storage->Data()->m_Name, "new");
    EXPECT_FALSE(storage->ExternalLoadData(R"({"Coins":)"));
    EXPECT_TRUE(log().Entries().size() >= 1u);
    // Loading external text changes the object in memory and writes no file.
    EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "progress.dat"));

    const auto locked = MakeStorage();
    EXPECT_FALSE(locked->ExternalLoadData("not Base64"));
    EXPECT_TRUE(WasLogged(LogLevel::Error, "(progress) Unable to Decrypt file"));
    EXPECT_EQ(locked->Data()->m_Coins, 10);
    // This storage has a password and expects encrypted text, as the refusal above shows; the
    // third argument lets it accept plain JSON.
    EXPECT_TRUE(locked->ExternalLoadData(R"({"Coins":8})", true, true));
    EXPECT_EQ(locked->Data()->m_Coins, 8);
    EXPECT_EQ(locked->GetIndentedJsonString(), "{\n  \"Coins\": 8,\n  \"Name\": \"new\",\n  \"Levels\": []\n}");
}

TEST_F(DataStorageTest, ADisposedStorageRefusesToSaveAndTellsItsListenersOnce)
{
    const auto provider = Engine::MakeObject<ScriptedProvider>();
    const auto storage = Engine::MakeObject<ProgressStorage>("progress", provider, "");
    int disposed = 0;
    storage->AddOnDisposed(ADataStorage::DisposedListener([&](ADataStorage* sender) {
        EXPECT_EQ(sender, storage.get());
        ++disposed;
    }));
    // Holding its own pointer keeps the object alive, so its Save() can still be called after the
    // storage has let go of it.
    const Engine::Ptr<Progress> saveObject = storage->Data();
    storage->Dispose();
    storage->Dispose();
    EXPECT_EQ(disposed, 1);
    EXPECT_TRUE(provider->Disposed());
    EXPECT_FALSE(storage->IsLoaded());
    EXPECT_FALSE(storage->Save());
    EXPECT_FALSE(saveObject->Save()); // detached from the storage
    // Both refused saves stopped before they reached the provider.
    EXPECT_EQ(provider->Saves(), 0);
}

TEST_F(DataStorageTest, TheSaveObjectAsksItsStorageToWriteUntilTheStorageIsGone)
{
    const auto provider = Engine::MakeObject<ScriptedProvider>();
    Engine::Ptr<Progress> saveObject;
    {
        const auto storage = Engine::MakeObject<ProgressStorage>("progress", provider, "");
        saveObject = storage->Data();
        saveObject->m_Coins = 31;
        EXPECT_TRUE(saveObject->Save());
        EXPECT_EQ(provider->Stored(), R"({"Coins":31,"Name":"new","Levels":[]})");
    }
    // The storage ended with the scope above; the object notices this and returns false.
    EXPECT_FALSE(saveObject->Save());
    // The save object answers with false and a log entry, whereas SaveAsync of JSDataStorage
    // throws.
    EXPECT_FALSE(saveObject->SaveAsync({}));
    EXPECT_TRUE(WasLogged(LogLevel::Error, "[Progress] Async saving is not implemented!"));
}

TEST_F(DataStorageTest, DeletingTheDataRemovesTheFileAndStartsOverInMemory)
{
    const auto storage = MakeStorage();
    Fill(*storage->Data());
    storage->Save();
    storage->DeleteData();
    // The file is gone but the storage stays usable, with 10 coins from the defaults in place of
    // the 120 it had saved.
    EXPECT_FALSE(storage->SaveFileExists());
    EXPECT_FALSE(ProgressStorage::Exists("progress"));
    EXPECT_EQ(storage->Data()->m_Coins, 10);
}

TEST_F(DataStorageTest, OneValueIsReadBeforeLoading)
{
    WriteSaveFile("progress.dat", Encrypted(R"({"Meta":{"Version":"2.1"},"Version":3})"));
    // The last argument postpones loading. Until something is read the storage does not know of
    // the file, so SaveFileExists() is false first and true after the preload.
    const auto storage = Engine::MakeObject<ProgressStorage>("progress", PASSWORD, false);
    EXPECT_FALSE(storage->SaveFileExists());
    // The top-level Version is the number 3 and is passed over; the nested one is a string and is
    // returned.
    EXPECT_EQ(storage->PreloadStringValue("Version"), "2.1");
    EXPECT_TRUE(storage->SaveFileExists());
    EXPECT_EQ(storage->PreloadStringValue("Missing"), std::nullopt);
    std::string direct;
    EXPECT_TRUE(storage->DirectLoad(direct));
    EXPECT_EQ(direct, R"({"Meta":{"Version":"2.1"},"Version":3})");
}

TEST_F(DataStorageTest, ThePlainStorageWritesAndReadsWithThePlainWriter)
{
    const auto provider = Engine::MakeObject<ScriptedProvider>(std::string(R"({"Coins":4,"Name":)"));
    const auto storage = Engine::MakeObject<JSDataStorage<Progress>>("plain", provider, "");
    EXPECT_TRUE(WasLogged(LogLevel::Error, "Failed to deserialize following JSON string when loading 'plain'"));
    EXPECT_EQ(provider->Backups().size(), 1u);
    storage->Data()->m_Coins = 6;
    EXPECT_TRUE(storage->Data()->Save());
    EXPECT_EQ(provider->Stored(), R"({"Coins":6,"Name":"new","Levels":[]})");
    EXPECT_THROW(storage->SaveAsync({}), Engine::NotImplementedException);
    // A second storage over the same provider reads the saved 6, so the text written after the
    // failed load is readable again.
    EXPECT_EQ(Engine::MakeObject<JSDataStorage<Progress>>("plain", provider, "")->Data()->m_Coins, 6);
}

} // namespace
} // namespace Vesk::Saving::DataStorageTests
