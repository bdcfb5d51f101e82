/*
 * Checks the preference variables against a real store file in a folder made for the test. Tests
 * put entries on disk, make variables over them, change or read them, then look at the disk
 * through a second store object or drop the shared store to imitate a new run. They cover keys,
 * auto-save, load timing, notifications, text forms and unreadable entries. Variables made with
 * the same ID share an entry, which is how a later variable sees what an earlier one saved.
 */
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/DataModule.h"
#include "data/variables/preferences/PlayerPrefsBoolVariable.h"
#include "data/variables/preferences/PlayerPrefsDateTimeVariable.h"
#include "data/variables/preferences/PlayerPrefsDictionaryIntByStringVariable.h"
#include "data/variables/preferences/PlayerPrefsFloatListVariable.h"
#include "data/variables/preferences/PlayerPrefsFloatVariable.h"
#include "data/variables/preferences/PlayerPrefsIntListVariable.h"
#include "data/variables/preferences/PlayerPrefsIntVariable.h"
#include "data/variables/preferences/PlayerPrefsStringListVariable.h"
#include "data/variables/preferences/PlayerPrefsStringVariable.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/runtime/Application.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/testing/EngineFixture.h"
#include "platform/time/DateTime.h"

namespace PreferenceVariableTests
{
namespace
{
using namespace Vesk::DataStructures::Variables;
using namespace Vesk::DataStructures::Variables::PersistentVariables;
using Engine::PreferenceStore;
using Strings = std::vector<std::string>;
using Dictionary = PlayerPrefsDictionaryIntByStringVariable::Dictionary;

// Gives a test its own preference folder and asset database, and the helpers that play the part of
// an earlier or a later run.
class PreferenceVariableTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        Engine::EngineFixture::SetUp();
        // The base fixture has to run first, since the paths here are built from its data folder.
        // The store is reset after the root has moved, so a store opened over another folder is
        // not carried into the test.
        Engine::DataFolder::SetPersistentRoot(dataFolder() / "prefs");
        database = std::make_unique<Engine::AssetDatabase>(dataFolder());
        PreferenceStore::ResetGlobal();
        Vesk::Data::RegisterDataModule(Engine::TypeRegistry::Global(), reboots);
    }

    void TearDown() override
    {
        // The database goes first, while the store and the root its variables use are still in
        // place; the base fixture, which owns the folder, goes last.
        database.reset();
        PreferenceStore::ResetGlobal();
        Engine::DataFolder::ResetPersistentRoot();
        Engine::EngineFixture::TearDown();
    }

    static Engine::Ptr<PreferenceStore> Store() { return PreferenceStore::Global(); }
    // What is on disk, as the next run reads it.
    static Engine::Ptr<PreferenceStore> OnDisk() { return Engine::MakeObject<PreferenceStore>(Store()->FilePath()); }
    // The next run: the store is read again from disk, unsaved entries lost.
    static void Restart() { PreferenceStore::ResetGlobal(); }
    // Puts an entry on disk, as an earlier run left it.
    static void Stored(const std::function<void(PreferenceStore&)>& write)
    {
        // Goes to the store directly, so variables that already hold a value are not told of the
        // change. Save is needed because Restart drops what is not on disk.
        write(*Store());
        Store()->Save();
    }

    // The variable is not added to the database, so nothing starts it, and apart from its ID it
    // keeps its default settings. Tests that need it started add it themselves or call OnEnable.
    template <class V> static Engine::Ptr<V> Make(const std::string& uniqueSaveID)
    {
        auto variable = Engine::MakeObject<V>();
        variable->SetUniqueSaveID(uniqueSaveID);
        return variable;
    }

    // Gives null both when the asset fails to load and when it is of another type than V, so
    // callers check the result before using it.
    template <class V> Engine::Ptr<V> LoadAsset(const std::string& json)
    {
        // The counter gives a new name per call (asset1, asset2), so a second asset in one test
        // neither overwrites the first file nor is taken for it.
        const std::string name = "asset" + std::to_string(++assetCount);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before Load reads it.
        std::ofstream(database->Root() / (name + ".json")) << json;
        return std::dynamic_pointer_cast<V>(database->Load(name));
    }

