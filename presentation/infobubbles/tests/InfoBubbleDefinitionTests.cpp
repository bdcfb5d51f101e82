/*
 * Writes two bubble definitions as JSON, loads them through the database and checks the resulting
 * fields. One file sets the time-out and both texts, the other gives just its type and id and so
 * shows the defaults.
 */
#include <gtest/gtest.h>

#include "platform/reflection/TypeRegistry.h"
#include "presentation/PresentationModule.h"
#include "presentation/infobubbles/SimpleInfoBubbleDefinition.h"
#include "ui/testing/UiFixture.h"

namespace InfoBubbleDefinitionTests
{

using Vesk::InfoBubbles::SimpleInfoBubbleDefinition;

class InfoBubbleDefinitionTest : public Vesk::UI::Testing::UiFixture
{
protected:
    // The presentation types are registered before a test loads its files, because "$type" refers
    // to them by registered name.
    void SetUp() override
    {
        UiFixture::SetUp();
        Vesk::Presentation::RegisterPresentationModule(Engine::TypeRegistry::Global(), reboots);
        Engine::TypeRegistry::Global().UseModule("tests");
    }
};

TEST_F(InfoBubbleDefinitionTest, AnAuthoredSimpleBubbleReadsItsTimeOutAndTexts)
{
    Write("GoldTip.json", R"({"$type": "Vesk.InfoBubbles.SimpleInfoBubbleDefinition", "_UniqueID": "GoldTip",
        "_HideAfterTime": true, "_ShowDuration": 3.5, "_Title": "Tips/Gold", "_Description": "Tips/Earn"})");
    Write("Plain.json", R"({"$type": "Vesk.InfoBubbles.SimpleInfoBubbleDefinition", "_UniqueID": "Plain"})");
    database->LoadAll();
    // Checked first, so that a file that fails to load is reported here and not as a missing
    // definition further down.
    ASSERT_TRUE(database->FailedFiles().empty());

    const auto tip = database->Get<SimpleInfoBubbleDefinition>("GoldTip");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->HideAfterTime());
    EXPECT_FLOAT_EQ(tip->ShowDuration(), 3.5f);
    EXPECT_EQ(tip->m_Title->Term(), "Tips/Gold");
    EXPECT_EQ(tip->m_Description->Term(), "Tips/Earn");
    EXPECT_EQ(tip->Template(), nullptr);

    const auto plain = database->Get<SimpleInfoBubbleDefinition>("Plain");
    ASSERT_NE(plain, nullptr);
    // With the fields absent, the time-out is off but its duration is still 2 seconds, and the
    // title is null, not an empty text.
    EXPECT_FALSE(plain->HideAfterTime());
    EXPECT_FLOAT_EQ(plain->ShowDuration(), 2.0f);
    EXPECT_EQ(plain->m_Title, nullptr);
}

} // namespace InfoBubbleDefinitionTests
