/*
 * Checks how the typed variables behave when they are set, cleared, rebooted, converted to text
 * and loaded from asset files. The tests on IntVariable subscribe handlers from a Journal, act on
 * the variable, then compare the journal's list of texts, so one comparison covers who was told,
 * in what order and with which values. Other tests count notifications or read values back. The
 * fixture registers the data module before each test and can write a JSON asset and load it
 * through a database.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/definitions/EnhancedScriptableObject.h"
#include "data/DataModule.h"
#include "data/variables/AConstant.h"
#include "data/variables/BoolVariable.h"
#include "data/variables/FloatRangeVariable.h"
#include "data/variables/FloatVariable.h"
#include "data/variables/IntVariable.h"
#include "data/variables/ListOfStringsVariable.h"
#include "data/variables/StringVariable.h"
#include "data/variables/TemplateReference.h"
#include "data/variables/Vector2Variable.h"
#include "platform/assets/AssetCreationMenuAttribute.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/testing/EngineFixture.h"

namespace VariableTests
{
namespace
{
using namespace Vesk::DataStructures::Variables;
using Vesk::DataStructures::FloatRange;
using Strings = std::vector<std::string>;
using StringList = std::shared_ptr<Strings>;

// Records every notification as "<who>:<value>" (and ":<old>" for value-changed subscribers).
class Journal
{
public:
    // The handler keeps the journal's address, not a copy, so the journal has to be alive whenever
    // the variable notifies.
    IVariable<int32_t>::OnChangedTypedHandler Typed(std::string who)
    {
        return [this, who](IVariable<int32_t>& variable) {
            Calls.push_back(who + ":" + std::to_string(variable.GetValue()));
        };
    }
    IVariable<>::OnChangedHandler Untyped(std::string who)
    {
        // The value arrives boxed here, so this handler suits int32_t variables alone.
        return [this, who](IVariable<>& variable) {
            Calls.push_back(who + ":" + std::to_string(variable.GetObjectValue().As<int32_t>()));
        };
    }
    ASimpleVariable<int32_t>::OnValueChangedDelegate ValueChanged(std::string who)
    {
        // The new value is read from the variable at call time while the old one is passed in: a
        // change from 0 to 4 gives "value:4:0". In a nested change the two can come from different
        // steps.
        return [this, who](AVariable<int32_t>& variable, const int32_t& oldValue) {
            Calls.push_back(who + ":" + std::to_string(variable.GetValue()) + ":" + std::to_string(oldValue));
        };
    }

    Strings Calls;
};

// Fixture for all the tests below. GoogleTest builds a new one for each test, so the reboot
// registry and the asset counter start afresh, while the type registry is the global one.
class VariableTest : public Engine::EngineFixture
{
protected:
    // The engine's set-up goes first. The data module is then registered again for each test, with
    // the same global types but a new reboot registry.
    void SetUp() override
    {
        Engine::EngineFixture::SetUp();
        Vesk::Data::RegisterDataModule(Engine::TypeRegistry::Global(), reboots);
    }

    // Writes an asset file and loads it, as the game loads its content.
    template <class T> Engine::Ptr<T> LoadAsset(Engine::AssetDatabase& database, const std::string& json)
    {
        // The counter is raised first, so names run "asset1", "asset2" and a test that loads
        // several assets never overwrites its own files.
        const std::string name = "asset" + std::to_string(++assetCount);
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // file is complete before Load reads it.
        std::ofstream(database.Root() / (name + ".json")) << json;
        // An asset of another type makes the cast return null instead of throwing, so callers
        // check the pointer.
        return std::dynamic_pointer_cast<T>(database.Load(name));
    }

    Engine::RebootRegistry reboots;
    int assetCount = 0;
};

TEST_F(VariableTest, AChangeTellsTheChangeSubscribersInOrderOfAddingThenTheValueChangedOnes)
{
    auto variable = Engine::MakeObject<IntVariable>();
    Journal journal;
    // Added first but expected last: value-changed subscribers are told after all the change
    // subscribers, whatever the order of adding.
    variable->AddOnValueChangedEvent(journal.ValueChanged("value"));
    variable->AddOnChangedEvent(journal.Typed("typed"));
    variable->AddOnBaseChangedEvent(journal.Untyped("base"));
    // The cast selects the untyped interface's own AddOnChangedEvent. Its handler still shares one
    // order with the typed ones.
    static_cast<IVariable<>&>(*variable).AddOnChangedEvent(journal.Untyped("untyped"));

    // A new IntVariable holds 0, so this sets an equal value.
    variable->SetValue(0);
    EXPECT_TRUE(journal.Calls.empty()) << "an equal value tells nobody";
    variable->SetValue(4);
    EXPECT_EQ(journal.Calls, (Strings{"typed:4", "base:4", "untyped:4", "value:4:0"}));

    journal.Calls.clear();
    // A forced update notifies without a change, so old and new value are the same: "value:4:4".
    variable->ForceUpdate();
    EXPECT_EQ(journal.Calls, (Strings{"typed:4", "base:4", "untyped:4", "value:4:4"}));
    // Typed, base and untyped handlers are counted together; the value-changed one is not.
    EXPECT_EQ(variable->OnChangedEventCount(), 3);
}

TEST_F(VariableTest, ANotificationWalksTheListAsItStoodWhenItBegan)
{
    auto variable = Engine::MakeObject<IntVariable>();
    Journal journal;
    const auto late = journal.Typed("late");
    const auto second = journal.Typed("second");
    // During the first notification this adds "late" and removes "second", but the walk goes on
    // over the list [first, second] it began with. "second" is therefore still called and "late"
    // has to wait.
    variable->AddOnChangedEvent(IVariable<int32_t>::OnChangedTypedHandler([&](IVariable<int32_t>&) {
        journal.Calls.push_back("first");
        variable->AddOnChangedEvent(late);
        variable->RemoveOnChangedEvent(second);
    }));
    variable->AddOnChangedEvent(second);

    variable->SetValue(1);
    EXPECT_EQ(journal.Calls, (Strings{"first", "second:1"}));
    journal.Calls.clear();
    // The list is now [first, late]. The lambda adds "late" once more and removes a "second" that
    // is already gone; neither affects this walk, so "late" is heard once.
    variable->SetValue(2);
    EXPECT_EQ(journal.Calls, (Strings{"first", "late:2"}));
}

TEST_F(VariableTest, ASubscriberThatSetsAgainRunsANestedNotificationFirst)
{
    auto variable = Engine::MakeObject<IntVariable>();
    Journal journal;
    variable->AddOnChangedEvent(IVariable<int32_t>::OnChangedTypedHandler([&](IVariable<int32_t>& changed) {
        journal.Calls.push_back("first:" + std::to_string(changed.GetValue()));
        // Only the value 1 sets again, so the nesting goes one level deep.
        if (changed.GetValue() == 1)
            changed.SetValue(2);
    }));
    variable->AddOnChangedEvent(journal.Typed("second"));
    variable->AddOnValueChangedEvent(journal.ValueChanged("value"));

    variable->SetValue(1);
    // The inner change from 1 to 2 runs to its end first: "first:2", "second:2", "value:2:1". Then
    // the outer one resumes. Its remaining subscribers read the current value 2, not 1, but its
    // old value is still the 0 it started from, hence "value:2:0".
    EXPECT_EQ(journal.Calls, (Strings{"first:1", "first:2", "second:2", "value:2:1", "second:2", "value:2:0"}));
}

TEST_F(VariableTest, ASubscriberThatThrowsEndsTheNotificationAndTheValueStays)
{
    auto variable = Engine::MakeObject<IntVariable>();
    Journal journal;
    variable->AddOnChangedEvent(IVariable<int32_t>::OnChangedTypedHandler(
        [](IVariable<int32_t>&) { throw std::runtime_error("subscriber failed"); }));
    variable->AddOnChangedEvent(journal.Typed("after"));
    // The exception leaves through SetValue to the caller. The value is stored before anyone is
    // told, so it stays 3, and the subscribers after the throwing one are skipped.
    EXPECT_THROW(variable->SetValue(3), std::runtime_error);
    EXPECT_EQ(variable->GetValue(), 3);
    EXPECT_TRUE(journal.Calls.empty());
}

TEST_F(VariableTest, DuplicateSubscribersAndAutoUpdateRegistrations)
{
    auto variable = Engine::MakeObject<IntVariable>();
    variable->SetValue(5);
    Journal journal;
    const auto typed = journal.Typed("typed");
    variable->AddOnChangedEvent(typed);
    // Change subscribers are kept as often as they are added, so this handler is called twice per
    // change.
    variable->AddOnChangedEvent(typed);
    const auto autoUpdate = journal.ValueChanged("auto");
    variable->RegisterAutoUpdate(autoUpdate);
    variable->RegisterAutoUpdate(autoUpdate);
    EXPECT_EQ(journal.Calls, (Strings{"auto:5:5", "auto:5:5"})) << "each registration calls at once";
    // Unlike the change list, auto-update keeps one entry for a repeated handler, though both
    // registrations made their immediate call with 5 as new and old value.
    EXPECT_EQ(variable->OnValueChangedEventCount(), 1);

    journal.Calls.clear();
    variable->SetValue(6);
    EXPECT_EQ(journal.Calls, (Strings{"typed:6", "typed:6", "auto:6:5"}));

    journal.Calls.clear();
    // Removal takes out one of the two copies, so the other still reports "typed:7". The
    // auto-update entry was single and is gone after one call.
    variable->RemoveOnChangedEvent(typed);
    variable->UnregisterAutoUpdate(autoUpdate);
    variable->SetValue(7);
    EXPECT_EQ(journal.Calls, (Strings{"typed:7"}));
}

// The cases show that float variables do not rely on plain ==, for which not-a-number differs even
// from itself: setting it twice is no change here. Zeros of either sign count as equal.
TEST_F(VariableTest, EqualityDecidesWhatCountsAsAChange)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        const char* name;
        float first;
        float second;
        // Counts the second SetValue alone, as the subscriber is added after the first.
        int notifications;
    };
    const std::vector<Case> floats = {
        {"not-a-number twice", nan, nan, 0},
        {"+0 then -0", 0.0f, -0.0f, 0},
        {"two different values", 1.0f, 2.0f, 1},
    };
    for (const Case& c : floats)
    {
        auto variable = Engine::MakeObject<FloatVariable>();
        variable->SetValue(c.first);
        int notifications = 0;
        variable->AddOnChangedEvent(
            IVariable<float>::OnChangedTypedHandler([&](IVariable<float>&) { ++notifications; }));
        variable->SetValue(c.second);
        EXPECT_EQ(notifications, c.notifications) << c.name;
    }

    // Vectors compare exactly, not with the vectors' approximate ==.
    auto vector = Engine::MakeObject<Vector2Variable>();
    int vectorNotifications = 0;
    vector->AddOnChangedEvent(
        IVariable<Engine::Vector2>::OnChangedTypedHandler([&](IVariable<Engine::Vector2>&) { ++vectorNotifications; }));
    // A step of 1e-7 from the start value already counts as a change; the same value again does
    // not, which makes one notification in total.
    vector->SetValue(Engine::Vector2(1e-7f, 0.0f));
    vector->SetValue(Engine::Vector2(1e-7f, 0.0f));
    EXPECT_EQ(vectorNotifications, 1);
}

// The variable holds a shared pointer and compares the pointers, not the items. Code that edits
// the list in place has to call ForceUpdate itself if subscribers are to know.
TEST_F(VariableTest, AListCountsAsChangedOnlyWhenItIsAnotherList)
{
    auto variable = Engine::MakeObject<ListOfStringsVariable>();
    const StringList authored = std::make_shared<Strings>(Strings{"a"});
    variable->SetInitialValue(authored);
    Engine::AssetDatabase database(dataFolder());
    // Adding the variable to a database starts it, which makes the initial value its current one.
    ASSERT_TRUE(database.Add(variable, "list"));
    int notifications = 0;
    variable->AddOnChangedEvent(
        IVariable<StringList>::OnChangedTypedHandler([&](IVariable<StringList>&) { ++notifications; }));

    variable->GetValue()->push_back("b");
    EXPECT_EQ(notifications, 0) << "a change in place tells nobody";
    EXPECT_EQ(*authored, (Strings{"a", "b"})) << "the run-time list is the authored one";
    variable->ForceUpdate();
    EXPECT_EQ(notifications, 1);
    // The copy has equal items but another address, so it is a change.
    variable->SetValue(std::make_shared<Strings>(*authored));
    EXPECT_EQ(notifications, 2) << "a new list with the same items is a change";
    EXPECT_EQ(variable->ToString(), "[a, b]");
}

TEST_F(VariableTest, StartDisableAndClearReturnToTheInitialValueWithoutTellingAnyone)
{
    Engine::AssetDatabase database(dataFolder());
    auto variable = Engine::MakeObject<IntVariable>();
    variable->SetInitialValue(3);
    Journal journal;
    variable->AddOnChangedEvent(journal.Typed("typed"));
    // The subscriber is already in place when the start puts 3 into the variable, yet it hears
    // nothing.
    ASSERT_TRUE(database.Add(variable, "int"));
    EXPECT_EQ(variable->GetValue(), 3);
    EXPECT_TRUE(journal.Calls.empty());

    variable->SetValue(8);
    variable->AddOnValueChangedEvent(journal.ValueChanged("value"));
    // Clear puts the initial value back and also empties both subscriber lists.
    variable->Clear();
    EXPECT_EQ(variable->GetValue(), 3);
    EXPECT_EQ(variable->OnChangedEventCount(), 0);
    EXPECT_EQ(variable->OnValueChangedEventCount(), 0);

    variable->SetValue(9);
    variable->AddOnChangedEvent(journal.Typed("again"));
    // Unloading disables the variable, with the same effect as Clear: value 3 and no subscribers.
    database.Unload(variable);
    EXPECT_EQ(variable->GetValue(), 3);
    EXPECT_EQ(variable->OnChangedEventCount(), 0);
    // "typed" was dropped by Clear before the 9 was set, and "again" was added after it, so the 8
    // is the only change anyone heard.
    EXPECT_EQ(journal.Calls, (Strings{"typed:8"}));
}

TEST_F(VariableTest, TheRebootClearsEveryVariableInMemoryThenRestartsTheLoadedOnes)
{
    Engine::AssetDatabase& database = Engine::AssetDatabase::Main();
    auto loaded = Engine::MakeObject<IntVariable>();
    loaded->SetInitialValue(1);
    ASSERT_TRUE(database.Add(loaded, "reboot/loaded"));
    // Never added to a database, so it shows that the reboot also reaches variables that are
    // merely in memory.
    auto notLoaded = Engine::MakeObject<StringVariable>();
    notLoaded->SetInitialValue("start");
    loaded->SetValue(10);
    notLoaded->SetValue("changed");
    Journal journal;
    loaded->AddOnChangedEvent(journal.Typed("typed"));

    const auto& entries = reboots.Entries();
    const auto mark = std::find_if(entries.begin(), entries.end(), [](const Engine::RebootEntry& entry) {
        return entry.Label() == "AVariable.OnReboot";
    });
    // Has to stop the test here, because the next check dereferences the iterator.
    ASSERT_NE(mark, entries.end());
    EXPECT_EQ(mark->Order, -50);

    Engine::Task<void> reboot = reboots.Run();
    // The reboot runs as a task over frames; two steps are enough for it to complete.
    Step(2);
    EXPECT_TRUE(reboot.IsCompleted());
    EXPECT_EQ(loaded->GetValue(), 1);
    EXPECT_EQ(loaded->OnChangedEventCount(), 0);
    EXPECT_EQ(notLoaded->GetValue(), "start");
    // "typed" was still subscribed when the reboot began, so the return from 10 to 1 was silent.
    EXPECT_TRUE(journal.Calls.empty());
    // The main database is not local to this test, so the variable is taken out again by hand.
    database.Unload(loaded);
}

TEST_F(VariableTest, TheUntypedAccessBoxesAndRefusesOtherTypes)
{
    auto variable = Engine::MakeObject<IntVariable>();
    IVariable<>& untyped = *variable;
    untyped.SetObjectValue(Engine::Any(int32_t{12}));
    EXPECT_EQ(untyped.GetObjectValue().As<int32_t>(), 12);
    // The text "12" is not parsed into a number, and an empty Any does not become 0. Both throw
    // and leave the 12 in place.
    EXPECT_THROW(untyped.SetObjectValue(Engine::Any(std::string("12"))), Engine::InvalidCastException);
    EXPECT_THROW(untyped.SetObjectValue(Engine::Any()), Engine::InvalidCastException);
    EXPECT_EQ(variable->GetValue(), 12);

    auto list = Engine::MakeObject<ListOfStringsVariable>();
    list->SetValue(std::make_shared<Strings>());
    // For a variable that holds a pointer, an empty Any is valid and stands for null, unlike for
    // the integer above.
    static_cast<IVariable<>&>(*list).SetObjectValue(Engine::Any());
    EXPECT_EQ(list->GetValue(), nullptr);
}

TEST_F(VariableTest, TextsOfTheTypedVariables)
{
    auto integer = Engine::MakeObject<IntVariable>();
    integer->SetValue(7);
    auto real = Engine::MakeObject<FloatVariable>();
    real->SetValue(2.5f);
    auto flag = Engine::MakeObject<BoolVariable>();
    flag->SetValue(true);
    auto range = Engine::MakeObject<FloatRangeVariable>();
    range->SetValue(FloatRange(1.5f, 3.0f));
    auto vector = Engine::MakeObject<Vector2Variable>();
    vector->SetValue(Engine::Vector2(1.0f, 2.0f));
    struct Case
    {
        // Plain pointer without ownership; the locals above keep the variables alive through the
        // loop.
        AVariable<>* variable;
        std::string plain;
        std::string formatted;
    };
    // The format "0.0" changes only the numbers: 7 becomes "7.0", and 2.5 goes from its default
    // two decimals, "2.50", to "2.5". Flag, range and vector give the same text with or without
    // it.
    const std::vector<Case> cases = {
        {integer.get(), "7", "7.0"},
        {real.get(), "2.50", "2.5"},
        {flag.get(), "True", "True"},
        {range.get(), "[L: 1.5 ] [U: 3 ]", "[L: 1.5 ] [U: 3 ]"},
        {vector.get(), "(1.00, 2.00)", "(1.00, 2.00)"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.variable->ToString(), c.plain);
        EXPECT_EQ(c.variable->ToString("0.0"), c.formatted);
    }
}

TEST_F(VariableTest, AuthoredInitialValuesAreReadUnderTheCurrentAndTheFormerName)
{
    Engine::AssetDatabase database(dataFolder());
    auto former = LoadAsset<IntVariable>(
        database, R"({"$type": "Vesk.DataStructures.Variables.IntVariable", "_initialValue": 4})");
    ASSERT_NE(former, nullptr);
    EXPECT_EQ(former->GetValue(), 4);
    // With both names in the file the current one, _InitialValue, wins: 6, not 4.
    auto both = LoadAsset<IntVariable>(
        database, R"({"$type": "Vesk.DataStructures.Variables.IntVariable", "_InitialValue": 6, "_initialValue": 4})");
    EXPECT_EQ(both->GetValue(), 6);
    auto range =
        LoadAsset<FloatRangeVariable>(database, R"({"$type": "Vesk.DataStructures.Variables.FloatRangeVariable",
                      "_InitialValue": {"LowerLimit": 1, "UpperLimit": 2.5}})");
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->GetValue(), FloatRange(1.0f, 2.5f));
    auto list = LoadAsset<ListOfStringsVariable>(
        database, R"({"$type": "Vesk.DataStructures.Variables.ListOfStringsVariable", "_InitialValue": ["a", "b"]})");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(*list->GetValue(), (Strings{"a", "b"}));

    const Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
    // The menu data hangs on the registered type, so it is found by the full type name that the
    // asset files use as "$type".
    const auto* menu = types.GetAttribute<Engine::AssetCreationMenuAttribute>(
        types.Resolve("Vesk.DataStructures.Variables.ListOfStringsVariable"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->DefaultAssetName(), "ListOfStringsVar");
    EXPECT_EQ(menu->MenuPath(), "Vesk/Variables/List<string>");
}

TEST_F(VariableTest, ATemplateReferenceNamesItsTemplateAndAMissingConstantFailsItsConversion)
{
    Engine::AssetDatabase database(dataFolder());
    // Written without LoadAsset because the reference below finds the prefab by its file name,
    // "Robot", which a numbered name would not match.
    std::ofstream(dataFolder() / "Robot.json") << R"({"$type": "Engine.Prefab", "root": {"name": "Robot"}})";
    const auto robot = database.Load("Robot");
    ASSERT_NE(robot, nullptr);
    auto reference = LoadAsset<TemplateReference>(
        database, R"({"$type": "Vesk.DataStructures.Variables.TemplateReference", "_value": {"$ref": "Robot"}})");
    ASSERT_NE(reference, nullptr);
    // Compares pointers: the reference has to lead to the very object the database loaded, not to
    // a second copy.
    EXPECT_EQ(reference->Value(), robot);

    // A missing constant throws instead of yielding a default such as 0.
    EXPECT_THROW(AConstant<int32_t>::ValueOf(nullptr), Engine::NullReferenceException);
}

} // namespace
} // namespace VariableTests