    // Counts just the errors about stored values, so other errors in the log do not disturb the
    // tests.
    int UnreadableLogCount()
    {
        int count = 0;
        for (const std::string& message : log().Messages(Engine::LogLevel::Error))
            count += message.find("Unable to read the stored value") != std::string::npos ? 1 : 0;
        return count;
    }

    Engine::RebootRegistry reboots;
    // Made in SetUp, once the test's folder exists.
    std::unique_ptr<Engine::AssetDatabase> database;
    int assetCount = 0;
};

TEST_F(PreferenceVariableTest, TheKeyIsTheProductNameAndTheIdAndAFirstReadWritesNothing)
{
    // Set before the key is first asked for, since the key starts with it. Tests that set no name
    // find their entries under "cogfront_".
    Engine::Application::SetProductName("Gearworks");
    auto volume = Make<PlayerPrefsFloatVariable>("volume");
    volume->SetInitialValue(0.8f);
    EXPECT_EQ(volume->SaveID(), "Gearworks_volume");

    EXPECT_FALSE(volume->IsValueValid());
    // With no entry in the store the read falls back to the initial value and makes the variable
    // valid, yet the fallback is not written as an entry.
    EXPECT_EQ(volume->GetValue(), 0.8f);
    EXPECT_TRUE(volume->IsValueValid());
    EXPECT_FALSE(Store()->HasKey("Gearworks_volume"));

    // No SaveValue call follows: with the default settings the change itself reaches the disk.
    volume->SetValue(0.5f);
    EXPECT_EQ(OnDisk()->GetFloat("Gearworks_volume"), 0.5f);
}

TEST_F(PreferenceVariableTest, AnAutoSavedChangeIsOnDiskBeforeAnyoneIsTold)
{
    auto flag = Make<PlayerPrefsBoolVariable>("flag");
    const std::string key = flag->SaveID();
    Strings calls;
    // The handler opens the file anew while it runs. An entry not yet written would show as -1, so
    // "on disk 1" proves that the save came before the call.
    flag->AddOnChangedEvent(IVariable<bool>::OnChangedTypedHandler(
        [&](IVariable<bool>&) { calls.push_back("changed, on disk " + std::to_string(OnDisk()->GetInt(key, -1))); }));
    flag->AddOnValueChangedEvent([&](AVariable<bool>&, const bool& oldValue) {
        calls.push_back(std::string("value changed from ") + (oldValue ? "true" : "false"));
    });

    flag->SetValue(true);
    EXPECT_EQ(calls, (Strings{"changed, on disk 1", "value changed from false"}));

    // 7 is a marker that a bool variable does not write, so any save would replace it with 1 or 0.
    // Setting true over true leaves it there and calls no handler.
    Store()->SetInt(key, 7);
    flag->SetValue(true);
    EXPECT_EQ(Store()->GetInt(key), 7) << "an equal value saves nothing";
    EXPECT_EQ(calls.size(), 2u);

    // The value is still true, yet the marker becomes 1 and both handlers run again, taking the
    // calls from 2 to 4.
    flag->ForceUpdate();
    EXPECT_EQ(Store()->GetInt(key), 1) << "a forced update saves";
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(PreferenceVariableTest, ABoolIsTrueOnlyForAStoredOne)
{
    const std::vector<std::pair<int32_t, bool>> cases = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& [stored, expected] : cases)
    {
        // The stored number is part of the ID, so the cases do not share an entry.
        auto flag = Make<PlayerPrefsBoolVariable>("flag" + std::to_string(stored));
        Stored([&](PreferenceStore& store) { store.SetInt(flag->SaveID(), stored); });
        EXPECT_EQ(flag->GetValue(), expected) << stored;
    }
    auto text = Make<PlayerPrefsBoolVariable>("text");
    // The initial value is true so that the false below can come only from the entry: the text "1"
    // read as an integer gives 0. An initial value serves for a missing entry, not for one of
    // another kind.
    text->SetInitialValue(true);
    Stored([&](PreferenceStore& store) { store.SetString(text->SaveID(), "1"); });
    EXPECT_FALSE(text->GetValue()) << "an entry of another kind reads as the kind's default";
}

