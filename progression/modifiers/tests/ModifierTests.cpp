/*
 * Covers modifiers away from the manager: copying them, reading them from JSON, making them for a
 * level from a template and turning their values into text. A linear template computes base value
 * + level * value per level and puts the result into a copy of its modifier. The localizers take
 * either that total or the step per level and place it in a localized text, or return the bare
 * value when there is no text.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/reflection/TypeRegistry.h"
#include "progression/modifiers/ILocalizedTextSource.h"
#include "progression/modifiers/IncrementLevelableModifierLocalizer.h"
#include "progression/modifiers/LinearLevelableModifierTemplate.h"
#include "progression/modifiers/SimpleModifierProvider.h"
#include "progression/modifiers/TotalLevelableModifierLocalizer.h"
#include "progression/modifiers/UndefinedModifierProvider.h"
#include "progression/modifiers/tests/ModifierTestSupport.h"

namespace ModifierTests
{

// A copy made without arguments keeps the original's type and constraint, and changing its value
// leaves the original at 0.5.
TEST(Modifier, CopiesAreIndependentAndTakeTheGivenIdentifierConstraintAndProvider)
{
    auto own = Engine::MakeObject<PlayerConstraint>();
    auto other = Engine::MakeObject<PlayerConstraint>();
    auto provider = Engine::MakeObject<SimpleModifierProvider>();
    auto original = Engine::MakeObject<LuckModifier>("luck", 0.5f, FloatModifierType::Multiplier);
    original->SetApplyConstraint(own);

    auto copy = std::dynamic_pointer_cast<LuckModifier>(original->GetCopy());
    ASSERT_NE(copy, nullptr);
    copy->SetValue(2.0f);
    EXPECT_EQ(original->Value(), 0.5f);
    EXPECT_EQ(copy->ModifierType(), FloatModifierType::Multiplier);
    EXPECT_EQ(copy->ApplyConstraint(), own);

    struct Case
    {
        Engine::Ptr<AModifierApplyConstraint> constraint;
        Engine::Ptr<IModifierProvider> provider;
        Engine::Ptr<AModifierApplyConstraint> expectedConstraint;
        Engine::Ptr<IModifierProvider> expectedProvider;
    };
    // A null constraint means "keep the original's own", while a null provider means the undefined
    // one. Given values replace both.
    const Case cases[] = {
        {nullptr, nullptr, own, UndefinedModifierProvider::Instance()},
        {other, provider, other, provider},
    };
    for (const Case& c : cases)
    {
        Engine::Ptr<IModifier> talent = original->GetCopy("talent_" + original->ID(), c.constraint, c.provider);
        EXPECT_EQ(talent->ID(), "talent_luck");
        EXPECT_EQ(talent->ApplyConstraint(), c.expectedConstraint);
        EXPECT_EQ(talent->Provider(), c.expectedProvider);
        // Still "0.5": these copies are made from the original, which the earlier `SetValue` on a
        // copy did not touch.
        EXPECT_EQ(talent->GetStringValue(), "0.5");
    }
    EXPECT_EQ(Engine::MakeObject<RerollModifier>("r", -3)->GetStringValue(), "-3");
}

using ModifierReadTest = Engine::EngineFixture;

// The type field accepts an enum number or an enum name. Anything else costs one non-fatal error
// and leaves the type the modifier already had.
TEST_F(ModifierReadTest, ReadsTheTypeByNumberOrByNameAndKeepsItOnAnythingElse)
{
    Engine::TypeRegistry registry;
    Engine::AssetDatabase database(dataFolder(), &registry);
    Engine::AssetLoadContext context(database, registry, "talents/Talent.json", nullptr);
    struct Case
    {
        Engine::Json type;
        FloatModifierType expected;
        int errors;
    };
    // 4 and "Percent" match no type, so each keeps the `AdditivePercentage` set on the modifier
    // before the read.
    const Case cases[] = {
        {2, FloatModifierType::Multiplier, 0},
        {"AdditiveFraction", FloatModifierType::AdditiveFraction, 0},
        {4, FloatModifierType::AdditivePercentage, 1},
        {"Percent", FloatModifierType::AdditivePercentage, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type.dump());
        LuckModifier modifier("", 0.0f, FloatModifierType::AdditivePercentage);
        // The context is shared by all rows and its error count keeps growing, so each row
        // compares against the count before its own read.
        const int errorsBefore = context.NonFatalErrorCount();
        context.ReadFieldsOf(modifier, Engine::Json{{"_ID", "luck"}, {"_Value", 1.5}, {"_ModifierType", c.type}});
        EXPECT_EQ(modifier.ModifierType(), c.expected);
        // The other fields are checked in the failing rows too: a bad type must not stop the value
        // and identifier from being read.
        EXPECT_EQ(modifier.Value(), 1.5f);
        EXPECT_EQ(modifier.ID(), "luck");
        EXPECT_EQ(context.NonFatalErrorCount() - errorsBefore, c.errors);
    }
    EXPECT_TRUE(log().ContainsFragment("'_ModifierType' names no modifier type"));
    EXPECT_FALSE(log().ContainsFragment("unknown"));
}

// The shared template has base 0.5 and 0.25 per level: level 0 gives 0.5, level 2 gives 1 and
// level 4 gives 1.5. These values are exact in binary, so the tests can compare them without a
// tolerance.
class LevelableTemplateTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameTests::GameFixture::SetUp();
        CreateGame();
        luck->SetModifier(Engine::MakeObject<LuckModifier>("", 0.0f, FloatModifierType::AdditivePercentage));
        luck->SetBaseValue(0.5);
        luck->SetValuePerLevel(0.25);
    }

    // Knows one key, whose text uses the placeholder twice; for any other key it clears `text` and
    // reports failure.
    class Texts : public Engine::Object, public ILocalizedTextSource
    {
    public:
        bool TryGetLocalizedText(const std::string& key, std::string& text) override
        {
            text = key == "talent_luck" ? "+{0}% luck ({0})" : "";
            return !text.empty();
        }
    };

    Engine::Ptr<LinearLevelableModifierTemplate> luck = Engine::MakeObject<LinearLevelableModifierTemplate>();
};

TEST_F(LevelableTemplateTest, MakesTheModifierOfALevel)
{
    auto provider = Engine::MakeObject<SimpleModifierProvider>();
    // The copy takes the identifier and provider passed here, not those of the template's
    // modifier: 0.5 + 4 * 0.25 = 1.5.
    auto atFour = std::dynamic_pointer_cast<LuckModifier>(luck->GetModifier("MissionScaling", 4, nullptr, provider));
    ASSERT_NE(atFour, nullptr);
    EXPECT_EQ(atFour->ID(), "MissionScaling");
    EXPECT_EQ(atFour->Value(), 1.5f);
    EXPECT_EQ(atFour->Provider(), provider);
    EXPECT_EQ(luck->GetFormatedValue(0), "0.5");

    auto rerolls = Engine::MakeObject<LinearLevelableModifierTemplate>();
    // An int modifier cannot hold a fraction, so 0 + 3 * 0.5 = 1.5 is rounded to 2 and not cut to
    // 1.
    rerolls->SetModifier(Engine::MakeObject<RerollModifier>("", 0));
    rerolls->SetValuePerLevel(0.5);
    EXPECT_EQ(rerolls->GetFormatedValue(3), "2") << "1.5 rounded";

    // A template without a modifier has nothing to copy: it gives a null modifier and an empty
    // text.
    EXPECT_EQ(Engine::MakeObject<LinearLevelableModifierTemplate>()->GetModifier("x", 1, nullptr, nullptr), nullptr);
    EXPECT_EQ(Engine::MakeObject<LinearLevelableModifierTemplate>()->GetFormatedValue(1), "");
}

TEST_F(LevelableTemplateTest, LocalizersFillTheLocalizedTextOrFallBackToTheValue)
{
    auto total = Engine::MakeObject<TotalLevelableModifierLocalizer>();
    auto increment = Engine::MakeObject<IncrementLevelableModifierLocalizer>();
    total->SetLocalizationKey("talent_luck");
    increment->SetLocalizationKey("talent_luck");

    // Checked before the text source is registered below; the order matters, as the service would
    // otherwise supply the text.
    EXPECT_EQ(total->GetLocalizedValue(luck.get(), 2), "1") << "no text source registered";
    EXPECT_EQ(total->GetLocalizedValue(nullptr, 2), "");

    GameTests::AGame::RegisterService<ILocalizedTextSource>(Engine::MakeObject<Texts>());
    EXPECT_EQ(total->GetLocalizedValue(luck.get(), 2), "+1% luck (1)");
    // The increment is the step of one level, 0.25, whereas the total at level 2 is 0.5 + 2 * 0.25
    // = 1.
    EXPECT_EQ(increment->GetLocalizedValue(luck.get(), 2), "+0.25% luck (0.25)");
    // The source is registered now but does not know this key, so the bare value is returned.
    increment->SetLocalizationKey("missing");
    EXPECT_EQ(increment->GetLocalizedValue(luck.get(), 1), "0.25");
}

} // namespace ModifierTests
