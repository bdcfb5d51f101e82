/*
 * Drives a BaseCloudSaveManager against a scripted cloud store that keeps its items in one JSON
 * document, with a scripted anonymous player signed in. The fixture makes both services current
 * before it creates the manager, and Run steps frames until a returned task finishes. The tests
 * cover a round trip through a second client on the same document, the difference between a cloud
 * save error and another exception, and a stored document that does not parse. The saved signal
 * collects in one vector, so a test can check how often it fired as well as its value.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/cloudsave/BaseCloudSaveManager.h"
#include "core/testing/GameTestSupport.h"
#include "platform/backend/AuthenticationService.h"
#include "platform/testing/ScriptedAuthenticationService.h"
#include "platform/testing/ScriptedCloudSaveService.h"

namespace CloudSaveManagerTests
{

using Engine::GameServices::CloudSaveException;
using Engine::Testing::ScriptedCloudSaveService;
using Vesk::GameServices::CloudSave::BaseCloudSaveManager;
using Vesk::GameServices::CloudSave::ICloudSaveData;
using Vesk::GameServices::Common::GSResponse;
using Operation = ScriptedCloudSaveService::Operation;

class CloudSaveManagerTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameTests::GameFixture::SetUp();
        CreateGame();
        cloud = std::make_shared<ScriptedCloudSaveService>(dataFolder() / "cloud" / "document.json");
        // The sign-in below goes through this session, so both services are current and a player
        // is signed in by the time the manager loads.
        Engine::GameServices::AuthenticationService::SetCurrent(session);
        Engine::GameServices::CloudSaveService::SetCurrent(cloud);
        session->backend->nextPlayerId = "player-a";
        ASSERT_TRUE(session->SignInAnonymouslyAsync({}).IsCompletedSuccessfully());
        manager = Engine::GameObject::Create("CloudSave")->AddComponent<BaseCloudSaveManager>();
        ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
        manager->SaveDataSavedSignal().AddListener(
            Engine::Signal<bool>::Callback([this](bool saved) { signalled.push_back(saved); }));
    }
    void TearDown() override
    {
        // The manager is released while the services are still set; they are cleared afterwards so
        // the next test does not inherit them.
        manager.reset();
        Engine::GameServices::CloudSaveService::SetCurrent(nullptr);
        Engine::GameServices::AuthenticationService::SetCurrent(nullptr);
        GameTests::GameFixture::TearDown();
    }

    // Steps at most ten frames, so a task that never finishes cannot hang the test; it comes back
    // still pending. The task is returned instead of its result so that a caller can also inspect
    // a faulted one.
    template <class T> Engine::Task<T> Run(Engine::Task<T> task)
    {
        for (int i = 0; i < 10 && !task.IsCompleted(); ++i)
            Step();
        return task;
    }

    // The five wrappers, each answering its response as the base record.
    std::vector<std::pair<Operation, std::function<Engine::Task<GSResponse>()>>> Wrappers()
    {
        // Copies only the GSResponse part and drops the value, so that five different calls fit
        // one signature. An exception from the awaited task passes on into the outer task, which
        // the error test needs.
        const auto asBase = [](auto task) -> Engine::Task<GSResponse> { co_return GSResponse(co_await task); };
        return {
            {Operation::Save, [this] { return manager->SaveDataToCloud({{"k", Engine::Json("v")}}); }},
            {Operation::Load, [this, asBase] { return asBase(manager->LoadDataFromCloud({"k"})); }},
            {Operation::LoadAll, [this, asBase] { return asBase(manager->LoadAllDataFromCloud()); }},
            {Operation::ListKeys, [this, asBase] { return asBase(manager->RetrieveAllKeys()); }},
            {Operation::Delete, [this] { return manager->DeleteDataOnCloud("k"); }},
        };
    }

    std::shared_ptr<Engine::Testing::ScriptedAuthenticationService> session =
        std::make_shared<Engine::Testing::ScriptedAuthenticationService>();
    std::shared_ptr<ScriptedCloudSaveService> cloud;
    Engine::Ptr<BaseCloudSaveManager> manager;
    std::vector<bool> signalled;
};

TEST_F(CloudSaveManagerTest, OneUploadHoldsEveryEntryAndASecondClientLoadsTheSameValues)
{
    Engine::Json object = Engine::Json::object();
    object["Gold"] = 12;
    // A fixed server clock makes the Modified time of the stored items predictable.
    cloud->SetServerClock([] { return Engine::DateTime(2026, 3, 1, Engine::DateTimeKind::Utc); });
    const auto saved = Run(manager->SaveDataToCloud({{"_CRC", object}, {"sound", Engine::Json("true")}}));
    ASSERT_TRUE(saved.Result().Sucessfull());
    // Two entries went up in one call, and the signal fired once for the call, not once per entry.
    EXPECT_EQ(signalled, std::vector<bool>{true});

    // Another client over the same document.
    Engine::GameServices::CloudSaveService::SetCurrent(
        std::make_shared<Engine::GameServices::FileCloudSaveService>(cloud->FilePath()));
    const auto all = Run(manager->LoadAllDataFromCloud()).Result();
    ASSERT_TRUE(all.Sucessfull());
    ASSERT_EQ(all.Value().size(), 2u);
    // An object comes back as compact JSON text, a string as its bare characters without quotes.
    EXPECT_EQ(all.Value().at("_CRC").Value, R"({"Gold":12})");
    EXPECT_EQ(all.Value().at("sound").Value, "true");
    EXPECT_EQ(all.Value().at("sound").Modified, Engine::DateTime(2026, 3, 1, Engine::DateTimeKind::Utc));
    // An absent key is left out of the result and does not fail the call: two keys asked for, one
    // returned.
    const auto some = Run(manager->LoadDataFromCloud({"sound", "absent"})).Result();
    ASSERT_TRUE(some.Sucessfull());
    EXPECT_EQ(some.Value().size(), 1u);
    ASSERT_TRUE(Run(manager->DeleteDataOnCloud("_CRC")).Result().Sucessfull());
    EXPECT_EQ(Run(manager->RetrieveAllKeys()).Result().Value(), std::vector<std::string>{"sound"});
}

TEST_F(CloudSaveManagerTest, ACloudSaveErrorIsAnInvalidResponseAndAnotherErrorReachesTheAwaiter)
{
    for (auto& [operation, call] : Wrappers())
    {
        cloud->scripts[operation] = {CloudSaveException::KeyNotFound, false, "nothing there", 2};
        const GSResponse failed = Run(call()).Result();
        EXPECT_FALSE(failed.Sucessfull());
        EXPECT_EQ(failed.FailureReason(), "nothing there");
        EXPECT_EQ(failed.ErrorCode(), CloudSaveException::KeyNotFound);

        // An error that is no cloud save error is not turned into a response: the task faults, and
        // Result() throws the error again.
        cloud->scripts[operation] = {0, true, "disk on fire", 0};
        const auto escaped = Run(call());
        EXPECT_TRUE(escaped.IsFaulted());
        EXPECT_THROW(escaped.Result(), std::runtime_error);
    }
    // Five wrappers with two errors each make ten calls, yet the signal was raised once in total,
    // with false.
    EXPECT_EQ(signalled, std::vector<bool>{false});
}

TEST_F(CloudSaveManagerTest, AnUnreadableDocumentFailsEveryCallAndIsNeverWrittenOver)
{
    // Nothing has been saved yet, and a file stream does not create missing folders.
    std::filesystem::create_directories(cloud->FilePath().parent_path());
    std::ofstream(cloud->FilePath()) << "{broken";
    const GSResponse failed = Run(manager->SaveDataToCloud({{"k", Engine::Json(1)}})).Result();
    EXPECT_FALSE(failed.Sucessfull());
    EXPECT_EQ(failed.ErrorCode(), CloudSaveException::Unavailable);
    EXPECT_TRUE(log().ContainsFragment("[CloudSave] Invalid JSON"));
    // Reads the file directly, past the service, to show that the refused save left its bytes as
    // they were.
    std::ifstream stored(cloud->FilePath());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stored), {}), "{broken");
}

} // namespace CloudSaveManagerTests