TEST_F(PreferenceVariableTest, WithoutAutoSaveAChangeStaysInMemoryUntilSaved)
{
    auto count = LoadAsset<PlayerPrefsIntVariable>(
        R"({"$type": "Vesk.DataStructures.Variables.PersistentVariables.PlayerPrefsIntVariable",
        "_UniqueSaveID": "count", "_AutoSave": false, "_InitialValue": 2})");
    ASSERT_NE(count, nullptr);
    EXPECT_FALSE(count->AutoSave());
    count->SetValue(5);
    // This looks at the store in memory, so the change has not even reached that, let alone the
    // file.
    EXPECT_FALSE(Store()->HasKey(count->SaveID()));
    count->SaveValue();
    EXPECT_EQ(OnDisk()->GetInt(count->SaveID()), 5);
}

TEST_F(PreferenceVariableTest, AnUnreadVariableLoadsItsEntryBeforeComparing)
{
    struct Case
    {
        int32_t stored;
        int32_t written;
    };
    // 0 is the type's default: compared with an unloaded value it would tell nobody and leave the old entry.
    for (const Case& c : std::vector<Case>{{3, 5}, {10, 0}})
    {
        const std::string id = "level" + std::to_string(c.stored);
        // The variable made here serves only to work out the key; it is dropped before the one
        // under test is made.
        Stored([&](PreferenceStore& store) { store.SetInt(Make<PlayerPrefsIntVariable>(id)->SaveID(), c.stored); });
        auto level = Make<PlayerPrefsIntVariable>(id);
        std::vector<int32_t> oldValues;
        level->AddOnValueChangedEvent(
            [&](AVariable<int32_t>&, const int32_t& oldValue) { oldValues.push_back(oldValue); });

        // This is the first use of the variable, with no read before it. The handler must still
        // report the stored 3 or 10 as the old value, so the entry has to be loaded inside
        // SetValue.
        level->SetValue(c.written);
        EXPECT_EQ(oldValues, std::vector<int32_t>{c.stored});
        EXPECT_EQ(level->GetValue(), c.written);
        // A new variable over a store read again shows that the 0 written over 10 reached the
        // disk, and was not skipped as equal to the default.
        Restart();
        EXPECT_EQ(Make<PlayerPrefsIntVariable>(id)->GetValue(), c.written);
    }
}

TEST_F(PreferenceVariableTest, ClearAndDisableForgetTheValueButKeepTheEntry)
{
    auto name = Make<PlayerPrefsStringVariable>("name");
    name->SetInitialValue("nobody");
    // The variable has to be in the database for the Unload further down to reach it.
    ASSERT_TRUE(database->Add(name, "name"));
    name->SetValue("Ada");
    // The handler does nothing; it is there so that the count can be seen to fall to 0.
    name->AddOnChangedEvent(IVariable<std::string>::OnChangedTypedHandler([](IVariable<std::string>&) {}));

    name->Clear();
    EXPECT_FALSE(name->IsValueValid());
    EXPECT_EQ(name->OnChangedEventCount(), 0);
    // The entry is changed behind the variable's back. "Grace" then proves a fresh load, as a
    // remembered value would give "Ada" and the fallback "nobody".
    Stored([&](PreferenceStore& store) { store.SetString(name->SaveID(), "Grace"); });
    EXPECT_EQ(name->GetValue(), "Grace") << "the next read loads the entry again";

    // Unloading drops the value in memory as Clear does, while the entry on disk stays.
    database->Unload(name);
    EXPECT_FALSE(name->IsValueValid());
    EXPECT_EQ(OnDisk()->GetString(name->SaveID()), "Grace");
}

