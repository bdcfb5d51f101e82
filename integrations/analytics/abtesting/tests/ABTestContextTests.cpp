/*
 * Checks the assignment history of the A/B context, both in memory and through a save and reload,
 * and the text of the build's config. The save test creates the persistent variable, changes the
 * context it holds, lets a frame pass, and then reads the variable again in a new run. The other
 * tests need no save and work on objects they make directly.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/testing/DataContainerTestSupport.h"
#include "integrations/analytics/abtesting/ABTestContext.h"

namespace Vesk::Analytics::ABTesting
{
namespace
{

using Entries = std::vector<ABTestConfigSaveEntry>;

class ABTestContextSaveTest : public Saving::Testing::DataContainerFixture
{
protected:
    Engine::Ptr<ABTestContextSO> Context()
    {
        // The names are the same at every call, so a call after NextRun finds the value saved in
        // the run before.
        variable = MakeVariable<AbTestContextVariable>(MakeDefinition("abtests"), "abCtx");
        return variable->GetValue();
    }

    Engine::Ptr<AbTestContextVariable> variable;
};

TEST_F(ABTestContextSaveTest, ReassignmentsKeepEachDistinctEarlierAssignmentOnceAcrossRuns)
{
    auto context = Context();
    context->SetAssignedAbTest(ABTestConfigSaveEntry("T", ABTestVariant::V1));
    context->SetAssignedAbTest(ABTestConfigSaveEntry("T", ABTestVariant::V2));
    // Files V2, while V1 becomes current again and also stays in the history from the step before.
    context->SetAssignedAbTest(ABTestConfigSaveEntry("T", ABTestVariant::V1));
    const Entries history{{"T", ABTestVariant::V1}, {"T", ABTestVariant::V2}};
    EXPECT_EQ(context->PastAssignedTests(), history);
    EXPECT_EQ(context->CurrentlyAssignedTest(), ABTestConfigSaveEntry("T", ABTestVariant::V1));

    // Both entries are in the history by now, so further switches between them add nothing.
    context->SetAssignedAbTest(ABTestConfigSaveEntry("T", ABTestVariant::V2));
    context->SetAssignedAbTest(ABTestConfigSaveEntry("T", ABTestVariant::V1));
    EXPECT_EQ(context->PastAssignedTests(), history);

    // The context is marked dirty for the end of the frame, so a frame has to pass before the run
    // ends.
    Step();
    context.reset();
    variable.reset();
    NextRun();
    context = Context();
    EXPECT_EQ(context->PastAssignedTests(), history);
    EXPECT_EQ(context->CurrentlyAssignedTest(), ABTestConfigSaveEntry("T", ABTestVariant::V1));
}

TEST(ABTestContextTest, AbsentEntryMovesTheCurrentAssignmentToTheHistory)
{
    auto context = Engine::MakeObject<ABTestContextSO>();
    context->SetAssignedAbTest(ABTestConfigSaveEntry("T", ABTestVariant::V3));
    context->SetAssignedAbTest(std::nullopt);
    EXPECT_FALSE(context->HasTestAssigned());
    EXPECT_EQ(context->CurrentlyAssignedTest(), std::nullopt);
    EXPECT_EQ(context->PastAssignedTests(), (Entries{{"T", ABTestVariant::V3}}));
}

TEST(ABTestContextTest, ConfigTextNamesTheTestAndVariant)
{
    AbTestContextConfig config;
    EXPECT_EQ(config.ToString(), "Not a part of AB test");
    config.SetTest("shop", ABTestVariant::V10, "big buttons");
    EXPECT_TRUE(config.IsInTesting());
    EXPECT_EQ(config.ToString(), "Is in ab test: shop\n Variant: V10 \n Desc: big buttons");
    EXPECT_EQ(ToString(TargetUsers::current_users), "current_users");
}

} // namespace
} // namespace Vesk::Analytics::ABTesting
