/*
 * Tests refilling from the step length up to the save file, the display and the countdown. The
 * fixture runs a timer service and a currency manager on a clock the tests move by hand, so hours
 * or years pass at once. Closing the game and starting it again checks what was saved, while
 * stepping frames lets the running service notice an ended step. The definition "energy" belongs
 * to the fixture and not to the game, so values changed on it stay in force across a reopening.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

#include "currency/CurrencyModule.h"
#include "currency/regeneration/BaseCurrencyManagerRegen.h"
#include "currency/displays/CurrencyController.h"
#include "currency/regeneration/CurrencyDefinitionRegenInt.h"
#include "currency/regeneration/CurrencyDisplayRegen.h"
#include "currency/regeneration/CurrencyPocketRegenInt.h"
#include "currency/regeneration/CurrencyRegenTimeDisplay.h"
#include "data/testing/SaveTestSupport.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/localization/Locale.h"
#include "platform/localization/LocalizationService.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/localization/StringTable.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeConverterRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/Text.h"
#include "presentation/localization/LocalizedString.h"
#include "progression/timers/SimpleTimerView.h"
#include "progression/timers/TimerManager.h"

namespace CurrencyRegenerationTests
{

using namespace Vesk::CurrencySystem;
using Engine::Ptr;
using Engine::TimeSpan;
using Vesk::Saving::Dirty::DirtyFlag;
using Vesk::Timer::TimerManager;
using namespace std::chrono_literals;

// "energy" refills 1 per 30 minutes (48 a day) up to 10 and starts at 3. The game is the timer service and a
// currency manager over the test's save folder; closing it destroys both, starting it again reads their files.
class RegenerationTest : public Vesk::Saving::Testing::SaveFixture
{
protected:
    void SetUp() override
    {
        SaveFixture::SetUp();
        auto& types = Engine::TypeRegistry::Global();
        RegisterCurrencyModule(types, reboots);
        CreateGame();
        Step();
        energy = Engine::MakeObject<CurrencyDefinitionRegenInt>();
        energy->SetSaveID("energy");
        energy->SetInitialAmount(3);
        energy->SetBaseRegenMax(10);
        energy->SetBaseRegenPerDay(48);
        energy->SetBaseRegenIncrement(1);
        // Puts the base values set above in force. Tests that call the setters without "Base"
        // change only the values in force, and this call undoes that.
        energy->ResetBaseValues();
    }

    void TearDown() override
    {
        CloseGame();
        energy.reset();
        // The converter registry is global, so it is put back to keep one test's state from
        // reaching the next.
        Engine::TypeConverterRegistry::Global().ResetToDefaults();
        SaveFixture::TearDown();
    }

    void StartGame()
    {
        // The timer service comes first because a pocket picks up its saved timer as soon as it is
        // created.
        timers = Engine::GameObject::Create("Timers")->AddComponent<TimerManager>();
        // With a check at each frame, two steps after moving the clock are enough for an ended
        // timer to be reported.
        timers->SetCheckFrameInterval(1);
        ASSERT_TRUE(timers->Load(nullptr).IsCompletedSuccessfully());
        manager = Engine::GameObject::Create("Currencies")->AddComponent<BaseCurrencyManagerRegen>();
        manager->m_CurrencyDefinitions = {energy};
        ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
        ASSERT_TRUE(manager->Initialized());
        Step(2); // the timers are checked and the currency file is written at the end of the frame
    }

    void CloseGame()
    {
        // The pockets go before the timer service their handles belong to. The null checks and
        // resets let TearDown call this again after a test has closed the game itself.
        if (manager)
            Engine::DestroyImmediate(manager->gameObject());
        if (timers)
            Engine::DestroyImmediate(timers->gameObject());
        manager.reset();
        timers.reset();
    }

    void Reopen(TimeSpan closedFor)
    {
        CloseGame();
        // The clock moves while neither the service nor the manager exists, so the time counts as
        // absence and must be caught up from the saved files.
        clock().Advance(closedFor);
        StartGame();
    }

    // Looked up anew at each call, because a reopened game has a new pocket.
    Ptr<CurrencyPocketRegenInt> Pocket()
    {
        return std::dynamic_pointer_cast<CurrencyPocketRegenInt>(manager->GetCurrencyPocket(energy));
    }

    // Needs a running step: NextRegenTime is empty otherwise, and it is dereferenced here
    // unchecked. As that moment is now plus the timer's remaining time, the difference is the
    // remaining time itself.
    TimeSpan UntilNextStep() { return *Pocket()->NextRegenTime() - CurrencyPocketRegenInt::GetCurrentDateTime(); }

    Engine::RebootRegistry reboots;
    Ptr<CurrencyDefinitionRegenInt> energy;
    Ptr<TimerManager> timers;
    Ptr<BaseCurrencyManagerRegen> manager;
};

TEST_F(RegenerationTest, TheStepLengthComesFromTheDailyRateAndTheIncrement)
{
    struct Case
    {
        int32_t perDay;
        int32_t increment;
        double seconds;
        bool regenerates;
    };
    // A step lasts 86400 seconds / daily rate × increment: 86400 / 48 × 2 = 3600. In the last case
    // two negatives give a positive length, yet the currency must not regenerate, so the sign of
    // the length alone does not decide it.
    const Case cases[] = {
        {48, 1, 1800.0, true}, {48, 2, 3600.0, true},    {0, 1, 0.0, false},
        {48, 0, 0.0, false},   {48, -1, -1800.0, false}, {-48, -1, 1800.0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.perDay) + " a day by " + std::to_string(c.increment));
        energy->SetRegenPerDay(c.perDay);
        energy->SetRegenIncrement(c.increment);
        EXPECT_DOUBLE_EQ(energy->RegenIntervalSeconds(), c.seconds);
        EXPECT_EQ(energy->CanRegenerate(), c.regenerates);
    }
    EXPECT_EQ(energy->RegenTimerID(), "CurrencyRegen_energy");
    energy->ResetBaseValues();
    EXPECT_EQ(energy->RegenInterval(), TimeSpan(30min));
}

TEST_F(RegenerationTest, AuthoredValuesBelowZeroFailAndAStartAboveTheCapIsKeptWithAWarning)
{
    Engine::AssetDatabase database("unused");
    struct Case
    {
        const char* fields;
        int errors;
        const char* message; // an error, or the warning when there is none
    };
    const Case cases[] = {
        {R"("_RegenMax": -1)", 1, "field '_RegenMax' must be 0 or more, found -1"},
        {R"("_RegenPerDay": -48)", 1, "field '_RegenPerDay' must be 0 or more, found -48"},
        {R"("_RegenIncrement": -1)", 1, "field '_RegenIncrement' must be 0 or more, found -1"},
        {R"("_InitialAmount": 12)", 0,
         "field '_InitialAmount' is 12, above the cap '_RegenMax' 10; kept: the currency starts above its cap"},
        {R"("_InitialAmount": 10)", 0, ""},
    };
    for (const Case& c : cases)
    {
        log().Clear();
        const auto definition = Engine::MakeObject<CurrencyDefinitionRegenInt>();
        Engine::AssetLoadContext context(database, Engine::TypeRegistry::Global(), "currency/Energy.json", definition);
        // The case's field comes last and may repeat a key of the common part; the test relies on
        // the later value standing.
        context.ReadFieldsOf(*definition, Engine::ParseJson(std::string(R"({"_UniqueID": "energy", "_InitialAmount": 3,
            "_RegenMax": 10, "_RegenPerDay": 48, )") + c.fields +
                                                            "}"));
        EXPECT_EQ(context.ErrorCount(), c.errors) << c.fields;
        EXPECT_EQ(context.NonFatalErrorCount(), 0) << c.fields;
        const std::vector<std::string> warnings = log().Messages(Engine::LogLevel::Warning);
        const std::vector<std::string> errors = log().Messages(Engine::LogLevel::Error);
        // A case that expects errors looks for its message among the errors, any other among the
        // warnings. An empty message means that nothing may be reported.
        const std::vector<std::string>& reported = c.errors > 0 ? errors : warnings;
        EXPECT_EQ(reported.size(), *c.message != '\0' ? 1u : 0u) << c.fields;
        if (!reported.empty())
        {
            EXPECT_NE(reported.front().find(std::string("Asset 'currency/Energy.json': ") + c.message),
                      std::string::npos)
                << reported.front();
        }
        if (c.errors > 0)
            EXPECT_TRUE(warnings.empty()) << c.fields;
        else
            EXPECT_EQ(definition->InitialAmount(), definition->RegenMax() + (*c.message != '\0' ? 2 : 0));
    }
}

TEST_F(RegenerationTest, ReopenedAfterHundredMinutesThreeStepsAreAddedAndTheNextEndsTwentyMinutesLater)
{
    StartGame();
    EXPECT_EQ(Pocket()->Value(), 3);
    const Engine::DateTime started = *Pocket()->RegenStartTime();
    EXPECT_EQ(*Pocket()->NextRegenTime(), started + TimeSpan(30min));

    // 100 minutes hold three whole steps of 30, so 3 + 3 = 6. The start moves on by 90 minutes and
    // not to now, which keeps the 10 minutes already spent in the fourth step.
    Reopen(100min);
    EXPECT_EQ(Pocket()->Value(), 6);
    EXPECT_EQ(Pocket()->DisplayValue(), 6);
    EXPECT_EQ(*Pocket()->RegenStartTime(), started + TimeSpan(90min));
    // 20 minutes after reopening (less the two frames stepped since).
    EXPECT_EQ(*Pocket()->NextRegenTime(), started + TimeSpan(120min));
    EXPECT_GT(UntilNextStep(), TimeSpan(20min) - TimeSpan(1s));

    // Read back once more: the saved start of the step is the one in force.
    Reopen(0min);
    // No step has ended in between, so a value above 6 would mean that the same steps were added
    // twice.
    EXPECT_EQ(Pocket()->Value(), 6);
    EXPECT_EQ(*Pocket()->RegenStartTime(), started + TimeSpan(90min));
}

TEST_F(RegenerationTest, AStepPassingWhileRunningAddsOneAndReachingTheCapStopsRefilling)
{
    StartGame();
    clock().Advance(30min);
    // The running timer reports its end during these frames, and the pocket adds the step from
    // that report, without a reopening.
    Step(2);
    EXPECT_EQ(Pocket()->Value(), 4);
    EXPECT_TRUE(Pocket()->RegenTimer()->IsRunning());

    // 4 + 6 = 10 is exactly the cap, which already counts as full: the timer stops and the saved
    // start is cleared.
    manager->AddCurrency<int32_t>(energy, 6, DirtyFlag::Immediate);
    EXPECT_TRUE(Pocket()->IsFullyRegenerated());
    EXPECT_FALSE(Pocket()->RegenTimer()->IsRunning());
    EXPECT_FALSE(Pocket()->RegenStartTime().has_value());
    EXPECT_FALSE(Pocket()->NextRegenTime().has_value());

    // Above the cap a reward is kept; spending back below it starts a step from now.
    manager->AddCurrency<int32_t>(energy, 2, DirtyFlag::Immediate);
    clock().Advance(5h);
    Step(2);
    EXPECT_EQ(Pocket()->Value(), 12);
    // 12 - 3 = 9 falls below the cap. The earlier start was cleared, so none of the five hours
    // count and the new step has its full 30 minutes.
    manager->SpendCurrency<int32_t>(energy, 3, DirtyFlag::Immediate);
    EXPECT_EQ(Pocket()->Value(), 9);
    EXPECT_EQ(UntilNextStep(), TimeSpan(30min));
}

TEST_F(RegenerationTest, AHugeAbsenceWithAHugeIncrementFillsToTheCapWithoutOverflow)
{
    // One below the largest int, so that stopping at the cap can be told from stopping at the
    // limit of the type.
    energy->SetBaseRegenMax(std::numeric_limits<int32_t>::max() - 1);
    energy->SetBaseRegenPerDay(2'000'000'000);
    energy->SetBaseRegenIncrement(1'000'000);
    energy->ResetBaseValues();
    StartGame();
    // A step lasts 86400 / 2,000,000,000 × 1,000,000 = 43.2 seconds. 200 years hold about 146
    // million of them, worth about 1.5 × 10^14 units, far more than 32 bits can hold.
    Reopen(std::chrono::duration_cast<TimeSpan>(std::chrono::years(200)));
    EXPECT_EQ(Pocket()->Value(), std::numeric_limits<int32_t>::max() - 1);
    EXPECT_FALSE(Pocket()->RegenStartTime().has_value());
}

TEST_F(RegenerationTest, AnIncrementOfZeroOrBelowInForceWhenTheStepEndsNeitherRefillsNorDrains)
{
    for (const int32_t increment : {0, -1})
    {
        SCOPED_TRACE(increment);
        // Brings back the increment of 1 that the previous case replaced; without it no step would
        // start here.
        energy->ResetBaseValues();
        StartGame();
        ASSERT_TRUE(Pocket()->RegenStartTime().has_value());
        // Changed at run time while a step runs; it takes effect when the step ends.
        energy->SetRegenIncrement(increment);
        // Ten hours would be worth 20 steps. The pocket finds the ended step on loading, but adds
        // nothing because the currency can no longer regenerate, and it starts no new step either.
        Reopen(10h);
        EXPECT_EQ(Pocket()->Value(), 3);
        EXPECT_FALSE(Pocket()->TryRegenerate());
        EXPECT_EQ(Pocket()->Value(), 3);
        EXPECT_FALSE(Pocket()->RegenTimer()->IsRunning());
        CloseGame();
        // The next case starts on a fresh install.
        for (const auto& file : std::filesystem::directory_iterator(SaveFolder()))
            std::filesystem::remove_all(file.path());
    }
}

TEST_F(RegenerationTest, AClockSetBackBeforeTheStepStartGivesNoStepAndStartsAfresh)
{
    StartGame();
    // TryRegenerate returns at once while the timer runs, so the timer has to go before the
    // negative elapsed time can be reached.
    timers->RemoveActiveTimer(energy->RegenTimerID());
    // The step began two hours later than the clock now reads.
    Pocket()->SetRegenStartTime(CurrencyPocketRegenInt::GetCurrentDateTime() + TimeSpan(2h));
    EXPECT_FALSE(Pocket()->TryRegenerate());
    EXPECT_EQ(Pocket()->Value(), 3);
    // The clock stands still between these calls, so the new start can be compared exactly.
    EXPECT_EQ(*Pocket()->RegenStartTime(), CurrencyPocketRegenInt::GetCurrentDateTime());
    EXPECT_EQ(UntilNextStep(), TimeSpan(30min));
}

TEST_F(RegenerationTest, ASavedTimeMoreThanOneFullRefillAheadIsDroppedAndTheRefillRestartsFromNow)
{
    using std::chrono::system_clock;
    // Taken once, because the loop moves the clock to a different saved time in each case.
    const system_clock::time_point today = clock().Now();
    struct Case
    {
        const char* name;
        system_clock::time_point savedAt;
        bool restarts;
    };
    // A full refill is 10 steps of 30 minutes; the step saved at `savedAt` ends 30 minutes later.
    const Case cases[] = {
        {"the step ends one full refill ahead", today + 4h + 30min, false},
        {"just over one full refill ahead", today + 4h + 30min + 1s, true},
        {"the date a clock before 1970 saturated to", system_clock::time_point::max(), true},
    };
    const std::string warning = "The saved refill time of 'energy' lies more than one full refill ahead of now";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        clock().SetNow(c.savedAt);
        StartGame();
        // Makes sure that a step was really started at the wrong time; otherwise there would be
        // nothing to drop later.
        ASSERT_TRUE(Pocket()->RegenTimer()->IsRunning());
        CloseGame();
        // Only what the second start logs may count.
        log().Clear();
        clock().SetNow(today);
        StartGame();
        EXPECT_EQ(Pocket()->Value(), 3);
        EXPECT_EQ(log().ContainsFragment(warning), c.restarts);
        if (c.restarts)
        {
            // The new step began when the game was loaded, and the frames stepped since have used
            // a little of its 30 minutes.
            EXPECT_LE(UntilNextStep(), TimeSpan(30min));
            EXPECT_GT(UntilNextStep(), TimeSpan(29min));
            // The restarted refill is saved: the next start has nothing to drop, and its step adds one.
            log().Clear();
            Reopen(30min);
            EXPECT_FALSE(log().ContainsFragment(warning));
            EXPECT_EQ(Pocket()->Value(), 4);
        }
        else
            EXPECT_GT(UntilNextStep(), TimeSpan(4h + 59min));
        CloseGame();
        // The next case starts on a fresh install.
        for (const auto& file : std::filesystem::directory_iterator(SaveFolder()))
            std::filesystem::remove_all(file.path());
    }
}

TEST_F(RegenerationTest, TheInitialDepositIsRecordedFirstAndItsChangesAreAddedNeverBelowZero)
{
    energy->SetInitialAmount(0);
    StartGame();
    // The recorded deposit was 0, so 4 is only recorded and the value stays at 0.
    Pocket()->OverrideInitialDeposit(4);
    EXPECT_EQ(Pocket()->Value(), 0);
    // Now a deposit is on record, and the difference 7 - 4 = 3 goes to the value.
    Pocket()->OverrideInitialDeposit(7);
    EXPECT_EQ(Pocket()->Value(), 3);
    EXPECT_EQ(Pocket()->DisplayValue(), 3);
    // 1 - 7 = -6 would take the value from 3 to -3. It is held at 0, while the record still takes
    // the new deposit of 1.
    Pocket()->OverrideInitialDeposit(1);
    EXPECT_EQ(Pocket()->Value(), 0);
    EXPECT_EQ(Pocket()->RegenPocketSO()->ProtectedInitialDeposit().Value(), 1);
}

TEST_F(RegenerationTest, TheRecordKeepsItsMarkerDepositAndStartTimeInTheCurrencyFile)
{
    StartGame();
    manager->CurrencyDS()->Save();
    std::string text;
    ASSERT_TRUE(manager->CurrencyDS()->DirectLoad(text));
    const Engine::Json record = Engine::Json::parse(text)["GlobalW"]["CItms"][0];
    EXPECT_EQ(record["$type"], "_CRInt");
    EXPECT_EQ(record["id"], "energy");
    // The file holds the protected form of the deposit, so it is compared with that and not with a
    // plain 3.
    EXPECT_EQ(record["D"], Vesk::DataStructures::Protected::SInt(3).ProtectedValue());
    EXPECT_TRUE(record["T"].is_object());

    // 3 + 7 reaches the cap, which clears the start time. The immediate flag has the file written
    // without another call to Save.
    manager->AddCurrency<int32_t>(energy, 7, DirtyFlag::Immediate);
    ASSERT_TRUE(manager->CurrencyDS()->DirectLoad(text));
    EXPECT_TRUE(Engine::Json::parse(text)["GlobalW"]["CItms"][0]["T"].is_null());
}

TEST_F(RegenerationTest, ANegativeSavedAmountIsTakenWithAWarning)
{
    StartGame();
    manager->SetCurrency<int32_t>(energy, -4, DirtyFlag::Immediate);
    log().Clear();
    // No time passes, so no refill step can change the amount before it is checked.
    Reopen(0min);
    EXPECT_EQ(Pocket()->Value(), -4);
    EXPECT_EQ(Logged(Engine::LogLevel::Warning),
              (std::vector<std::string>{"[Wallet] The saved balance of 'energy' in wallet 'Global' is negative: -4"}));
}

TEST_F(RegenerationTest, TheCountdownTicksEverySecondWhileShownForTheControllersRegeneratingCurrencyOnly)
{
    StartGame();
    auto object = Engine::GameObject::Create("Countdown");
    auto label = object->AddComponent<Engine::RichTextLabel>();
    auto controller = object->AddComponent<Vesk::CurrencySystem::View::CurrencyController>();
    auto countdown = object->AddComponent<CurrencyRegenTimeDisplay>();
    countdown->SetTimeToNextRegenTick(label);
    countdown->SetTargetCurrencyController(controller);
    EXPECT_EQ(label->text(), "") << "the controller has no currency yet";

    controller->SetCurrencyDefinition(energy);
    // The first text is there at once, not after a second. 30 minutes less two frames is cut down
    // to whole seconds.
    EXPECT_EQ(label->text(), "29:59"); // two frames of the step have passed
    StepSeconds(1.0);
    EXPECT_EQ(label->text(), "29:58");

    controller->SetCurrencyDefinition(Engine::MakeObject<CurrencyDefinitionInt>());
    EXPECT_EQ(label->text(), "");
    StepSeconds(1.0);
    EXPECT_EQ(label->text(), "") << "no tick for a currency that does not regenerate";

    // The refill went on while another currency was shown: two seconds and two frames have passed
    // by now, which gives 29:57.
    controller->SetCurrencyDefinition(energy);
    EXPECT_EQ(label->text(), "29:57");
    object->SetActive(false);
    EXPECT_EQ(label->text(), "");
    EXPECT_TRUE(controller->OnCurrencyDefinitionChange().Listener.Empty()) << "hidden, it stops listening";
    countdown->SetTargetCurrencyController(nullptr);
    object->SetActive(true);
    EXPECT_EQ(label->text(), "");
}

// A regenerating display over "energy" with a localized "{VALUE} of {TOTAL_VALUE}" and a timer view.
class CurrencyDisplayRegenTest : public RegenerationTest
{
protected:
    void SetUp() override
    {
        RegenerationTest::SetUp();
        auto english = Engine::MakeObject<Engine::Locale>("en");
        Engine::LocalizationService::AddLocale(english);
        auto table = Engine::MakeObject<Engine::StringTable>("Energy", "en");
        table->AddEntry({1, "Stock", "{VALUE} of {TOTAL_VALUE}"});
        Engine::LocalizationService::AddStringTable(table);
        Engine::LocalizationService::SetSelectedLocale(english);

        display = Engine::GameObject::Create("Display")->AddComponent<CurrencyDisplayRegen>();
        valueLabel = Engine::GameObject::Create("Value")->AddComponent<Engine::Text>();
        display->ValueText().SetField(valueLabel);
        display->ValueText().SetIsToggled(true);
        auto localizedObject = Engine::GameObject::Create("Localized");
        localizedLabel = localizedObject->AddComponent<Engine::Text>();
        auto localized = localizedObject->AddComponent<Engine::LocalizeStringEvent>();
        // The reference is the table name and the entry key joined by a slash.
        localized->SetStringReference(Engine::MakeObject<Vesk::Localization::LocalizedString>("Energy/Stock"));
        display->SetLocalizedValueText(localized);
        timerView = Engine::GameObject::Create("Timer")->AddComponent<Vesk::Timer::SimpleTimerView>();
        display->SetTimerView(timerView);
    }

    Ptr<CurrencyDisplayRegen> display;
    Ptr<Engine::Text> valueLabel;
    Ptr<Engine::Text> localizedLabel;
    Ptr<Vesk::Timer::SimpleTimerView> timerView;
};

TEST_F(CurrencyDisplayRegenTest, ARegeneratingCurrencyShowsItsAmountOverTheCapInForceAndPointsTheTimerViewAtIt)
{
    display->SetPrefix("<");
    display->SetSuffix(">");
    // The amount may lie above the cap of 10: the display shows both as they are and limits
    // neither.
    display->SetAmount<int32_t>(energy, 1500);
    EXPECT_EQ(valueLabel->text(), "<1,500>/<10>");
    EXPECT_EQ(localizedLabel->text(), "<1,500> of <10>");
    EXPECT_EQ(timerView->TimerID(), "CurrencyRegen_energy");

    energy->SetRegenMax(2000);
    display->SetUseThousandsSeparator(false);
    // The display reads the cap when it writes its text, so this update brings in the new 2000.
    display->UpdateText();
    EXPECT_EQ(valueLabel->text(), "<1500>/<2000>");
    EXPECT_EQ(localizedLabel->text(), "<1500> of <2000>");
}

TEST_F(CurrencyDisplayRegenTest, AnyOtherCurrencyShowsAsOnAPlainDisplay)
{
    auto coins = Engine::MakeObject<CurrencyDefinitionInt>();
    coins->SetSaveID("coins");
    // A marker that must survive: a plain currency has no refill timer, so the view must stay on
    // what it followed.
    timerView->SetTimerID("kept");
    display->SetSuffix(" c");
    display->SetAmount<int32_t>(coins, 1500);
    EXPECT_EQ(valueLabel->text(), "1,500 c");
    // The plain display fills in only the value, so the second placeholder stays as written.
    EXPECT_EQ(localizedLabel->text(), "1,500 c of {TOTAL_VALUE}");
    EXPECT_EQ(timerView->TimerID(), "kept");
}

// FormatRemaining is static and works on a time span alone, so no fixture is needed.
TEST(CurrencyRegenTimeDisplayTest, CountdownsShowHoursFromOneHourOn)
{
    struct Case
    {
        TimeSpan remaining;
        const char* text;
    };
    // The cases lie on both sides of one hour. 26 hours stay hours and do not turn into days, and
    // a negative time gives an empty text.
    const Case cases[] = {
        {1h + 5min + 7s, "1:05:07"}, {59min + 59s, "59:59"}, {7s, "00:07"}, {26h, "26:00:00"}, {-1s, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CurrencyRegenTimeDisplay::FormatRemaining(c.remaining), c.text);
}

} // namespace CurrencyRegenerationTests