TEST_F(PreferenceVariableTest, TheLoadModeDecidesWhetherStartingTheAssetReadsTheEntry)
{
    Stored([](PreferenceStore& store) {
        store.SetInt("cogfront_eager", 6);
        store.SetInt("cogfront_lazy", 6);
    });
    auto eager = Make<PlayerPrefsIntVariable>("eager");
    // Set before the variable is added, because adding it starts it and the mode is looked at
    // then.
    eager->SetLoadMode(PersistentVariableLoadMode::OnEnable);
    auto lazy = Make<PlayerPrefsIntVariable>("lazy");
    ASSERT_TRUE(database->Add(eager, "eager"));
    ASSERT_TRUE(database->Add(lazy, "lazy"));
    EXPECT_TRUE(eager->IsValueValid());
    EXPECT_FALSE(lazy->IsValueValid());
    // The lazy variable finds the same 6, but at its first read.
    EXPECT_EQ(lazy->GetValue(), 6);

    // The ID "eager" is used again so that an entry exists to be read. Mode 1 in the asset acts as
    // OnEnable: the value is valid with no read asked for.
    auto fromAsset = LoadAsset<PlayerPrefsIntVariable>(
        R"({"$type": "Vesk.DataStructures.Variables.PersistentVariables.PlayerPrefsIntVariable",
            "_UniqueSaveID": "eager", "_LoadMode": 1})");
    ASSERT_NE(fromAsset, nullptr);
    EXPECT_TRUE(fromAsset->IsValueValid());
    EXPECT_EQ(LoadAsset<PlayerPrefsIntVariable>(
                  R"({"$type": "Vesk.DataStructures.Variables.PersistentVariables.PlayerPrefsIntVariable",
                      "_UniqueSaveID": "x", "_LoadMode": 3})"),
              nullptr)
        << "an unknown load mode fails the asset";
}

TEST_F(PreferenceVariableTest, ListsAndDictionariesAreKeptAsSeparatedText)
{
    auto strings = Make<PlayerPrefsStringListVariable>("strings");
    // The variables are saved by explicit calls, so the checks below do not depend on auto-save.
    strings->SetValue(std::make_shared<Strings>(Strings{"a", "b"}));
    strings->SaveValue();
    auto empty = Make<PlayerPrefsStringListVariable>("empty");
    empty->SetValue(std::make_shared<Strings>());
    empty->SaveValue();
    auto ints = Make<PlayerPrefsIntListVariable>("ints");
    ints->SetValue(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1, -2}));
    ints->SaveValue();
    auto floats = Make<PlayerPrefsFloatListVariable>("floats");
    floats->SetValue(std::make_shared<std::vector<float>>(std::vector<float>{0.1f, 1.5e-5f}));
    floats->SaveValue();
    auto dictionary = Make<PlayerPrefsDictionaryIntByStringVariable>("dictionary");
    auto entries = std::make_shared<Dictionary>();
    // "y" goes in before "x", so a dictionary written in sorted order would be noticed.
    entries->emplace("y", 2);
    entries->emplace("x", 1);
    dictionary->SetValue(entries);
    dictionary->SaveValue();

    const auto disk = OnDisk();
    EXPECT_EQ(disk->GetString(strings->SaveID()), "a;b");
    EXPECT_EQ(disk->GetString(empty->SaveID()), "");
    EXPECT_EQ(disk->GetString(ints->SaveID()), "1;-2");
    // Items take their shortest text: 0.1 without further digits, and 1.5e-5 in exponent form.
    EXPECT_EQ(disk->GetString(floats->SaveID()), "0.1;1.5E-05");
    EXPECT_EQ(disk->GetString(dictionary->SaveID()), "y=2,x=1");

    Restart();
    EXPECT_EQ(*Make<PlayerPrefsStringListVariable>("strings")->GetValue(), (Strings{"a", "b"}));
    EXPECT_EQ(Make<PlayerPrefsStringListVariable>("empty")->GetValue(), nullptr) << "an empty list reads as none";
    EXPECT_EQ(*Make<PlayerPrefsIntListVariable>("ints")->GetValue(), (std::vector<int32_t>{1, -2}));
    EXPECT_EQ(*Make<PlayerPrefsFloatListVariable>("floats")->GetValue(), (std::vector<float>{0.1f, 1.5e-5f}));
    const auto readBack = Make<PlayerPrefsDictionaryIntByStringVariable>("dictionary")->GetValue();
    ASSERT_NE(readBack, nullptr);
    // Copied into vectors of pairs so that the order is compared as well as the contents.
    EXPECT_EQ((std::vector<std::pair<std::string, int32_t>>(readBack->begin(), readBack->end())),
              (std::vector<std::pair<std::string, int32_t>>{{"y", 2}, {"x", 1}}));

    // Three separators make four items: the gap between the two in the middle and the end after
    // the last one both count as empty strings.
    Stored([](PreferenceStore& store) { store.SetString("cogfront_pieces", "a;;b;"); });
    EXPECT_EQ(*Make<PlayerPrefsStringListVariable>("pieces")->GetValue(), (Strings{"a", "", "b", ""}));
}

