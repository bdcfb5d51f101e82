/*
 * Runs the local authentication and cloud-save services against real store files in the fixture's
 * data folder and checks both their answers and what lies on disk afterwards. A restart is
 * imitated by StartNewRun, after which the services must be fetched again and can know a player
 * only from the file. The later tests start from a file that is damaged, unreadable or holds
 * session tokens, and check that its content survives, which error is logged and what still works.
 * Tasks of these services are expected to be finished when the call returns, so no test steps a
 * frame.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "platform/backend/AuthenticationService.h"
#include "platform/backend/CloudSaveService.h"
#include "platform/backend/LocalAuthenticationService.h"
#include "platform/backend/LocalCloudSaveService.h"
#include "platform/backend/LocalGameBackend.h"
#include "platform/io/FileText.h"
#include "platform/json/Json.h"
#include "platform/storage/MoveAside.h"
#include "platform/testing/EngineFixture.h"

namespace LocalGameBackendTesting
{

using Engine::GameServices::AuthenticationErrorCodes;
using Engine::GameServices::AuthenticationException;
using Engine::GameServices::AuthenticationService;
using Engine::GameServices::CloudSaveService;
using Engine::GameServices::LocalAuthenticationService;
using Engine::GameServices::LocalGameBackend;
using Engine::GameServices::SignInOptions;

// Uses EXPECT_TRUE because GoogleTest's ASSERT macros return without a value and so cannot stand
// in a function that returns text. After a failed read the caller still goes on with whatever text
// there is.
std::string ReadText(const std::filesystem::path& file)
{
    std::string text;
    std::string error;
    EXPECT_TRUE(Engine::TryReadAllText(file, text, error)) << error;
    return text;
}

// The folders are made first, since std::ofstream creates none. Binary mode keeps the bytes
// exactly as given, and the temporary stream closes at the end of the statement, so the file is
// complete before a backend opens it.
void WriteText(const std::filesystem::path& file, const std::string& text)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

class LocalGameBackendTest : public Engine::EngineFixture
{
protected:
    std::filesystem::path StoreFile() const { return dataFolder() / "persistent" / LocalGameBackend::STORE_FILE_NAME; }

    // What a new run over the same folder starts with: the headless services open the store anew.
    static void StartNewRun()
    {
        AuthenticationService::SetCurrent(nullptr);
        CloudSaveService::SetCurrent(nullptr);
        LocalGameBackend::ResetShared();
    }

    // ASSERT_TRUE leaves only this helper, so a test carries on after a failed sign-in; those that
    // depend on the player check it again themselves.
    static void SignIn(bool createAccount)
    {
        Engine::Task<> signIn = AuthenticationService::Current().SignInAnonymouslyAsync(SignInOptions{createAccount});
        ASSERT_TRUE(signIn.IsCompletedSuccessfully());
    }
};

TEST_F(LocalGameBackendTest, ANewPlayerOnAnEmptyFolderIsTheSamePlayerWithTheSessionResumedOnTheNextRun)
{
    // A fixed noon lets the creation time be compared as an exact string further down.
    clock().SetNow(std::chrono::sys_days{std::chrono::year{2024} / 1 / 1} + std::chrono::hours{12});
    auto& first = AuthenticationService::Current();
    ASSERT_NE(dynamic_cast<LocalAuthenticationService*>(&first), nullptr);
    EXPECT_FALSE(first.SessionTokenExists());
    int signedIn = 0;
    first.SignedIn().AddListener([&signedIn] { ++signedIn; });
    SignIn(true);
    ASSERT_TRUE(first.IsAuthorized());
    const std::string player = first.PlayerId().value();
    EXPECT_FALSE(player.empty());
    EXPECT_FALSE(first.AccessToken().empty());
    EXPECT_FALSE(first.PlayerName().has_value());
    EXPECT_EQ(first.CurrentPlayerInfo().value().CreatedAt, "2024-01-01T12:00:00.0000000Z");
    EXPECT_EQ(signedIn, 1);
    EXPECT_EQ(log().Count("[LocalAuthenticationService] New player '" + player + "' signed in anonymously"), 1);
    Engine::Task<std::string> named = first.UpdatePlayerNameAsync("Rook");
    const std::string stored = named.Result();
    // "Rook" is 4 characters, "#" is 1 and the suffix is 4, which makes 9. The suffix itself is
    // left open, so later checks compare with the whole stored name.
    ASSERT_EQ(stored.size(), 9u);
    EXPECT_EQ(stored.substr(0, 5), "Rook#");
    // Taken as a copy, because `first` must not be used once StartNewRun has dropped the service.
    const std::string accessBefore = first.AccessToken();

    StartNewRun();
    auto& second = AuthenticationService::Current();
    EXPECT_FALSE(second.IsAuthorized());
    EXPECT_TRUE(second.SessionTokenExists());
    // Without leave to create an account, this sign-in can succeed only through the session kept
    // in the file.
    SignIn(false);
    EXPECT_EQ(second.PlayerId(), player);
    EXPECT_EQ(second.PlayerName(), stored);
    // The player and the name persist, but a resumed session gets an access token of its own.
    EXPECT_NE(second.AccessToken(), accessBefore);
    EXPECT_EQ(log().Count("[LocalAuthenticationService] Session of player '" + player + "' resumed"), 1);
    // Read from the file rather than from the service, to show that the second run added no second
    // account.
    const Engine::Json store = Engine::ParseJson(ReadText(StoreFile()));
    EXPECT_EQ(store["accounts"].size(), 1u);
    EXPECT_EQ(store["accounts"][player]["name"], stored);
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());
}

TEST_F(LocalGameBackendTest, TheCloudSaveOfAPlayerIsReadBackOnTheNextRun)
{
    SignIn(true);
    const std::string player = AuthenticationService::Current().PlayerId().value();
    std::map<std::string, Engine::Json> data;
    data["progress"] = Engine::ParseJson(R"({"world":0,"mission":1})");
    data["motto"] = "gears first";
    Engine::Task<std::map<std::string, std::string>> saved = CloudSaveService::Current().SaveAsync(data);
    // A save answers with one write lock per key. The first write of "progress" gives "w1", and
    // the next run must load the same lock.
    EXPECT_EQ(saved.Result().at("progress"), "w1");

    StartNewRun();
    ASSERT_NE(dynamic_cast<Engine::GameServices::LocalCloudSaveService*>(&CloudSaveService::Current()), nullptr);
    SignIn(false);
    ASSERT_EQ(AuthenticationService::Current().PlayerId(), player);
    Engine::Task<std::map<std::string, Engine::GameServices::CloudSaveItem>> loaded =
        CloudSaveService::Current().LoadAllAsync();
    const auto items = loaded.Result();
    ASSERT_EQ(items.size(), 2u);
    // An object comes back as its JSON text, while the plain string below comes back without
    // quotes.
    EXPECT_EQ(items.at("progress").Value, R"({"world":0,"mission":1})");
    EXPECT_EQ(items.at("progress").WriteLock, "w1");
    EXPECT_TRUE(items.at("progress").Modified.has_value());
    EXPECT_EQ(items.at("motto").Value, "gears first");
    // One store file holds it all.
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "persistent" / "cloudsave.json"));
}

TEST_F(LocalGameBackendTest, ASessionTheStoreDoesNotKnowIsRefusedUnlessTheSignInMayCreateAnAccount)
{
    SignIn(true);
    const std::string deleted = AuthenticationService::Current().PlayerId().value();
    std::map<std::string, Engine::Json> data;
    data["progress"] = 3;
    // Result() rethrows a failed save, so the test cannot go on to delete an account that had no
    // data.
    CloudSaveService::Current().SaveAsync(data).Result();
    Engine::Task<> deletion = AuthenticationService::Current().DeleteAccountAsync();
    ASSERT_TRUE(deletion.IsCompletedSuccessfully());

    StartNewRun();
    auto& session = AuthenticationService::Current();
    int failures = 0;
    session.SignInFailed().AddListener([&failures](Engine::GameServices::RequestFailedException) { ++failures; });
    // The deletion leaves no account to resume, and `false` forbids making one, so the sign-in has
    // to fail.
    Engine::Task<> refused = session.SignInAnonymouslyAsync(SignInOptions{false});
    ASSERT_TRUE(refused.IsFaulted());
    try
    {
        // Result() rethrows the task's stored failure. FAIL() covers the case where nothing is
        // thrown, which would otherwise pass unnoticed.
        refused.Result();
        FAIL() << "no exception";
    }
    catch (const AuthenticationException& failure)
    {
        EXPECT_EQ(failure.ErrorCode(), AuthenticationErrorCodes::InvalidParameters);
    }
    // The refusal reaches the listener as well as the task, and just once.
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(session.IsAuthorized());
    SignIn(true);
    EXPECT_NE(session.PlayerId(), deleted);
    EXPECT_TRUE(CloudSaveService::Current().LoadAllAsync().Result().empty());
    // The empty load above speaks only for the new player, so the file is searched for the deleted
    // player's entry too.
    EXPECT_FALSE(Engine::ParseJson(ReadText(StoreFile()))["cloudSave"]["players"].contains(deleted));
}

TEST_F(LocalGameBackendTest, ADamagedOrForeignStoreIsKeptAsideAndAFreshStoreStarts)
{
    // A store that opens without complaint. The cases below change it in one place each or replace
    // it whole, so a failure points to one kind of damage.
    const std::string valid =
        R"({"kind":"Cogfront.LocalGameBackend","version":1,"accounts":{"p1":{"createdAt":"x","identities":[]}},)"
        R"("sessions":{"s1":"p1"},"cachedSessions":{"default":"s1"},"cloudSave":{"version":1,"players":{}}})";
    struct Case
    {
        const char* name;
        std::string text;
    };
    // The number given to replace is the length of the text searched for: "version":1 with its
    // quotes is 11 characters. That text also occurs inside "cloudSave", but find stops at the
    // first match, which is the store's own version.
    const Case cases[] = {
        {"cut short", valid.substr(0, valid.size() / 2)},
        {"not JSON", "\x01\x02 binary"},
        {"another file", R"({"version":1,"entries":{"default.session_token":"s1"}})"},
        {"newer version", std::string(valid).replace(valid.find("\"version\":1"), 11, "\"version\":2")},
        {"account of a wrong shape",
         std::string(valid).replace(valid.find("\"identities\":[]"), 15, "\"identities\":7")},
        {"session of no account", std::string(valid).replace(valid.find("\"s1\":\"p1\""), 9, "\"s1\":\"p9\"")},
        {"cloud save of a wrong shape", std::string(valid).replace(valid.find("\"players\":{}"), 12, "\"players\":[]")},
    };
    for (const Case& damaged : cases)
    {
        SCOPED_TRACE(damaged.name);
        log().Clear();
        // Each case has a folder of its own. In a shared one the plain aside name would be taken
        // after the first case, and the later files would go to a numbered name.
        const std::filesystem::path folder = dataFolder() / damaged.name;
        const std::filesystem::path file = folder / LocalGameBackend::STORE_FILE_NAME;
        WriteText(file, damaged.text);
        // A neighbouring file that is no part of the store; setting the store aside must leave it
        // alone.
        WriteText(folder / "currency.dat", "local balances");
        auto backend = std::make_shared<LocalGameBackend>(file);
        LocalAuthenticationService session(backend);

        const std::filesystem::path aside = file.string() + LocalGameBackend::UNREADABLE_SUFFIX;
        // The error is expected as soon as the backend and the session are constructed, before any
        // sign-in.
        ASSERT_EQ(log().Messages(Engine::LogLevel::Error).size(), 1u);
        const std::string error = log().Messages(Engine::LogLevel::Error).front();
        EXPECT_EQ(error.rfind("[LocalGameBackend] ", 0), 0u) << error;
        EXPECT_NE(error.find("; the file is kept as '" + aside.string() + "' and the backend starts a fresh store"),
                  std::string::npos)
            << error;
        EXPECT_EQ(ReadText(aside), damaged.text);
        EXPECT_FALSE(session.SessionTokenExists());
        Engine::Task<> signIn = session.SignInAnonymouslyAsync(SignInOptions{true});
        ASSERT_TRUE(signIn.IsCompletedSuccessfully());
        // "p1" is the player of the damaged store, so getting it back would mean that part of that
        // store had been used.
        EXPECT_NE(session.PlayerId(), "p1");
        EXPECT_EQ(ReadText(folder / "currency.dat"), "local balances");
        // A second backend over the same path finds the account, so the sign-in did write the
        // fresh store to the file. The temporary backend lives until the end of the statement,
        // long enough for the account to be read.
        EXPECT_EQ(LocalGameBackend(file).FindAccount(session.PlayerId().value())->Id, session.PlayerId());
        // Compared once more, now that the fresh store has been written beside it.
        EXPECT_EQ(ReadText(aside), damaged.text);
    }
    // A second damaged store is kept beside the first.
    const std::filesystem::path file = dataFolder() / "again" / LocalGameBackend::STORE_FILE_NAME;
    // Neither text is JSON, so each opening moves the file away and the next round writes a new
    // one. "first" takes the plain suffix; "second" finds it taken and goes to ".2".
    for (const char* text : {"first", "second"})
    {
        WriteText(file, text);
        const LocalGameBackend opened(file);
    }
    EXPECT_EQ(ReadText(file.string() + LocalGameBackend::UNREADABLE_SUFFIX), "first");
    EXPECT_EQ(ReadText(file.string() + LocalGameBackend::UNREADABLE_SUFFIX + ".2"), "second");
}

TEST_F(LocalGameBackendTest, AStoreThatCannotBeReadIsNeverWrittenOver)
{
    // A folder where the store should be: it cannot be read, and it stays.
    std::filesystem::create_directories(StoreFile() / "inside");
    SignIn(true);
    EXPECT_TRUE(AuthenticationService::Current().IsAuthorized());
    EXPECT_TRUE(std::filesystem::is_directory(StoreFile() / "inside"));
    const auto errors = log().Messages(Engine::LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    // Only the first error is compared, and the number of errors is left open.
    EXPECT_NE(errors.front().find("the backend keeps a fresh store for this run and leaves the file as it is"),
              std::string::npos)
        << errors.front();
    std::map<std::string, Engine::Json> data;
    data["progress"] = 1;
    Engine::Task<std::map<std::string, std::string>> saved = CloudSaveService::Current().SaveAsync(data);
    // A sign-in works on the store in memory, but a cloud save faults rather than report data as
    // saved that the file does not hold.
    EXPECT_TRUE(saved.IsFaulted());
}

TEST_F(LocalGameBackendTest, ADamagedStoreWithEveryNameBesideItTakenStaysAndIsNeverWrittenOver)
{
    WriteText(StoreFile(), "damaged");
    const std::string aside = StoreFile().string() + LocalGameBackend::UNREADABLE_SUFFIX;
    WriteText(aside, "earlier");
    // The plain aside name counts as the first, so the numbered ones start at 2. With a limit of
    // 3, the taken names would be the plain one, ".2" and ".3".
    for (int copy = 2; copy <= Engine::MAX_ASIDE_NAMES; ++copy)
        WriteText(fmt::format("{}.{}", aside, copy), "earlier");
    SignIn(true);
    EXPECT_TRUE(AuthenticationService::Current().IsAuthorized());
    const auto errors = log().Messages(Engine::LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    // The message names the last name tried. The reason is built from std::errc::file_exists
    // because its wording differs between standard libraries.
    EXPECT_NE(errors.front().find(fmt::format("the backend keeps a fresh store for this run and leaves the file as it "
                                              "is (it could not be moved to '{}.{}': {})",
                                              aside, Engine::MAX_ASIDE_NAMES,
                                              std::make_error_code(std::errc::file_exists).message())),
              std::string::npos)
        << errors.front();
    std::map<std::string, Engine::Json> data;
    data["progress"] = 1;
    EXPECT_TRUE(CloudSaveService::Current().SaveAsync(data).IsFaulted());
    // Checked after both the sign-in and the failed save, the two operations that could have
    // written over the file. Of the names beside it, the first and the last are compared.
    EXPECT_EQ(ReadText(StoreFile()), "damaged");
    EXPECT_EQ(ReadText(aside), "earlier");
    EXPECT_EQ(ReadText(fmt::format("{}.{}", aside, Engine::MAX_ASIDE_NAMES)), "earlier");
}

TEST_F(LocalGameBackendTest, APlatformCodeWithoutAPlatformPlayerIdIsRefusedAndLinksNothing)
{
    auto backend = std::make_shared<LocalGameBackend>(StoreFile());
    LocalAuthenticationService session(backend);
    int failures = 0;
    session.SignInFailed().AddListener([&failures](Engine::GameServices::RequestFailedException) { ++failures; });
    // Gives the error code of a refused task, or 0 when the task ends without an exception. An
    // exception of another type passes through and fails the test.
    const auto refusedWith = [](Engine::Task<> task) {
        try
        {
            task.Result();
        }
        catch (const AuthenticationException& failure)
        {
            return failure.ErrorCode();
        }
        return 0;
    };
    // None of these has anything before the colon, where the platform's player id belongs; the
    // last one shows that a server code alone is not enough.
    for (const char* code : {"", ":", ":server-code"})
    {
        SCOPED_TRACE(code);
        EXPECT_EQ(refusedWith(session.SignInWithGooglePlayGamesAsync(code, SignInOptions{true})),
                  AuthenticationErrorCodes::InvalidParameters);
        EXPECT_FALSE(session.IsAuthorized());
    }
    // One event for each of the three refused sign-ins, counted before the link attempts begin.
    EXPECT_EQ(failures, 3);
    EXPECT_FALSE(std::filesystem::exists(StoreFile())) << "no account was made";
    // An anonymous player is signed in so that the links below have an account they could be added
    // to.
    ASSERT_TRUE(session.SignInAnonymouslyAsync(SignInOptions{true}).IsCompletedSuccessfully());
    for (const char* code : {"", ":", ":server-code"})
    {
        SCOPED_TRACE(code);
        EXPECT_EQ(refusedWith(session.LinkWithGooglePlayGamesAsync(code, {})),
                  AuthenticationErrorCodes::InvalidParameters);
    }
    // `backend` is the object the session works on, so this sees the account as the refused links
    // left it.
    EXPECT_TRUE(backend->FindAccount(session.PlayerId().value())->Identities.empty());
}

TEST_F(LocalGameBackendTest, ADamagedStoreIsReportedWithoutTheSessionTokensItHolds)
{
    const std::string secret = "0f3c9a4e-5b7d-4e21-9c8a-77d1e2f4a6b3";
    const std::string head =
        R"({"kind":"Cogfront.LocalGameBackend","version":1,"accounts":{"p1":{"createdAt":"x","identities":[]}},)";
    // The text breaks off inside the token as a key, then inside the token as a value. In the
    // third case the token lacks its opening quote, so parsing fails at the token itself. These
    // are the places where a parser's message could quote it.
    const std::string cases[] = {
        head + R"("sessions":{")" + secret,
        head + R"("sessions":{")" + secret + R"(":"p1"},"cachedSessions":{"default":")" + secret,
        head + R"("sessions":{")" + secret + R"(":"p1"},"cachedSessions":{"default":)" + secret,
    };
    for (const std::string& text : cases)
    {
        SCOPED_TRACE(text);
        log().Clear();
        WriteText(StoreFile(), text);
        const LocalGameBackend opened(StoreFile());
        const auto errors = log().Messages(Engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors.front().find("; the file is kept as"), std::string::npos) << errors.front();
        // Searching for the first 8 characters also catches a message that shows the token cut
        // short.
        EXPECT_EQ(errors.front().find(secret.substr(0, 8)), std::string::npos) << errors.front();
        // Takes away the file set aside as well, so the next case starts with an empty place.
        std::filesystem::remove_all(StoreFile().parent_path());
    }
}

} // namespace LocalGameBackendTesting
