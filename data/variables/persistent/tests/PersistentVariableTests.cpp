/*
 * Checks the persistent variables from first read to stored text, mostly through a container named
 * "vars". A test seeds that container if it needs old data, makes variables on the shared
 * definition, changes them and then compares the container's JSON with the text expected. A change
 * reaches the container when a dirty flag is raised and the matching moment comes: an immediate
 * write, a step, elapsed time, an explicit `Save` or the end of a run. Seeding must come before a
 * variable's first read, since later container text is not picked up by a value already read. One
 * test needs no container and compares two ways of writing plain text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/saving/datacontainers/DataContainerStorage.h"
#include "data/testing/DataContainerTestSupport.h"
#include "data/variables/persistent/PersistentDateTimeVariable.h"
#include "data/variables/persistent/PersistentListVariables.h"
#include "data/variables/persistent/PersistentStringVariable.h"
#include "data/variables/persistent/PersistentStructVariables.h"
#include "data/variables/persistent/PersistentVariableText.h"
#include "data/variables/persistent/SavedVariablesExtensions.h"
#include "platform/time/DateTime.h"

namespace Vesk::DataStructures::Variables::PersistentVariables::PersistentVariableTests
{
namespace
{

using Engine::DateTime;
using Engine::Json;
using Engine::LogLevel;
using Saving::Dirty::DirtyFlag;
using Strings = std::vector<std::string>;

class PersistentVariableTest : public Saving::Testing::DataContainerFixture
{
protected:
    // The base set-up runs before the definition is made; `TearDown` undoes the two in the
    // opposite order.
    void SetUp() override
    {
        Saving::Testing::DataContainerFixture::SetUp();
        definition = MakeDefinition("vars");
    }
    void TearDown() override
    {
        definition.reset();
        Saving::Testing::DataContainerFixture::TearDown();
    }

    // Replaces the container's whole text, so a test names all its items in one call.
    void Store(std::string_view plainText) { WriteContainer("vars", plainText); }
    // The items sit under "D", and each is a string holding the value's own text: an integer 3 is
    // compared with "3", not with the number 3.
    Json Items() const { return ContainerJson("vars")["D"]; }
    template <class V> Engine::Ptr<V> Make(const std::string& saveID) { return MakeVariable<V>(definition, saveID); }
    // A change subscriber that writes what it saw into `calls`.
    template <class T> typename IVariable<T>::OnChangedTypedHandler Recorder(Strings& calls, const std::string& name)
    {
        // `calls` is captured by reference and `name` by copy, so the list must exist whenever the
        // variable can still raise a change. Values pass through `std::to_string`, which limits
        // the recorder to numeric variables.
        return typename IVariable<T>::OnChangedTypedHandler([&calls, name](IVariable<T>& variable) {
            calls.push_back(name + " " + std::to_string(variable.GetValue()));
        });
    }

    // Shared by the variables a test makes through `Make`, so one `Save` on its storage writes
    // them together.
    Engine::Ptr<Saving::DataContainers::DataContainerDefinition> definition;
};

// `ToString` does not trigger a read: it gives the invalid-value text until `GetValue` has loaded
// the default, then "5". Taking the default is no change, so no container text appears even after
// many steps.
TEST_F(PersistentVariableTest, ANewGameReadsTheDefaultAndWritesNothingUntilMarked)
{
    const auto count = Make<PersistentIntVariable>("count");
    count->SetDefaultValue(5);
    EXPECT_EQ(count->ToString(), "##_INVALID_VALUE_##");
    EXPECT_EQ(count->GetValue(), 5);
    EXPECT_EQ(count->ToString(), "5");
    Step(100);
    EXPECT_FALSE(count->IsDirty());
    EXPECT_FALSE(ContainerText("vars").has_value());
}

TEST_F(PersistentVariableTest, AutoSaveMarksTheVariableBeforeItsSubscribersHearOfTheChange)
{
    const auto count = Make<PersistentIntVariable>("count");
    count->SetAutoSave(true);
    Strings calls;
    // The handler samples the flag during the notification itself; "clean" here would mean that
    // subscribers run before the variable is marked.
    count->AddOnChangedEvent(typename IVariable<int32_t>::OnChangedTypedHandler(
        [&](IVariable<int32_t>&) { calls.push_back(count->IsDirty() ? "dirty" : "clean"); }));
    // Nothing is stored and no default is set, so the value is already 0 and auto-save has no
    // change to mark.
    count->SetValue(0);
    EXPECT_TRUE(calls.empty()) << "the same value tells nobody";
    EXPECT_FALSE(count->IsDirty());
    count->SetValue(3);
    EXPECT_EQ(calls, Strings{"dirty"});
    EXPECT_EQ(count->DirtyFlagValue(), DirtyFlag::OnEndOfFrame);
    Step();
    EXPECT_EQ(Items()["count"], "3");
    EXPECT_FALSE(count->IsDirty());
}

// The handler receives the flag as it was before the rise. Trace: `WithinOneSecond` rises from
// `NoChange`, `Manual` ranks lower and is ignored, `OnEndOfFrame` rises from `WithinOneSecond`,
// and the last call is lower again. Four calls thus give two notifications.
TEST_F(PersistentVariableTest, TheFlagOnlyRisesAndEachRiseIsToldOnce)
{
    const auto count = Make<PersistentIntVariable>("count");
    std::vector<DirtyFlag> previous;
    count->AddOnDirtyChangeEvent(Saving::DataContainers::IPersistentDataContainer::DirtyChangeEventDelegate(
        [&](Saving::DataContainers::IPersistentDataContainer*, DirtyFlag flag) { previous.push_back(flag); }));
    count->SetDirty(DirtyFlag::WithinOneSecond);
    count->SetDirty(DirtyFlag::Manual);
    count->SetDirty(DirtyFlag::OnEndOfFrame);
    count->SetDirty(DirtyFlag::WithinOneSecond);
    EXPECT_EQ(count->DirtyFlagValue(), DirtyFlag::OnEndOfFrame);
    EXPECT_EQ(previous, (std::vector<DirtyFlag>{DirtyFlag::NoChange, DirtyFlag::WithinOneSecond}));
}

TEST_F(PersistentVariableTest, SettingAnEqualValueWithAFlagStillWritesItAgain)
{
    Store(R"({"D":{"count":"4"}})");
    const auto count = Make<PersistentIntVariable>("count");
    Strings calls;
    count->AddOnChangedEvent(Recorder<int32_t>(calls, "count"));
    // The overload with a flag marks the variable even when the value is equal, while change
    // subscribers still hear nothing.
    count->SetValue(4, DirtyFlag::OnEndOfFrame);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(count->IsDirty());
    // The container held "4" from the start, so an unchanged "4" would prove nothing. Putting "99"
    // there first makes the final "4" evidence of a real write.
    WriteContainer("vars", R"({"D":{"count":"99"}})");
    Step();
    EXPECT_EQ(Items()["count"], "4");
}

TEST_F(PersistentVariableTest, AnUnreadVariableReadsItsStoredValueBeforeASetOrAnIncrement)
{
    Store(R"({"D":{"count":"10","total":"41"}})");
    const auto count = Make<PersistentIntVariable>("count");
    count->SetAutoSave(true);
    Strings calls;
    count->AddOnChangedEvent(Recorder<int32_t>(calls, "count"));
    // Without reading first, the set would compare 0 with the 0 in memory and be lost as no
    // change. Loading the stored 10 makes it a change that is announced and saved.
    count->SetValue(0);
    EXPECT_EQ(calls, Strings{"count 0"}) << "0 differs from the stored 10";
    Step();
    EXPECT_EQ(Items()["count"], "0");

    const auto total = Make<PersistentLongVariable>("total");
    // The increment also loads first: 41 becomes 42, not 0 becoming 1.
    ++*total;
    EXPECT_EQ(total->GetValue(), 42);
    --*total;
    EXPECT_EQ(total->GetValue(), 41);
    const auto wrapped = Make<PersistentIntVariable>("wrapped");
    wrapped->SetDefaultValue(std::numeric_limits<int32_t>::max());
    // Going past the maximum wraps, 2147483647 to -2147483648, instead of relying on signed
    // overflow, which C++ leaves undefined.
    ++*wrapped;
    EXPECT_EQ(wrapped->GetValue(), std::numeric_limits<int32_t>::min());
}

TEST_F(PersistentVariableTest, AVariableSetBeforeItsContainerLoadedKeepsItsValue)
{
    Store(R"({"D":{"count":"10"}})");
    const auto count = Make<PersistentIntVariable>("count");
    count->SetDirty(DirtyFlag::Manual);
    count->ClearDirty();
    count->SetValue(3, DirtyFlag::Manual);
    // Asking for the saved data must not put the stored 10 over the 3 set earlier, and the
    // following save must write that 3.
    definition->RequestSavedData();
    EXPECT_EQ(count->GetValue(), 3);
    definition->ContainerStorage()->Save();
    EXPECT_EQ(Items()["count"], "3");
}

TEST_F(PersistentVariableTest, ClearWritesThePendingTextAndTheNextReadReadsItBack)
{
    const auto count = Make<PersistentIntVariable>("count");
    Strings calls;
    count->AddOnChangedEvent(Recorder<int32_t>(calls, "count"));
    count->SetValue(8, DirtyFlag::Manual);
    // `Clear` drops the value, flag, registration and subscribers, but the pending 8 must reach
    // the storage first. With no default set, a lost write would read back as 0.
    count->Clear();
    EXPECT_FALSE(count->IsValueValid());
    EXPECT_FALSE(count->IsDirty());
    EXPECT_FALSE(count->IsRegisteredInStorage());
    EXPECT_EQ(count->OnChangedEventCount(), 0);
    EXPECT_EQ(count->GetValue(), 8);
    // Disabling also invalidates the value, and the next read finds the same stored 8.
    count->OnDisable();
    EXPECT_FALSE(count->IsValueValid());
    EXPECT_EQ(count->GetValue(), 8);
}

TEST_F(PersistentVariableTest, UnreadableItemsGiveTheDefaultAndAreLogged)
{
    // The container itself is valid JSON; the item texts are what cannot be read. `plain` fails
    // because a string's text needs its own quotes, and `[1` is an unclosed array.
    Store(R"({"D":{"count":"x1","when":"yesterday","name":"plain","scores":"[1"}})");
    const auto count = Make<PersistentIntVariable>("count");
    count->SetDefaultValue(5);
    EXPECT_EQ(count->GetValue(), 5);
    EXPECT_TRUE(WasLogged(LogLevel::Error, "(count) Unable to deserialize 'x1'"));
    const auto when = Make<PersistentDateTimeVariable>("when");
    EXPECT_EQ(when->GetValue(), DateTime::MinValue());
    const auto name = Make<PersistentStringVariable>("name");
    EXPECT_EQ(name->GetValue(), "");
    const auto scores = Make<PersistentIntListVariable>("scores");
    // A list variable still answers with a save object, so callers can use it without a null
    // check, and it logs a warning where the integer logs an error.
    ASSERT_NE(scores->GetValue(), nullptr);
    EXPECT_TRUE(WasLogged(LogLevel::Warning, "[PersistentIntListVariable] (scores)Unable to populate data"));
    EXPECT_FALSE(ContainerJson("vars").is_null());
    // The bad text has to stay as it was: falling back to the default must not mark the variable
    // and overwrite the stored item.
    EXPECT_EQ(Items()["count"], "x1") << "reading writes nothing";
}

TEST_F(PersistentVariableTest, AnUnreadableExternalTextChangesNothing)
{
    Store(R"({"D":{"count":"10","when":"03/05/2024 14:07:09"}})");
    const auto count = Make<PersistentIntVariable>("count");
    // The variable is still unread here. A refused text must neither raise the flag nor count as
    // the value, so the later read still finds the stored 10.
    EXPECT_FALSE(count->TryLoadDataFromExternalString("not a number", DirtyFlag::Immediate));
    EXPECT_FALSE(count->IsDirty());
    EXPECT_EQ(count->GetValue(), 10);
    const auto when = Make<PersistentDateTimeVariable>("when");
    EXPECT_FALSE(when->TryLoadDataFromExternalString("soon", DirtyFlag::Immediate));
    // The stored date text is month first: 03/05/2024 is 5 March.
    EXPECT_EQ(when->GetValue(), DateTime(2024, 3, 5, 14, 7, 9));
    EXPECT_TRUE(WasLogged(LogLevel::Warning, "Unable to read the external text"));

    // With `Immediate` the item is already "11" when the call returns; no step is needed.
    EXPECT_TRUE(count->TryLoadDataFromExternalString("11", DirtyFlag::Immediate));
    EXPECT_EQ(count->GetValue(), 11);
    EXPECT_EQ(Items()["count"], "11");
}

TEST_F(PersistentVariableTest, EveryKindsTextReadsBackToTheSameValue)
{
    const auto flag = Make<PersistentBoolVariable>("flag");
    const auto number = Make<PersistentFloatVariable>("float");
    const auto notANumber = Make<PersistentDoubleVariable>("nan");
    const auto name = Make<PersistentStringVariable>("name");
    flag->SetValue(true, DirtyFlag::Manual);
    number->SetValue(0.1f, DirtyFlag::Manual);
    notANumber->SetValue(std::numeric_limits<double>::quiet_NaN(), DirtyFlag::Manual);
    name->SetValue("a \"b\" \\ é", DirtyFlag::Manual);
    definition->ContainerStorage()->Save();
    EXPECT_EQ(Items()["float"], "0.1");
    // JSON has no number for NaN, so it is kept as a quoted string, and the quotes are part of the
    // item's text.
    EXPECT_EQ(Items()["nan"], "\"NaN\"");
    // Clearing invalidates the values in memory, so the reads below must parse the stored texts.
    for (auto* variable : std::vector<AVariable<>*>{flag.get(), number.get(), notANumber.get(), name.get()})
        variable->Clear();
    EXPECT_TRUE(flag->GetValue());
    EXPECT_EQ(number->GetValue(), 0.1f);
    // NaN compares unequal to itself, so an equality check would fail even after a correct read.
    EXPECT_TRUE(std::isnan(notANumber->GetValue()));
    EXPECT_EQ(name->GetValue(), "a \"b\" \\ é");
}

// `Write` skips the serializer for scalars, so its shortcut must give exactly the same text;
// otherwise stored items would depend on which path wrote them.
TEST(PersistentVariableTextTest, APlainValuesTextIsThePlainSerializersText)
{
    const auto same = [](const auto& value) {
        EXPECT_EQ(PersistentVariableText::Write(value), PersistentVariableText::PlainSerializer().Serialize(value));
    };
    same(true);
    same(std::numeric_limits<int32_t>::min());
    same(std::numeric_limits<int64_t>::max());
    // This value exceeds the signed 64-bit range, so writing it through `int64_t` would show up as
    // a negative number.
    same(std::numeric_limits<uint64_t>::max());
    same(Saving::Dirty::DirtyFlag::Immediate);
    // Covers the forms where number writers tend to differ: a short fraction, negative zero, large
    // exponents and the values JSON cannot express.
    for (const float number : {0.1f, -0.0f, 1e20f, 3.4e38f, std::numeric_limits<float>::quiet_NaN(),
                               -std::numeric_limits<float>::infinity()})
        same(number);
    for (const double number : {0.0, 1e15, 1e16, 0.0001, 5e-324, std::numeric_limits<double>::infinity()})
        same(number);
    // Covers escaping of quotes, backslashes and control characters, a two-byte UTF-8 letter, and
    // 0xC3 followed by a byte that cannot continue it.
    for (const std::string text : {"", "say \"hi\" \\", "tab\t\x01", "caf\xC3\xA9", "bad \xC3\x28"})
        same(text);
}

TEST_F(PersistentVariableTest, SetValueAndDirtyMarksOnlyVariablesWithAFlag)
{
    const auto count = Make<PersistentIntVariable>("count");
    SavedVariablesExtensions::SetValueAndDirty<int32_t>(*count, 2, DirtyFlag::WithinOneSecond);
    EXPECT_EQ(count->DirtyFlagValue(), DirtyFlag::WithinOneSecond);
    // 1.5 seconds is past the one-second limit of the flag, so the write must have happened by
    // then.
    StepSeconds(1.5);
    EXPECT_EQ(Items()["count"], "2");
}

TEST_F(PersistentVariableTest, TheLoadModeDecidesWhetherStartingTheAssetReadsTheValue)
{
    Store(R"({"D":{"count":"10"}})");
    auto count = Engine::MakeObject<PersistentIntVariable>();
    count->SetSaveID("count");
    count->SetContainerDefinition(definition);
    count->SetLoadMode(PersistentVariableLoadMode::OnEnable);
    // The load mode is set before `OnEnable`, which acts on it. Since `ToString` never loads by
    // itself, "10" shows that enabling did the read.
    count->OnEnable();
    EXPECT_TRUE(count->IsValueValid());
    EXPECT_EQ(count->ToString(), "10");
}

TEST_F(PersistentVariableTest, AVariableWithoutAContainerKeepsItsValueInMemoryAndSaysSo)
{
    auto loose = Engine::MakeObject<PersistentIntVariable>();
    loose->SetSaveID("loose");
    // The immediate save has nowhere to go: the set must still succeed in memory and report the
    // missing definition as an error.
    loose->SetValue(3, DirtyFlag::Immediate);
    EXPECT_EQ(loose->GetValue(), 3);
    EXPECT_TRUE(WasLogged(LogLevel::Error, "has no data container definition"));
}

TEST_F(PersistentVariableTest, AListStartsFromACopyOfItsInitialList)
{
    const auto scores = Make<PersistentIntListVariable>("scores");
    scores->SetInitialValue(std::vector<int32_t>{1, 2, 3});
    // Appending to the value must leave the initial list at three items; sharing one vector would
    // let play-time changes alter the authored start value.
    scores->GetValue()->GetList()->push_back(4);
    EXPECT_EQ(scores->InitialValue()->size(), 3u);
    EXPECT_EQ(scores->GetValue()->GetList()->size(), 4u);
    const auto empty = Make<PersistentStringListVariable>("empty");
    // Without an initial list there is a save object but no list in it, and that state is stored
    // as null, distinct from an empty array.
    EXPECT_FALSE(empty->GetValue()->GetList().has_value());
    empty->SetDirty(DirtyFlag::Manual);
    definition->ContainerStorage()->Save();
    EXPECT_EQ(Items()["empty"], R"({"L":null})");
}

TEST_F(PersistentVariableTest, AListChangedInPlaceIsWrittenWholeWhenItsSaveObjectIsMarked)
{
    // The list's text is JSON inside a JSON string, hence the escaped quotes.
    Store(R"({"D":{"scores":"{\"L\":[4,5]}"}})");
    const auto scores = Make<PersistentIntListVariable>("scores");
    const auto list = scores->GetValue();
    EXPECT_EQ(list->GetList(), (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(list->PersistentDataContainer(), scores);
    list->GetList()->push_back(6);
    // The variable cannot see the `push_back`, so the caller marks the save object, which forwards
    // the flag to the variable holding it.
    list->SetDirty(DirtyFlag::OnEndOfFrame);
    EXPECT_EQ(scores->DirtyFlagValue(), DirtyFlag::OnEndOfFrame);
    Step();
    EXPECT_EQ(Items()["scores"], R"({"L":[4,5,6]})");

    Strings calls;
    scores->AddOnChangedEvent(typename IVariable<Engine::Ptr<PersistentListSaveObject<int32_t>>>::OnChangedTypedHandler(
        [&](auto&) { calls.push_back("changed"); }));
    // Setting the same save object is no change, whatever was done to its contents, so in-place
    // edits need `SetDirty`.
    scores->SetValue(list);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(scores->IsDirty());

    // Disabling breaks the link: the list outlives it in the caller's hands, but its dirty
    // requests no longer reach the variable.
    scores->OnDisable();
    list->SetDirty(DirtyFlag::Immediate);
    EXPECT_FALSE(scores->IsDirty());
    EXPECT_EQ(list->PersistentDataContainer(), nullptr);
}

TEST_F(PersistentVariableTest, ASaveObjectKeepsItsVariableOnlyWhileItsCountIsPushed)
{
    auto scores = Make<PersistentIntListVariable>("scores");
    const auto list = scores->GetValue();
    // The push turns the save object's weak link into a strong one, which is then the reference
    // that keeps the variable alive once `scores` is reset.
    EXPECT_EQ(list->PushReferenceCount(), 1);
    const Engine::Weak<PersistentIntListVariable> weak = scores;
    scores.reset();
    ASSERT_FALSE(weak.expired()) << "the pushed count keeps the variable";
    list->SetDirty(DirtyFlag::Manual);
    EXPECT_TRUE(weak.lock()->IsDirty());
    // At 0 the strong link is dropped and the variable dies at once, although still dirty; later
    // requests through the dead weak link do nothing.
    EXPECT_EQ(list->PopReferenceCount(), 0);
    EXPECT_TRUE(weak.expired());
    list->SetDirty(DirtyFlag::Immediate);
    EXPECT_FALSE(list->IsDirty());
    // One pop too many is held at 0 and logged as an error, so a later push starts from 1 again.
    EXPECT_EQ(list->PopReferenceCount(), 0);
    EXPECT_TRUE(WasLogged(LogLevel::Error, "].PopReferenceCount - popping when referenceCount == 0"));
}

TEST_F(PersistentVariableTest, EveryKindReadsBackInTheNextRun)
{
    {
        const auto flag = Make<PersistentBoolVariable>("bool");
        const auto integer = Make<PersistentIntVariable>("int");
        const auto longer = Make<PersistentLongVariable>("long");
        const auto single = Make<PersistentFloatVariable>("float");
        const auto number = Make<PersistentDoubleVariable>("double");
        const auto when = Make<PersistentDateTimeVariable>("date");
        const auto name = Make<PersistentStringVariable>("string");
        const auto ints = Make<PersistentIntListVariable>("ints");
        const auto names = Make<PersistentStringListVariable>("names");
        const auto doubles = Make<PersistentDoubleListVariable>("doubles");
        flag->SetValue(true, DirtyFlag::Manual);
        integer->SetValue(-12, DirtyFlag::OnApplicationPause);
        // 1 << 40 does not fit in 32 bits, so a narrowing anywhere on the way would be noticed.
        longer->SetValue(int64_t{1} << 40, DirtyFlag::WithinOneSecond);
        single->SetValue(2.5f, DirtyFlag::OnEndOfFrame);
        number->SetValue(1e-300, DirtyFlag::Manual);
        when->SetValue(DateTime(2024, 3, 5, 14, 7, 9), DirtyFlag::Manual);
        name->SetValue("line\nbreak", DirtyFlag::Manual);
        // `SetList` works on the save object in place, so the variable is marked separately
        // afterwards; the same goes for the two lists below.
        ints->GetValue()->SetList(std::vector<int32_t>{1, 2});
        ints->SetDirty(DirtyFlag::Manual);
        names->GetValue()->SetList(Strings{"a", "b;c"});
        names->SetDirty(DirtyFlag::Manual);
        doubles->GetValue()->SetList(std::vector<double>{0.5});
        doubles->SetDirty(DirtyFlag::Manual);
        // No step or `Save` comes before this, so values with any of the flags used above,
        // `Manual` included, must be written as the run ends.
        NextRun();
    }
    // A new definition and new variables are used, so the values below can come only from what the
    // previous run stored.
    definition = MakeDefinition("vars");
    EXPECT_TRUE(Make<PersistentBoolVariable>("bool")->GetValue());
    EXPECT_EQ(Make<PersistentIntVariable>("int")->GetValue(), -12);
    EXPECT_EQ(Make<PersistentLongVariable>("long")->GetValue(), int64_t{1} << 40);
    EXPECT_EQ(Make<PersistentFloatVariable>("float")->GetValue(), 2.5f);
    EXPECT_EQ(Make<PersistentDoubleVariable>("double")->GetValue(), 1e-300);
    EXPECT_EQ(Make<PersistentDateTimeVariable>("date")->GetValue(), DateTime(2024, 3, 5, 14, 7, 9));
    EXPECT_EQ(Make<PersistentStringVariable>("string")->GetValue(), "line\nbreak");
    EXPECT_EQ(Make<PersistentIntListVariable>("ints")->GetValue()->GetList(), (std::vector<int32_t>{1, 2}));
    // The semicolon stays inside its item because these lists are stored as JSON arrays, not as
    // text joined by a separator.
    EXPECT_EQ(Make<PersistentStringListVariable>("names")->GetValue()->GetList(), (Strings{"a", "b;c"}));
    EXPECT_EQ(Make<PersistentDoubleListVariable>("doubles")->GetValue()->GetList(), (std::vector<double>{0.5}));
}

} // namespace
} // namespace Vesk::DataStructures::Variables::PersistentVariables::PersistentVariableTests