TEST_F(PreferenceVariableTest, AListChangedInPlaceIsSavedWithoutTellingAnyone)
{
    auto ints = Make<PlayerPrefsIntListVariable>("ints");
    ints->SetValue(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1}));
    int notifications = 0;
    ints->AddOnChangedEvent(IVariable<std::shared_ptr<std::vector<int32_t>>>::OnChangedTypedHandler(
        [&](IVariable<std::shared_ptr<std::vector<int32_t>>>&) { ++notifications; }));
    // GetValue hands out the same shared vector the variable holds, so the push changes the value
    // without passing through SetValue, and no handler can hear of it. SaveValue then writes what
    // the vector holds now, "1;2".
    ints->GetValue()->push_back(2);
    ints->SaveValue();
    EXPECT_EQ(OnDisk()->GetString(ints->SaveID()), "1;2");
    EXPECT_EQ(notifications, 0);
}

TEST_F(PreferenceVariableTest, ValuesTheTextCannotHoldAreRefusedAndTheEntryKept)
{
    Stored([](PreferenceStore& store) {
        store.SetString("cogfront_strings", "kept");
        store.SetString("cogfront_dictionary", "kept=1");
    });
    auto strings = Make<PlayerPrefsStringListVariable>("strings");
    // The good item comes first, so the text is already begun when "a;b" is refused. The entry
    // must still be untouched, as the write comes after the loop.
    strings->SetValue(std::make_shared<Strings>(Strings{"fine", "a;b"}));
    EXPECT_THROW(strings->SaveValue(), Engine::ArgumentException);

    auto dictionary = Make<PlayerPrefsDictionaryIntByStringVariable>("dictionary");
    // One key for either separator: "a,b" would come back as two entries, and "a=b" as key a with
    // b for its value.
    for (const char* key : {"a,b", "a=b"})
    {
        auto entries = std::make_shared<Dictionary>();
        entries->emplace(key, 1);
        dictionary->SetValue(entries);
        EXPECT_THROW(dictionary->SaveValue(), Engine::ArgumentException) << key;
    }
    // Unlike the string list, which writes empty text for no list, the dictionary refuses to save
    // when there is none.
    dictionary->SetValue(nullptr);
    EXPECT_THROW(dictionary->SaveValue(), Engine::NullReferenceException);

    const auto disk = OnDisk();
    EXPECT_EQ(disk->GetString("cogfront_strings"), "kept");
    EXPECT_EQ(disk->GetString("cogfront_dictionary"), "kept=1");
}

