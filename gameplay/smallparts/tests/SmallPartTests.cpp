/*
 * Tests the small gameplay parts through their public methods: level prices, star rows, the
 * currency requirement, the shop condition and the test-crash control. The shared fixture
 * registers the gameplay types; a test that needs a currency manager calls StartCurrencies itself.
 * Time, log and Android calls are driven by the test, so waits and messages can be checked without
 * a device.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/globalmanager/AGame.h"
#include "currency/model/BaseCurrencyManager.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/testing/CurrencyTestSupport.h"
#include "data/saving/dirty/DirtyFlag.h"
#include "data/testing/DataContainerTestSupport.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/smallparts/HasEnoughCurrencyRequirement.h"
#include "gameplay/smallparts/LevelPricingDefinition.h"
#include "gameplay/smallparts/ShopSectionBoolCondition.h"
#include "gameplay/smallparts/StarDisplay.h"
#include "gameplay/smallparts/TestCrashController.h"
#include "gameplay/utils/functions/LinearFunction.h"
#include "meta/api/IShopManager.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/testing/ScriptedAndroidBridge.h"
#include "platform/ui/events/PointerEventData.h"
#include "ui/statecontrols/MultiStateSceneObjectBehaviour.h"

namespace Cogfront::SmallPartTests
{
namespace
{

using Vesk::Core::GlobalManager::AGame;
using Vesk::CurrencySystem::CurrencyDefinitionInt;

// A shop whose named sections are the locked ones.
class LockedSectionsShop final : public Engine::Object, public IShopManager
{
public:
    std::set<std::string> Locked;
    // A name that is not in the set counts as unlocked, which also stands for a section the shop
    // does not know.
    bool IsSectionUnlocked(const std::string& sectionName) const override { return !Locked.contains(sectionName); }
};

class SmallPartTest : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
    }
    void TearDown() override
    {
        // The services object exists only in tests that called StartCurrencies, hence the check.
        // It goes before the base fixture is torn down.
        if (Engine::IsAlive(services))
            Engine::DestroyImmediate(services);
        currencies.reset();
        DataContainerFixture::TearDown();
    }
    void StartCurrencies()
    {
        services = Engine::GameObject::Create("Services");
        currencies = services->AddComponent<Vesk::CurrencySystem::BaseCurrencyManager>();
        // The definitions must be set before Load, which is given no saved data here.
        currencies->m_CurrencyDefinitions = {soft};
        ASSERT_TRUE(currencies->Load(nullptr).IsCompletedSuccessfully());
    }

    Engine::RebootRegistry reboots;
    // The starting balance of 100 is what the spending test below counts down from.
    Engine::Ptr<CurrencyDefinitionInt> soft = CurrencyTesting::MakeCurrency<CurrencyDefinitionInt>("soft", 100);
    Engine::Ptr<Engine::GameObject> services;
    Engine::Ptr<Vesk::CurrencySystem::BaseCurrencyManager> currencies;
};

TEST_F(SmallPartTest, PricesRoundToTheStepWithTiesToEvenAndStayInTheIntRange)
{
    struct Case
    {
        float Curve;
        float Step;
        int Price;
        const char* Logged;
    };
    // In order: a tie down to the even count (2.5 steps to 2), a tie up to it (3.5 to 4), a
    // fractional step (5 steps of 2.5 are 12.5, rounded to 12), a negative price and one beyond
    // int32_t. The last two must also be logged.
    const std::vector<Case> cases = {
        {12.5f, 5.0f, 10, nullptr},
        {17.5f, 5.0f, 20, nullptr},
        {13.0f, 2.5f, 12, nullptr},
        {-40.0f, 5.0f, 0, "Level price is -40 and cannot be negative; 0 is used"},
        {1e12f, 5.0f, 2147483647, "beyond the int range; 2147483647 is used"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Curve);
        // Cleared for each case so that a message from an earlier one cannot satisfy the check.
        log().Clear();
        auto pricing = Engine::MakeObject<LevelPricingDefinition>();
        auto curve = Engine::MakeObject<LinearFunction>();
        // The case's value goes in through the shift alone; the expected prices take the curve to
        // yield that value at level 3.
        curve->m_YShift = c.Curve;
        pricing->SetPriceFunction(curve);
        pricing->SetCurrencyDefinition(soft);
        pricing->SetRountToNearest(c.Step);
        const auto price = pricing->GetPrice(3);
        EXPECT_EQ(price->Value(), c.Price);
        // The currency has to be carried over even when the value was clamped.
        EXPECT_EQ(price->CurrencyDefinition(), soft);
        if (c.Logged)
        {
            EXPECT_TRUE(log().ContainsFragment(c.Logged));
        }
    }
}

TEST_F(SmallPartTest, StarsFillBelowTheLevelAndMarkTheNextOneWhenAllowed)
{
    const auto row = Engine::GameObject::Create("Row")->AddComponent<StarLevelDisplay>();
    std::vector<Engine::Ptr<StarDisplay>> stars;
    for (int index = 0; index < 3; ++index)
    {
        // Each star gets its own object with its own visual behaviour, since that behaviour is
        // where the state is kept.
        const auto object = Engine::GameObject::Create("Star", row->transform());
        auto visual = object->AddComponent<Vesk::StateControls::StateChange::MultiStateSceneObjectBehaviour>();
        auto star = object->AddComponent<StarDisplay>();
        star->SetMultiStateBehaviour(visual);
        stars.push_back(star);
    }
    row->SetStars(stars);
    // Reads the states back through State(), so the name table is tested in both directions.
    const auto states = [&stars] {
        std::vector<StarState> shown;
        for (const auto& star : stars)
            shown.push_back(star->State());
        return shown;
    };
    using enum StarState;
    // At level 0 no star is below the level, and star 0 is the next one.
    row->SetLevel(0);
    EXPECT_EQ(states(), (std::vector<StarState>{Next, Empty, Empty}));
    row->SetLevel(2);
    EXPECT_EQ(states(), (std::vector<StarState>{Full, Full, Next}));
    // Level 3 lies past the last index, 2, so no star is marked as next.
    row->SetLevel(3);
    EXPECT_EQ(states(), (std::vector<StarState>{Full, Full, Full}));
    // Changing the flag does not redraw the row; SetLevel has to be called again.
    row->SetAllowNextState(false);
    row->SetLevel(0);
    EXPECT_EQ(states(), (std::vector<StarState>{Empty, Empty, Empty}));
}

TEST_F(SmallPartTest, ACurrencyRequirementHearsOnlyChangesThatLeaveEnough)
{
    StartCurrencies();
    auto requirement = Engine::MakeObject<HasEnoughCurrencyRequirement>();
    // The requirement asks for 60 of a balance of 100, so it holds from the start.
    requirement->SetCurrencyAmount(soft, 60);
    int changes = 0;
    requirement->StateChangedSignal().AddListener(Engine::Signal<>::Callback([&changes] { ++changes; }));
    requirement->RegisterListeners();
    EXPECT_TRUE(requirement->GetValue());

    using Vesk::Saving::Dirty::DirtyFlag;
    const Vesk::CurrencySystem::CurrencyAmountInt spend(soft, 30);
    // 100 - 30 leaves 70, still enough for 60, so the listener is called.
    ASSERT_TRUE(currencies->TrySpendCurrency(spend, DirtyFlag::OnEndOfFrame));
    EXPECT_EQ(changes, 1) << "70 still holds 60";
    // 70 - 30 leaves 40. The requirement stops holding, but the listener hears nothing; GetValue
    // is what shows it.
    ASSERT_TRUE(currencies->TrySpendCurrency(spend, DirtyFlag::OnEndOfFrame));
    EXPECT_EQ(changes, 1) << "40 does not";
    EXPECT_FALSE(requirement->GetValue());
    requirement->UnregisterListeners();
    // A return to 100 would be enough for 60 and so be announced, but the listeners are gone and
    // the count stays at 1.
    currencies->SetCurrency<int32_t>(soft, 100, DirtyFlag::OnEndOfFrame);
    EXPECT_EQ(changes, 1);
}

TEST_F(SmallPartTest, AShopSectionHoldsWhenUnlockedOrUnknownAndNeverWithoutAShop)
{
    auto condition = Engine::MakeObject<ShopSectionBoolCondition>();
    condition->SetSectionName("gems");
    // No shop is registered yet, so even a section nobody locked does not hold.
    EXPECT_FALSE(condition->GetValue());
    auto shop = Engine::MakeObject<LockedSectionsShop>();
    AGame::RegisterService<IShopManager>(shop);
    EXPECT_TRUE(condition->GetValue());
    // The set is changed after registration: the condition asks the shop again on each call and
    // keeps no answer.
    shop->Locked = {"gems"};
    EXPECT_FALSE(condition->GetValue());
    condition->SetSectionName("offers");
    EXPECT_TRUE(condition->GetValue());
    // Undoes the registration above, so that the shop is not left behind for a later test.
    AGame::UnregisterService<IShopManager>(shop);
}

TEST_F(SmallPartTest, HoldingTheTestControlLongEnoughShowsAMessageAndRaisesTheTestError)
{
    auto bridge = Engine::ScriptedAndroidBridge::Install();
    const auto control = Engine::GameObject::Create("TestCrash")->AddComponent<TestCrashController>();
    Engine::PointerEventData press;
    control->OnPointerDown(press);
    // Just short of the default 3 seconds, so the release must cancel the wait.
    StepSeconds(2.9);
    control->OnPointerUp(press);
    // Gives a wait that was not stopped the time to run out; neither the log nor the bridge may
    // show a trace of it.
    Step(64 * 3);
    EXPECT_FALSE(log().ContainsFragment("Test Exception"));
    EXPECT_TRUE(bridge->journal.empty());

    control->OnPointerDown(press);
    StepSeconds(3.0);
    // After the 3 seconds the routine still yields one frame, and the error comes at the end of a
    // frame.
    Step(2);
    EXPECT_TRUE(log().ContainsFragment("Test Exception"));
    // The toast is checked after the scripted UI thread has run its work.
    bridge->RunUiThread();
    ASSERT_EQ(bridge->staticArguments.size(), 1u);
    // Argument 1 of the recorded static call must be the message text.
    EXPECT_EQ(bridge->staticArguments[0].at(1).As<std::string>(), "Test Crash Invoked");
}

} // namespace
} // namespace Cogfront::SmallPartTests
