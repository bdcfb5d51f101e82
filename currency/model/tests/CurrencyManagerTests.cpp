/*
 * Runs a BaseCurrencyManager against encrypted save files and checks balances, file text and log
 * lines across starts. Authored currencies are written as JSON assets and reach the manager
 * through the asset database and global data. A test may plant a save file first, brings the
 * manager up with StartManager, and restarts it with DestroyManager and a second StartManager,
 * mostly with NextRun between them. Planted records are built with the protected value types, so
 * the file text holds their stored form and not the plain balance. The currencies and the manager
 * are fixture state, released before the base fixture tears down.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "currency/CurrencyModule.h"
#include "currency/model/BaseCurrencyManager.h"
#include "currency/model/CurrencyDefinitionDouble.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/model/CurrencyDefinitionsTranslator.h"
#include "data/encryption/Aes.h"
#include "data/encryption/Crypt.h"
#include "data/encryption/SaveSettings.h"
#include "data/globaldata/GlobalData.h"
#include "data/testing/DataContainerTestSupport.h"
#include "data/values/UType.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/json/Json.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeConverterRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"

namespace CurrencyManagerTests
{

using namespace Vesk::CurrencySystem;
using Engine::Ptr;
using Vesk::Saving::Dirty::DirtyFlag;

// Authored currencies ("gold" 100 and "gems" 5 whole, "dust" 0.5 fractional; "oldgold" retired in favour of gold)
// reached through the translator in global data, and a manager over the test's save folder.
class CurrencyManagerTest : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    // The order matters: the types are registered before LoadAll meets their "$type" names and
    // before ClassRef asks the registry for them, and Addressables gets its database before global
    // data loads the translator through its asset reference.
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        Vesk::Data::GlobalData::ResetForTests();
        auto& types = Engine::TypeRegistry::Global();
        RegisterCurrencyModule(types, reboots);
        content = dataFolder() / "content";
        std::filesystem::create_directories(content);
        database = std::make_unique<Engine::AssetDatabase>(content);
        Engine::Addressables::SetDatabase(database.get());
        WriteContent("Gold.json", R"({"$type": "Vesk.CurrencySystem.CurrencyDefinitionInt", "guid": "g-gold",
                                      "_UniqueID": "gold", "_InitialAmount": 100})");
        WriteContent("Gems.json", R"({"$type": "Vesk.CurrencySystem.CurrencyDefinitionInt", "guid": "g-gems",
                                      "_UniqueID": "gems", "_InitialAmount": 5})");
        WriteContent("Dust.json", R"({"$type": "Vesk.CurrencySystem.CurrencyDefinitionDouble", "guid": "g-dust",
                                      "_UniqueID": "dust", "_InitialAmount": 0.5})");
        WriteContent("Currencies.json", R"({"$type": "Vesk.CurrencySystem.CurrencyDefinitionsTranslator",
            "guid": "g-currencies", "_Definitions": [{"$ref": "g-gold"}, {"$ref": "g-gems"}, {"$ref": "g-dust"}],
            "_MigrationPresets": [{"_OriginalID": "oldgold", "_Definition": {"$ref": "g-gold"}}]})");
        // The type references come from ClassRef instead of being written out, so they follow
        // whatever the registry holds. The translator is listed under its own type and its base
        // type, and _AssetReference repeats the guid of Currencies.json.
        WriteContent("GlobalData.json", R"({"$type": "Vesk.Data.GlobalData", "_RegisteredScriptableObjects": [
            {"_Type": {"_ClassRef": ")" + ClassRef(typeid(CurrencyDefinitionsTranslator)) +
                                            R"("}, "_BaseTypes": [{"_ClassRef": ")" +
                                            ClassRef(typeid(CurrencyDefinitionsTranslator::TranslatorBase)) +
                                            R"("}], "_AssetReference": "g-currencies"}]})");
        database->LoadAll();
        // The load may need frames to finish, so up to ten are stepped, fewer if it completes
        // sooner. The assertion then stops the set-up if the load is still pending or has failed.
        Engine::Task<> load = Vesk::Data::GlobalData::Instance()->Load(nullptr);
        for (int frame = 0; frame < 10 && !load.IsCompleted(); ++frame)
            Step(1);
        ASSERT_TRUE(load.IsCompletedSuccessfully());
        gold = database->Get<CurrencyDefinitionInt>("g-gold");
        gems = database->Get<CurrencyDefinitionInt>("g-gems");
        dust = database->Get<CurrencyDefinitionDouble>("g-dust");
    }

    void TearDown() override
    {
        // The manager goes first because it holds the definitions, then the fixture's own
        // references to them, and only then is the database cleared.
        DestroyManager();
        gold.reset();
        gems.reset();
        dust.reset();
        database->Clear();
        // Addressables was given a raw pointer to the database, so it is reset here, before the
        // fixture's unique_ptr destroys that object.
        Engine::Addressables::ResetForTests();
        Vesk::Data::GlobalData::ResetForTests();
        Engine::TypeConverterRegistry::Global().ResetToDefaults();
        DataContainerFixture::TearDown();
    }

    void WriteContent(const std::string& path, const std::string& json) const { std::ofstream(content / path) << json; }
    static std::string ClassRef(std::type_index type)
    {
        return Vesk::DataStructures::UType::GetClassRef(type, Engine::TypeRegistry::Global());
    }

    // A manager of gold, gems and dust, loaded as the loader would; async waits for the storage's thread.
    Ptr<BaseCurrencyManager> StartManager(bool async = false, bool setNegativesToZero = false)
    {
        managerObject = Engine::GameObject::Create("CurrencyManager");
        manager = managerObject->AddComponent<BaseCurrencyManager>();
        // The settings go in between AddComponent and Load, since Load acts on them. Its task is
        // expected to be complete at once in both modes, so a completed task does not mean that
        // balances are there; Initialized tells that.
        manager->m_CurrencyDefinitions = {gold, gems, dust};
        manager->m_UseAsyncLoad = async;
        manager->m_SetNegativeValuesToZero = setNegativesToZero;
        Engine::Task<> load = manager->Load(nullptr);
        EXPECT_TRUE(load.IsCompletedSuccessfully());
        for (int frame = 0; frame < 100 && !manager->Initialized(); ++frame)
        {
            // Each round waits for the storage's thread and then steps a frame, so that
            // main-thread work following the read can run. The loop is skipped when Load has
            // already initialized the manager, and its limit of 100 frames turns a load that never
            // ends into a failed expectation.
            manager->CurrencyDS()->WaitForBackgroundWork(Vesk::Saving::Testing::BACKGROUND_TIMEOUT);
            Step(1);
        }
        EXPECT_TRUE(manager->Initialized());
        return manager;
    }

    // Can be called without a manager: TearDown calls it again after tests that already did, and
    // the null check covers that. Destruction is immediate, so the old manager is gone before a
    // following StartManager creates the next.
    void DestroyManager()
    {
        if (managerObject)
            Engine::DestroyImmediate(managerObject);
        managerObject.reset();
        manager.reset();
    }

    // The decrypted text of the currency file.
    std::string FileText() const
    {
        // Needs a manager, because its storage does the reading and decrypting. The text comes
        // from the file, so balances changed since the last save do not show in it.
        std::string text;
        EXPECT_TRUE(manager->CurrencyDS()->DirectLoad(text));
        return text;
    }

    // Writes the currency file from its plain text, encrypted as the manager's storage does.
    void StoreFile(const std::string& plainText)
    {
        // A separate storage with the manager's file name and password, so no manager has to exist
        // yet. Text that this storage does not accept fails the assertion, which leaves only this
        // helper and not the calling test.
        auto writer =
            Engine::MakeObject<CurrencyDataStorage>("_CRC", Vesk::Saving::SaveSettings::CURRENCY_MANAGER_PASSWORD);
        ASSERT_TRUE(writer->ExternalLoadData(plainText, true, true));
        writer->Save();
        writer->Dispose();
    }

    int32_t Balance(const Ptr<CurrencyDefinitionInt>& currency)
    {
        return manager->GetCurrencyPocket<int32_t>(currency)->Value();
    }

    Engine::RebootRegistry reboots;
    std::filesystem::path content;
    // Addressables refers to this object by raw pointer while a test runs, so it has to outlive
    // every asset lookup.
    std::unique_ptr<Engine::AssetDatabase> database;
    Ptr<CurrencyDefinitionInt> gold;
    Ptr<CurrencyDefinitionInt> gems;
    Ptr<CurrencyDefinitionDouble> dust;
    Ptr<Engine::GameObject> managerObject;
    Ptr<BaseCurrencyManager> manager;
};

TEST_F(CurrencyManagerTest, AFirstStartWritesEveryCurrencyInDefinitionOrder)
{
    // No currency file exists yet, so the pockets start from the initial amounts, and the records
    // follow the order of m_CurrencyDefinitions: gold, gems, dust.
    StartManager();
    EXPECT_TRUE(Vesk::Core::GlobalManager::AGame::IsServiceRegistered<ICurrencyManager>());
    EXPECT_EQ(Balance(gold), 100);
    manager->CurrencyDS()->Save();
    const Engine::Json file = Engine::Json::parse(FileText());
    ASSERT_EQ(file["GlobalW"]["CItms"].size(), 3u);
    EXPECT_EQ(file["GlobalW"]["CItms"][0]["$type"], "_CInt");
    EXPECT_EQ(file["GlobalW"]["CItms"][0]["id"], "gold");
    EXPECT_EQ(file["GlobalW"]["CItms"][1]["id"], "gems");
    EXPECT_EQ(file["GlobalW"]["CItms"][2]["$type"], "_CDbl");
    EXPECT_EQ(file["GlobalW"]["CItms"][2]["id"], "dust");
    // No custom wallet was made, and the file then holds null here, not an empty list.
    EXPECT_TRUE(file["CustomWs"].is_null());
    EXPECT_EQ(ReadSaveFile("_CRC.dat")->find("gold"), std::string::npos) << "the file is encrypted";
}

TEST_F(CurrencyManagerTest, ARoundTripKeepsTheFileByteForByteWithItsOrderAndUnknownCurrencies)
{
    const Vesk::DataStructures::Protected::SInt gems7(7);
    const Vesk::DataStructures::Protected::SInt ruby3(3);
    // The P1, P2 and Side parts describe one value together, so all three are read from the same
    // object.
    const Vesk::DataStructures::Protected::SDouble dust125(1.25);
    // The planted order gems, ruby, dust differs from the definition order gold, gems, dust, and
    // ruby has no definition. Comparing the whole text therefore shows that loaded records keep
    // their places, that an unknown currency survives, and that the custom wallet's null item list
    // stays null.
    const std::string text = R"({"GlobalW":{"CItms":[{"$type":"_CInt","id":"gems","V":)" +
                             std::to_string(gems7.ProtectedValue()) + R"(},{"$type":"_CInt","id":"ruby","V":)" +
                             std::to_string(ruby3.ProtectedValue()) + R"(},{"$type":"_CDbl","id":"dust","P1":)" +
                             std::to_string(dust125.P1()) + R"(,"P2":)" + std::to_string(dust125.P2()) + R"(,"S":)" +
                             (dust125.Side() ? "true" : "false") +
                             R"(}]},"CustomWs":[{"WID":"offerwall","WData":{"CItms":null}}]})";
    StoreFile(text);
    StartManager();
    EXPECT_EQ(Balance(gems), 7);
    EXPECT_DOUBLE_EQ(manager->GetCurrencyPocket<double>(this->dust)->Value(), 1.25);
    EXPECT_TRUE(manager->ContainsCustomWallet("offerwall"));
    // gold had no record: appended after the loaded ones.
    const std::string expected = text.substr(0, text.find("]},\"CustomWs\"")) +
                                 R"(,{"$type":"_CInt","id":"gold","V":)" +
                                 std::to_string(Vesk::DataStructures::Protected::SInt(100).ProtectedValue()) + "}" +
                                 text.substr(text.find("]},\"CustomWs\""));
    // The comparison relies on SInt giving the same protected number for the same value, here
    // gold's initial 100, which the expected text computes on its own.
    manager->CurrencyDS()->Save();
    EXPECT_EQ(FileText(), expected);
}

TEST_F(CurrencyManagerTest, ARestartOverTheSameFolderReadsEveryBalanceBack)
{
    StartManager();
    manager->AddCurrency<int32_t>(gold, 23, DirtyFlag::Immediate);
    manager->SpendCurrency<int32_t>(gems, 2, DirtyFlag::Manual);
    manager->AddCurrency<double>(dust, 0.25, DirtyFlag::Manual);
    manager->GetOrCreateCustomWallet("event")->AddCurrency<int32_t>(gold, 9, DirtyFlag::Manual);
    // Marks the storage itself after the last change, so that the Manual changes reach the file
    // too. The restart can then read gold 100 + 23 = 123, gems 5 - 2 = 3 and dust 0.5 + 0.25 =
    // 0.75.
    manager->CurrencyDS()->SetDirty(DirtyFlag::OnApplicationPause);
    DestroyManager();
    NextRun();

    StartManager();
    EXPECT_EQ(Balance(gold), 123);
    EXPECT_EQ(Balance(gems), 3);
    EXPECT_DOUBLE_EQ(manager->GetCurrencyPocket<double>(dust)->Value(), 0.75);
    EXPECT_EQ(manager->GetOrCreateCustomWallet("event")->GetCurrencyPocket<int32_t>(gold)->Value(), 109)
        << "a custom wallet makes its pocket with the starting amount";
}

TEST_F(CurrencyManagerTest, BalancesChangedWhileABackgroundSaveRunsAreWrittenByTheNextSave)
{
    StartManager();
    const Ptr<Wallet>& wallet = manager->GlobalWallet();
    // Returns without waiting for the write, so the changes below can overlap with it. Waiting
    // here would leave nothing to overlap.
    ASSERT_TRUE(manager->CurrencyDS()->SaveAsync({}));
    // The storage's thread writes the records out while the main thread changes them.
    for (int change = 0; change < 200; ++change)
    {
        wallet->AddCurrency<int32_t>(gold, 2, DirtyFlag::Manual);
        // Half of the 200 gems changes carry the pause flag, so changes with different flags
        // arrive while the background save may still be running.
        wallet->AddCurrency<int32_t>(gems, 1, change % 2 == 0 ? DirtyFlag::Manual : DirtyFlag::OnApplicationPause);
        wallet->AddCurrency<double>(dust, 0.5, DirtyFlag::Manual);
    }
    ASSERT_TRUE(manager->CurrencyDS()->WaitForBackgroundWork(Vesk::Saving::Testing::BACKGROUND_TIMEOUT));
    Step(1);
    // Made after the background work has ended and a frame has passed, so this change depends on
    // the explicit Save below to reach the file.
    wallet->SpendCurrency<int32_t>(gold, 50, DirtyFlag::Manual);
    EXPECT_TRUE(manager->CurrencyDS()->Save());
    DestroyManager();
    NextRun();

    StartManager();
    // Over 200 rounds gold gains 2 * 200 = 400, gems 200 and dust 0.5 * 200 = 100, each on top of
    // its initial amount. A change lost between the two saves would show up as a lower total for
    // gems or dust.
    EXPECT_EQ(Balance(gold), 100 + 400 - 50);
    EXPECT_EQ(Balance(gems), 5 + 200);
    EXPECT_DOUBLE_EQ(manager->GetCurrencyPocket<double>(dust)->Value(), 100.5);
}

TEST_F(CurrencyManagerTest, MigrationMergesOrRenamesRetiredIdentifiers)
{
    struct Case
    {
        const char* name;
        std::string items;
        int32_t expectedGold;
    };
    const auto record = [](const char* id, int32_t value) {
        return std::string(R"({"$type":"_CInt","id":")") + id + R"(","V":)" +
               std::to_string(Vesk::DataStructures::Protected::SInt(value).ProtectedValue()) + "}";
    };
    // In the first case both identifiers have a record and the values add up: 30 + 5 = 35. In the
    // second gold has no record of its own, so it takes over the 30, and its initial amount of 100
    // is not added.
    const std::vector<Case> cases = {
        {"merge", record("oldgold", 30) + "," + record("gold", 5), 35},
        {"rename", record("oldgold", 30), 30},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        StoreFile(R"({"GlobalW":{"CItms":[)" + test.items + "]}}");
        StartManager();
        EXPECT_EQ(Balance(gold), test.expectedGold);
        Step(1); // the migration is written at the end of the frame
        EXPECT_EQ(FileText().find("oldgold"), std::string::npos);
        // Ends each round, so the next case stores its file and starts with no earlier manager
        // around.
        DestroyManager();
    }
}

TEST_F(CurrencyManagerTest, NegativeBalancesResetOnlyWhenAsked)
{
    const std::string file = R"({"GlobalW":{"CItms":[{"$type":"_CInt","id":"gold","V":)" +
                             std::to_string(Vesk::DataStructures::Protected::SInt(-3).ProtectedValue()) + "}]}}";
    // One stored file serves both starts. The first manager keeps the -3, so even a file written
    // by it would still hold a negative balance for the second one to reset.
    StoreFile(file);
    StartManager(false, false);
    EXPECT_EQ(Balance(gold), -3);
    DestroyManager();
    StartManager(false, true);
    EXPECT_EQ(Balance(gold), 0);
}

TEST_F(CurrencyManagerTest, ABackgroundLoadRegistersAndASaveDuringItWaitsForIt)
{
    StoreFile(R"({"GlobalW":{"CItms":[{"$type":"_CInt","id":"gold","V":)" +
              std::to_string(Vesk::DataStructures::Protected::SInt(777).ProtectedValue()) + "}]}}");
    // Built by hand because StartManager returns only after waiting for Initialized, while this
    // test looks at the time between Load and that point.
    managerObject = Engine::GameObject::Create("CurrencyManager");
    manager = managerObject->AddComponent<BaseCurrencyManager>();
    manager->m_CurrencyDefinitions = {gold, gems, dust};
    manager->m_UseAsyncLoad = true;
    Engine::Task<> load = manager->Load(nullptr);
    EXPECT_FALSE(manager->GlobalWallet()) << "no wallet before the file is read";
    // A pause-save now must not write the half-filled object over the file.
    EXPECT_TRUE(manager->CurrencyDS()->Save());
    // Save has waited for the background read, so the storage is loaded without any frame step in
    // between. The manager may still need frames to build its wallet and register, hence the loop
    // below.
    EXPECT_TRUE(manager->CurrencyDS()->IsLoaded());
    EXPECT_NE(FileText().find("gold"), std::string::npos);
    for (int frame = 0; frame < 100 && !manager->Initialized(); ++frame)
    {
        manager->CurrencyDS()->WaitForBackgroundWork(Vesk::Saving::Testing::BACKGROUND_TIMEOUT);
        Step(1);
    }
    ASSERT_TRUE(manager->Initialized());
    EXPECT_TRUE(Vesk::Core::GlobalManager::AGame::IsServiceRegistered<ICurrencyManager>());
    // The initial amount is 100, so 777 shows that the balance came from the file and that the
    // early Save did not replace it with defaults.
    EXPECT_EQ(Balance(gold), 777);
}

TEST_F(CurrencyManagerTest, AnUnreadableFileFallsBackToTheLastGoodCopyAndKeepsTheBadOne)
{
    StartManager();
    // Brings gold to 500, which differs from the initial 100, so the later checks can tell a
    // restored file from a fresh start.
    manager->AddCurrency<int32_t>(gold, 400, DirtyFlag::Immediate);
    DestroyManager();
    NextRun();
    StartManager(); // this load keeps the good file as the last good copy
    DestroyManager();
    // Goes to disk as it stands, without encryption, so the next start finds no currency data it
    // could decrypt.
    WriteSaveFile("_CRC.dat", "not a currency file");
    NextRun();

    StartManager();
    EXPECT_EQ(Balance(gold), 500);
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Warning, "restored the last good copy"));
    EXPECT_EQ(ReadSaveFile("_CRC.bkp"), "not a currency file");

    // Without a good copy: defaults, the bad file still kept aside.
    DestroyManager();
    // With the last good copy still there, the start would restore 500 again. The new bad text
    // differs from the first one, so the check of _CRC.bkp also shows which file was put aside.
    std::filesystem::remove(SaveFolder() / "_CRC.last.dat");
    std::filesystem::remove(SaveFolder() / "_CRC.bkp");
    WriteSaveFile("_CRC.dat", "still not a currency file");
    NextRun();
    StartManager();
    EXPECT_EQ(Balance(gold), 100);
    EXPECT_EQ(ReadSaveFile("_CRC.bkp"), "still not a currency file");
}

TEST_F(CurrencyManagerTest, AFileWithoutUsableBalancesIsReportedAndTheLastGoodCopyIsReadAndKept)
{
    StartManager();
    manager->AddCurrency<int32_t>(gold, 400, DirtyFlag::Immediate);
    DestroyManager();
    NextRun();
    StartManager(); // keeps the file as the last good copy
    DestroyManager();
    // The stored bytes, compared after each case to show that an unusable file does not take the
    // place of the last good copy.
    const std::optional<std::string> lastGood = ReadSaveFile("_CRC.last.dat");
    ASSERT_TRUE(lastGood.has_value());

    struct Unusable
    {
        const char* name;
        // Plain text that the loop encrypts, so that a case fails on its content and not on
        // decryption.
        std::string text;
        const char* error;
    };
    // The 7 differs from both the 500 of the last good copy and the initial 100, so the balance
    // tells which source was read. Two cases hold this usable record next to one that is left out,
    // and still expect 500: a single dropped record, even in a custom wallet, makes the whole file
    // give way to the copy.
    const std::string goldRecord = R"({"$type":"_CInt","id":"gold","V":)" +
                                   std::to_string(Vesk::DataStructures::Protected::SInt(7).ProtectedValue()) + "}";
    const std::vector<Unusable> cases = {
        {"the empty text", "", "The text of '_CRC' is empty"},
        {"an empty object", "{}", "the global wallet lists no records"},
        {"a record without its value", R"({"GlobalW":{"CItms":[{"$type":"_CInt","id":"gold"}]}})",
         "record 0 of wallet 'Global' has no 'V'"},
        {"no item list", R"({"GlobalW":{"CItms":null}})", "the global wallet lists no records"},
        {"an empty item list", R"({"GlobalW":{"CItms":[]}})", "the global wallet lists no records"},
        {"an unknown type marker", R"({"GlobalW":{"CItms":[{"$type":"_CGone","id":"gems","V":1},)" + goldRecord + "]}}",
         "left out 1 record(s)"},
        {"a custom wallet record left out",
         R"({"GlobalW":{"CItms":[)" + goldRecord +
             R"(]},"CustomWs":[{"WID":"event","WData":{"CItms":[{"$type":"_CGone"}]}}]})",
         "left out 1 record(s)"},
        {"only currencies without a definition", R"({"GlobalW":{"CItms":[{"$type":"_CInt","id":"ruby","V":1}]}})",
         "no record of the global wallet is of a known currency"},
    };
    // Used directly instead of StoreFile, which asserts that its storage accepts the text. It also
    // leaves the encrypted bytes in hand for the comparison with _CRC.bkp.
    Vesk::Saving::Crypt<Vesk::Saving::Aes> cipher(Vesk::Saving::SaveSettings::CURRENCY_MANAGER_PASSWORD,
                                                  Vesk::Saving::SaveSettings::SALT);
    for (const Unusable& test : cases)
    {
        SCOPED_TRACE(test.name);
        const std::string stored = cipher.Encrypt(test.text);
        WriteSaveFile("_CRC.dat", stored);
        NextRun();
        StartManager();
        EXPECT_TRUE(WasLogged(Engine::LogLevel::Error, test.error));
        EXPECT_TRUE(WasLogged(Engine::LogLevel::Warning, "restored the last good copy"));
        EXPECT_EQ(Balance(gold), 500);
        EXPECT_EQ(ReadSaveFile("_CRC.bkp"), stored);
        EXPECT_EQ(ReadSaveFile("_CRC.last.dat"), lastGood);
        DestroyManager();
        // The backup and the log are cleared between cases, because several cases expect the same
        // messages and could otherwise pass on those of an earlier one. The last good copy stays,
        // since every case restores from it.
        std::filesystem::remove(SaveFolder() / "_CRC.bkp");
        log().Clear();
    }

    // A record of a currency without a definition beside a usable one is read, kept and written back untouched.
    const std::string ruby = R"({"$type":"_CInt","id":"ruby","V":1})";
    // Unlike the case with ruby alone, this file also has a record of a known currency, so it is
    // accepted: gold reads 7 from it and not 500 from the copy.
    WriteSaveFile("_CRC.dat", cipher.Encrypt(R"({"GlobalW":{"CItms":[)" + ruby + "," + goldRecord + "]}}"));
    NextRun();
    StartManager();
    EXPECT_EQ(Balance(gold), 7);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error).empty());
    manager->CurrencyDS()->Save();
    // Finding the record right after the opening text means that it is still first in the list and
    // that its text has not changed.
    EXPECT_EQ(FileText().find(ruby), std::string(R"({"GlobalW":{"CItms":[)").size());
}

TEST_F(CurrencyManagerTest, ANegativeSavedBalanceIsTakenWithOneWarningPerCurrency)
{
    const Vesk::DataStructures::Protected::SDouble dustBalance(-0.25);
    // INT32_MIN is the edge of the range: it has no positive counterpart in int32_t, so code that
    // negated it to test or print it would overflow.
    const std::string file = R"({"GlobalW":{"CItms":[{"$type":"_CInt","id":"gold","V":)" +
                             std::to_string(Vesk::DataStructures::Protected::SInt(-50).ProtectedValue()) +
                             R"(},{"$type":"_CInt","id":"gems","V":)" +
                             std::to_string(Vesk::DataStructures::Protected::SInt(INT32_MIN).ProtectedValue()) +
                             R"(},{"$type":"_CDbl","id":"dust","P1":)" + std::to_string(dustBalance.P1()) +
                             R"(,"P2":)" + std::to_string(dustBalance.P2()) + R"(,"S":)" +
                             (dustBalance.Side() ? "true" : "false") + "}]}}";
    for (const bool setToZero : {false, true})
    {
        SCOPED_TRACE(setToZero ? "set to zero" : "kept");
        StoreFile(file);
        // Cleared after StoreFile, so that the list compared below holds only what the start
        // itself logs.
        log().Clear();
        StartManager(false, setToZero);
        EXPECT_EQ(Balance(gold), setToZero ? 0 : -50);
        EXPECT_EQ(Balance(gems), setToZero ? 0 : INT32_MIN);
        EXPECT_DOUBLE_EQ(manager->GetCurrencyPocket<double>(dust)->Value(), setToZero ? 0.0 : -0.25);
        // The whole list is compared, so a repeated or additional warning fails the test. The
        // texts are the same in both passes: the saved value is reported even when the balance is
        // then set to zero.
        EXPECT_EQ(Logged(Engine::LogLevel::Warning),
                  (std::vector<std::string>{
                      "[Wallet] The saved balance of 'gold' in wallet 'Global' is negative: -50",
                      "[Wallet] The saved balance of 'gems' in wallet 'Global' is negative: -2147483648",
                      "[Wallet] The saved balance of 'dust' in wallet 'Global' is negative: -0.25"}));
        DestroyManager();
    }
}

TEST_F(CurrencyManagerTest, AMismatchedOrDamagedRecordIsConvertedAndTheWalletStillComesUp)
{
    const Vesk::DataStructures::Protected::SDouble goldAsDouble(2.5);
    const Vesk::DataStructures::Protected::SInt dustAsInt(3);
    // Four kinds of damage in one file. Gold is saved as a double and 2.5 becomes 2, where
    // rounding halves up would give 3; dust is saved as an int and becomes 3.0. The second gold
    // record is reported and its 1 does not change the balance. The parts of gems2 were not taken
    // from an SDouble, and its value is reported as well.
    StoreFile(R"({"GlobalW":{"CItms":[{"$type":"_CDbl","id":"gold","P1":)" + std::to_string(goldAsDouble.P1()) +
              R"(,"P2":)" + std::to_string(goldAsDouble.P2()) + R"(,"S":)" + (goldAsDouble.Side() ? "true" : "false") +
              R"(},{"$type":"_CInt","id":"dust","V":)" + std::to_string(dustAsInt.ProtectedValue()) +
              R"(},{"$type":"_CInt","id":"gold","V":1},{"$type":"_CDbl","id":"gems2","P1":1,"P2":2,"S":true}]}})");
    StartManager();
    EXPECT_EQ(Balance(gold), 2) << "2.5 to even";
    EXPECT_DOUBLE_EQ(manager->GetCurrencyPocket<double>(dust)->Value(), 3.0);
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Error, "Currency type mismatch for 'gold'"));
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Error, "a second record of currency 'gold'"));
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Error, "The saved value of 'gems2'"));
}

TEST_F(CurrencyManagerTest, TrySpendChecksTotalsPerCurrencyAndRefusesNegativeCosts)
{
    StartManager();
    // Each 60 alone fits into the 100 held, but together they need 120. HasEnoughCurrency passes
    // the list because it does not add up entries of one currency, while the total check refuses
    // it. TrySpendCurrency agrees with the total check and takes nothing, not even the first 60.
    const ICurrencyManager::AmountList twice = {CurrencyAmount<>::CreateNew<int32_t>(gold, 60),
                                                CurrencyAmount<>::CreateNew<int32_t>(gold, 60)};
    EXPECT_TRUE(manager->HasEnoughCurrency(twice));
    EXPECT_FALSE(manager->HasEnoughCurrencyTotal(twice));
    EXPECT_FALSE(manager->TrySpendCurrency(twice, DirtyFlag::Manual));
    EXPECT_EQ(Balance(gold), 100);

    // Spending -50 would raise the balance, so it is refused just like 150, which is more than the
    // 100 held. The 40 fits and leaves 60, from which the unchecked spend of 70 goes to -10.
    EXPECT_FALSE(manager->TrySpendCurrency(*CurrencyAmount<>::CreateNew<int32_t>(gold, -50), DirtyFlag::Manual));
    EXPECT_FALSE(manager->TrySpendCurrency(*CurrencyAmount<>::CreateNew<int32_t>(gold, 150), DirtyFlag::Manual));
    EXPECT_EQ(Balance(gold), 100);
    EXPECT_TRUE(manager->TrySpendCurrency(*CurrencyAmount<>::CreateNew<int32_t>(gold, 40), DirtyFlag::Manual));
    EXPECT_EQ(Balance(gold), 60);
    manager->SpendCurrency<int32_t>(gold, 70, DirtyFlag::Manual);
    EXPECT_EQ(Balance(gold), -10) << "the unchecked spend goes below zero";
}

TEST_F(CurrencyManagerTest, CustomWalletsAreKeptByIdentifierAndRefusedBeforeLoading)
{
    // Added but not loaded: the lookup throws instead of returning false, so a caller cannot
    // mistake a manager that is not ready for one without that wallet.
    auto early = Engine::GameObject::Create("Early")->AddComponent<BaseCurrencyManager>();
    EXPECT_THROW(early->ContainsCustomWallet("x"), Engine::InvalidOperationException);
    Engine::DestroyImmediate(early->gameObject());

    StartManager();
    const Ptr<Wallet> wallet = manager->GetOrCreateCustomWallet("offerwall");
    // Compares pointers: the same identifier gives the same wallet object, so changes made through
    // either reference meet in one place.
    EXPECT_EQ(manager->GetOrCreateCustomWallet("offerwall"), wallet);
    Ptr<Wallet> found;
    EXPECT_TRUE(manager->TryGetCustomWallet("offerwall", found));
    EXPECT_EQ(found, wallet);
    EXPECT_TRUE(manager->DeleteWalletEntry("offerwall", true));
    EXPECT_FALSE(manager->ContainsCustomWallet("offerwall"));
    // Here found still points to the deleted wallet from the lookup above. A failed lookup has to
    // set it to null, or a caller that ignores the result would go on using a wallet the manager
    // no longer keeps.
    EXPECT_FALSE(manager->TryGetCustomWallet("offerwall", found));
    EXPECT_EQ(found, nullptr);
}

} // namespace CurrencyManagerTests