TEST_F(PreferenceVariableTest, UnreadableStoredTextFailsEveryReadAndIsLoggedOnce)
{
    // A case pairs a way to write a bad entry with a way to make the variable that reads it. The
    // variable is held without its value type, so one loop serves dates, lists and dictionaries.
    struct Case
    {
        const char* name;
        std::function<void(PreferenceStore&, const std::string& key)> stored;
        std::function<Engine::Ptr<AVariable<>>()> make;
    };
    auto text = [](std::string value) {
        return [value](PreferenceStore& store, const std::string& key) { store.SetString(key, value); };
    };
    auto intList = [] {
        auto variable = Make<PlayerPrefsIntListVariable>("bad");
        // The initial value 9 is there to show that it is not used: a bad entry must fail the
        // read, not quietly turn into the fallback.
        variable->SetInitialValue(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{9}));
        return variable;
    };
    auto dateTime = [] {
        auto variable = Make<PlayerPrefsDateTimeVariable>("bad");
        variable->SetInitialValue(Engine::DateTime(2000, 1, 2));
        return variable;
    };
    auto dictionary = [] { return Make<PlayerPrefsDictionaryIntByStringVariable>("bad"); };
    // The int entry read as text gives the default text, which is no date-time. In "1,5" the comma
    // does not separate list items, so the whole piece goes to the float parser and fails. In
    // "x=1,x=2" both entries parse and the repeated key is what fails.
    const std::vector<Case> cases = {
        {"date-time in another form", text("yesterday"), dateTime},
        {"date-time under an int entry", [](PreferenceStore& s, const std::string& k) { s.SetInt(k, 3); }, dateTime},
        {"int list piece not a number", text("1;x"), intList},
        {"int list empty piece", text("1;;2"), intList},
        {"float list decimal comma", text("1,5"),
         [] {
             auto variable = Make<PlayerPrefsFloatListVariable>("bad");
             variable->SetInitialValue(std::make_shared<std::vector<float>>(std::vector<float>{9.0f}));
             return variable;
         }},
        {"dictionary entry without '='", text("x"), dictionary},
        {"dictionary value not a number", text("x=y"), dictionary},
        {"dictionary key twice", text("x=1,x=2"), dictionary},
    };
    for (const Case& c : cases)
    {
        // The log is emptied per case, so the count of 1 below belongs to this case alone.
        log().Clear();
        const Engine::Ptr<AVariable<>> variable = c.make();
        const std::string key = std::dynamic_pointer_cast<IPersistentVariable<>>(variable)->SaveID();
        Stored([&](PreferenceStore& store) { c.stored(store, key); });
        // ToString needs the value, which makes it a way to force a read without knowing the type.
        // Three reads throw three times but leave one error in the log.
        for (int read = 0; read < 3; ++read)
            EXPECT_THROW(variable->ToString(), Engine::FormatException) << c.name;
        EXPECT_EQ(UnreadableLogCount(), 1) << c.name;
        EXPECT_TRUE(OnDisk()->HasKey(key)) << c.name;
        // The cases share the ID "bad" and so one key; removing the entry keeps it from reaching
        // the next case.
        Store()->DeleteKey(key);
    }
}

