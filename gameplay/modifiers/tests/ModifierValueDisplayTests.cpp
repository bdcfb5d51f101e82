/*
 * Runs one ModifierValueDisplay through float and integer modifiers, first with a formatter and
 * then without. SetViews chooses the text and the formatter, and SetValue then writes the
 * modifier's value into that text, which the test reads back.
 */
#include <string>

#include <gtest/gtest.h>

#include "gameplay/modifiers/DamageModifier.h"
#include "gameplay/modifiers/FreeRerollModifier.h"
#include "gameplay/modifiers/ModifierValueDisplay.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Text.h"
#include "utils/formatting/NumberFormatterDefinition.h"

namespace Cogfront::ModifierValueDisplayTests
{
namespace
{

class ModifierValueDisplayTest : public Engine::EngineFixture
{
};

TEST_F(ModifierValueDisplayTest, AFormatterFormatsFloatAndIntValuesAndWithoutOneTheModifierWritesItsOwn)
{
    auto damage = Engine::MakeObject<DamageModifier>();
    damage->SetValue(1.25f);
    auto rerolls = Engine::MakeObject<FreeRerollModifier>();
    rerolls->SetValue(3);
    auto formatter = Engine::MakeObject<Vesk::Utils::NumberFormatting::NumberFormatterDefinition>();
    // Two decimals are needed for 1.25 to come out whole; the integer 3 must still appear without
    // any decimals.
    formatter->m_MaxDecimalDigits = 2;
    formatter->m_AddSuffix = true;
    formatter->m_Suffix = " pts";

    const auto object = Engine::GameObject::Create("Value");
    const auto text = object->AddComponent<Engine::Text>();
    const auto display = object->AddComponent<ModifierValueDisplay>();
    struct Case
    {
        // Borrowed pointer: `damage` and `rerolls` own the modifiers and outlive the table.
        const Vesk::Modifiers::IModifier* modifier;
        bool formatted;
        std::string expected;
    };
    const Case cases[] = {
        {damage.get(), true, "1.25 pts"},
        {rerolls.get(), true, "3 pts"},
        {damage.get(), false, damage->GetStringValue()},
        {rerolls.get(), false, rerolls->GetStringValue()},
    };
    for (const Case& c : cases)
    {
        // The same display serves all four cases, so passing null must replace the formatter of
        // the earlier ones; otherwise the third case would still read "1.25 pts".
        display->SetViews(text, c.formatted ? formatter : nullptr);
        display->SetValue(*c.modifier);
        EXPECT_EQ(text->text(), c.expected) << c.expected;
    }
}

} // namespace
} // namespace Cogfront::ModifierValueDisplayTests
