/*
 * Loads a transition preset from a JSON asset and checks the values read as well as the error
 * logged for a bad one. The fixture registers the presentation module before the test loads its
 * asset, whose type is given by name.
 */
#include <gtest/gtest.h>

#include "platform/reflection/TypeRegistry.h"
#include "presentation/PresentationModule.h"
#include "presentation/audio/TransitionParameters.h"
#include "ui/testing/UiFixture.h"

namespace TransitionParametersPresetTestSupport
{

using namespace Vesk::Audio;
using Engine::Ease;

class TransitionParametersPresetTest : public Vesk::UI::Testing::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Vesk::Presentation::RegisterPresentationModule(Engine::TypeRegistry::Global(), reboots);
    }
};

TEST_F(TransitionParametersPresetTest, AnAuthoredPresetReadsItsParametersAndRefusesAnUnknownEase)
{
    Write("Fade.json", R"({"$type": "Vesk.Audio.TransitionParametersPreset", "guid": "g-fade",
                           "_Parameters": {"_Duration": 0.5, "_InEase": 2, "_OutEase": 99}})");
    database->LoadAll();
    const auto preset = database->Get<TransitionParametersPreset>("g-fade");
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(preset->Duration(), 0.5f);
    EXPECT_EQ(preset->InEase(), Ease::InSine);
    // The unknown ease 99 becomes Unset, while the preset still loads with its other fields.
    EXPECT_EQ(preset->OutEase(), Ease::Unset);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "[AssetDatabase] Asset 'Fade.json': field '_Parameters._OutEase' is "
                                                   "not an ease of the tween library (line 2)"),
              1);
}

} // namespace TransitionParametersPresetTestSupport
