/*
 * Runs tutorial actions and a screen condition inside the level flow fixture and reads their
 * effect from game state: the currency balance and its dirty flag, the shop slots, the active
 * screen. Both action tests first execute the action with nothing configured, then set its data
 * and execute the same object again. Where frames are stepped matters, because a changed balance
 * is marked at once but saved only at the end of the frame.
 */
#include <gtest/gtest.h>

#include "currency/model/CurrencyAmountField.h"
#include "gameplay/gears/ABaseGearController.h"
#include "gameplay/gears/GearDefinitions.h"
#include "gameplay/shop/GearShopController.h"
#include "gameplay/testing/LevelFlowTestSupport.h"
#include "meta/tutorials/AddCurrencyAction.h"
#include "meta/tutorials/AddGearsToShopQueue.h"
#include "meta/tutorials/IsScreenActiveCondition.h"
#include "view/screens/ScreenDefinition.h"

namespace Cogfront::TutorialGameActionTests
{
namespace
{

using namespace Entities::Tutorial::Scripts;
using Testing::CurrentLevelScene;
using Vesk::Saving::Dirty::DirtyFlag;

class TutorialGameActionTest : public Testing::LevelFlowFixture
{
protected:
    static Engine::Ptr<IsScreenActiveCondition> ScreenActive(Engine::Ptr<Vesk::View::ScreenDefinition> screen)
    {
        auto condition = Engine::MakeObject<IsScreenActiveCondition>();
        condition->SetScreenDefinition(std::move(screen));
        return condition;
    }
};

TEST_F(TutorialGameActionTest, AddCurrencyAddsTheAmountAndSavesItAtTheEndOfTheFrame)
{
    const auto soft = CurrencyGlobalData::SoftCurrency();
    const int32_t before = Balance(soft);
    auto action = Engine::MakeObject<AddCurrencyAction>();
    action->Execute();
    EXPECT_EQ(Balance(soft), before);

    action->SetCurrencyAmount(Vesk::CurrencySystem::CurrencyAmountField(soft, 25.0).ToCurrencyAmount());
    // Lets any save still pending finish, so that the dirty flag checked below stems from the next
    // Execute.
    Step();
    action->Execute();
    EXPECT_EQ(Balance(soft), before + 25);
    EXPECT_EQ(currencies->GetCurrencyDataStorage()->DirtyFlagValue(), DirtyFlag::OnEndOfFrame);
    Step();
    EXPECT_EQ(currencies->GetCurrencyDataStorage()->DirtyFlagValue(), DirtyFlag::NoChange);
}

TEST_F(TutorialGameActionTest, QueuedShopGearsAreOfferedAtTheNextRoll)
{
    auto action = Engine::MakeObject<AddGearsToShopQueue>();
    // Executed without an entry, the action must not keep the mission from reaching Build.
    action->Execute();
    StartMission();
    StepUntil([this] { return CurrentState() == LevelStateType::Build; });
    ASSERT_EQ(CurrentState(), LevelStateType::Build);
    const auto& slots = CurrentLevelScene()->Shop->ShopSlots();
    ASSERT_GE(slots.size(), 2u);
    const auto queued = slots[1]->CurrentGear()->BaseGearDefinition();

    // One entry carries two gears, and the next roll puts them into slots 0 and 1 in place of the
    // gears there.
    action->SetQueueEntry(ShopQueueEntry{{{queued, false}, {queued, false}}});
    action->Execute();
    CurrentLevelScene()->Shop->ClearAndGenerateShopItems();
    EXPECT_EQ(slots[0]->CurrentGear()->BaseGearDefinition(), queued);
    EXPECT_EQ(slots[1]->CurrentGear()->BaseGearDefinition(), queued);
}

TEST_F(TutorialGameActionTest, TheScreenConditionHoldsOnlyForTheActiveScreen)
{
    EXPECT_FALSE(ScreenActive(nullptr)->Evaluate());
    StartMission();
    EXPECT_TRUE(ScreenActive(levelScreen)->Evaluate());
    EXPECT_FALSE(ScreenActive(menu)->Evaluate());
    // A second definition with the same ID must not match, so the condition has to compare the
    // definition object and not its ID.
    auto lookalike = Engine::MakeObject<Vesk::View::ScreenDefinition>();
    lookalike->SetUniqueID(levelScreen->UniqueID());
    EXPECT_FALSE(ScreenActive(lookalike)->Evaluate());
}

} // namespace
} // namespace Cogfront::TutorialGameActionTests