TEST_F(PreferenceVariableTest, AnUnreadableEntryStaysUnreadAndUnchangedUntilANewValueReplacesIt)
{
    using Entries = std::shared_ptr<Dictionary>;
    const auto entries = [](std::initializer_list<std::pair<const std::string, int32_t>> items) {
        auto dictionary = std::make_shared<Dictionary>();
        for (const auto& [key, value] : items)
            dictionary->emplace(key, value);
        return dictionary;
    };
    // The first entry parses and the second has no '=', so the load fails as a whole and x=1 is
    // not kept on its own.
    Stored([](PreferenceStore& store) { store.SetString("cogfront_scores", "x=1,y"); });
    auto scores = Make<PlayerPrefsDictionaryIntByStringVariable>("scores");
    scores->SetInitialValue(entries({{"initial", 0}}));
    scores->SetLoadMode(PersistentVariableLoadMode::OnEnable);
    EXPECT_NO_THROW(scores->OnEnable()); // the asset's start reads it: logged, not raised
    for (int read = 0; read < 2; ++read)
    {
        EXPECT_THROW(scores->GetValue(), Engine::FormatException);
        EXPECT_FALSE(scores->IsValueValid());
    }
    // Saving needs the value, so it tries the entry again and throws before anything is written.
    // Otherwise the initial value could replace text that might still be mended.
    EXPECT_THROW(scores->SaveValue(), Engine::FormatException);
    // The start, two reads and the save have failed by now, four attempts in all, with one error
    // logged.
    EXPECT_EQ(UnreadableLogCount(), 1);
    EXPECT_EQ(OnDisk()->GetString("cogfront_scores"), "x=1,y");

    // Every read tries the entry again: once mended, it is read.
    Stored([](PreferenceStore& store) { store.SetString("cogfront_scores", "x=1,y=2"); });
    const Entries mended = scores->GetValue();
    ASSERT_NE(mended, nullptr);
    EXPECT_EQ(mended->size(), 2u);

    // A new value replaces an entry that does not parse; the old value it reports is the one in memory.
    Stored([](PreferenceStore& store) { store.SetString("cogfront_other", "broken"); });
    auto other = Make<PlayerPrefsDictionaryIntByStringVariable>("other");
    other->SetInitialValue(entries({{"initial", 0}}));
    std::vector<Entries> oldValues;
    other->AddOnValueChangedEvent([&](AVariable<Entries>&, const Entries& oldValue) { oldValues.push_back(oldValue); });
    // The variable has not been read yet, so the entry is tried here too, but its failure does not
    // stop the new value. The old value reported is null: neither the broken entry nor the initial
    // value.
    other->SetValue(entries({{"z", 3}}));
    EXPECT_EQ(oldValues, std::vector<Entries>{nullptr});
    // Now that a value is held, saving no longer depends on the old text and overwrites it.
    other->SaveValue();
    EXPECT_EQ(OnDisk()->GetString("cogfront_other"), "z=3");
    EXPECT_EQ(other->GetValue()->size(), 1u);
}

TEST_F(PreferenceVariableTest, ADateTimeLosesItsFractionAndKind)
{
    auto stamp = Make<PlayerPrefsDateTimeVariable>("stamp");
    // Half a second and the Utc kind are given so that there is something to lose.
    const Engine::DateTime written(2026, 12, 25, 20, 45, 23, 500, Engine::DateTimeKind::Utc);
    stamp->SetValue(written);
    EXPECT_EQ(OnDisk()->GetString(stamp->SaveID()), "12/25/2026 20:45:23");
    Restart();
    // A new variable is used because the first one still holds the value it was given; this one
    // has just the text to go by.
    const Engine::DateTime read = Make<PlayerPrefsDateTimeVariable>("stamp")->GetValue();
    EXPECT_EQ(read, Engine::DateTime(2026, 12, 25, 20, 45, 23));
    EXPECT_EQ(read.Kind(), Engine::DateTimeKind::Unspecified);
}

TEST_F(PreferenceVariableTest, EveryKindReadsBackInTheNextRun)
{
    // These variables are temporaries, gone at the end of their statements, so the values can come
    // back only through the store.
    Make<PlayerPrefsBoolVariable>("bool")->SetValue(true);
    Make<PlayerPrefsIntVariable>("int")->SetValue(-7);
    Make<PlayerPrefsFloatVariable>("float")->SetValue(2.25f);
    // The text holds all three separators, which a plain string entry keeps as they are.
    Make<PlayerPrefsStringVariable>("string")->SetValue("text with spaces; and ,=");
    Make<PlayerPrefsDateTimeVariable>("date")->SetValue(Engine::DateTime(2024, 3, 5, 14, 7, 9));
    Restart();
    EXPECT_TRUE(Make<PlayerPrefsBoolVariable>("bool")->GetValue());
    EXPECT_EQ(Make<PlayerPrefsIntVariable>("int")->GetValue(), -7);
    EXPECT_EQ(Make<PlayerPrefsFloatVariable>("float")->GetValue(), 2.25f);
    EXPECT_EQ(Make<PlayerPrefsStringVariable>("string")->GetValue(), "text with spaces; and ,=");
    EXPECT_EQ(Make<PlayerPrefsDateTimeVariable>("date")->GetValue(), Engine::DateTime(2024, 3, 5, 14, 7, 9));
}

} // namespace
} // namespace PreferenceVariableTests
