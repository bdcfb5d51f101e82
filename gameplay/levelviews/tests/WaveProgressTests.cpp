/*
 * Checks the wave bar's arithmetic on an object tree built in SetUp: the slider value, the shown
 * numbers, the marker positions and which markers are on. Each test calls InitializeWaveMarkers
 * before SetValues, because the markers present affect both what lights up and how far the bar
 * fills. Wave indices count from 0, while the shown current wave counts from 1.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/levelviews/WaveProgressDisplay.h"
#include "gameplay/testing/LevelFlowTestSupport.h"
#include "platform/assets/Prefab.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Cogfront::WaveProgressTests
{
namespace
{

// A bar 300 wide holding markers 20 wide.
class WaveProgressTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        const auto root = Engine::GameObject::Create("Bar");
        root->AddComponent<Engine::RectTransform>()->SetSizeDelta({300.0f, 10.0f});
        display = root->AddComponent<WaveProgressDisplay>();
        current = Engine::GameObject::Create("Current", root->transform())->AddComponent<Engine::Text>();
        max = Engine::GameObject::Create("Max", root->transform())->AddComponent<Engine::Text>();
        slider = Engine::GameObject::Create("Slider", root->transform())->AddComponent<Engine::Slider>();
        markers = Engine::GameObject::Create("Markers", root->transform())->AddComponent<Engine::RectTransform>();
        markers->SetSizeDelta({300.0f, 10.0f});
        // The toggle goes on the same object as the WaveMarkerDisplay, because MarkerOn looks for
        // it there.
        const auto marker = Engine::Prefab::FromBuilder("Marker", [] {
            const auto object = Engine::GameObject::Create("Marker");
            object->AddComponent<Engine::RectTransform>()->SetSizeDelta({20.0f, 10.0f});
            const auto toggle = object->AddComponent<Testing::PlainToggle>();
            object->AddComponent<WaveMarkerDisplay>()->SetToggle(toggle);
            return object;
        });
        display->SetSceneReferences(current, max, slider, marker, markers);
    }

    // The index is a position in WaveMarkers(), not a wave number, and is not range-checked, so a
    // test must confirm the list's size first.
    bool MarkerOn(size_t index) const
    {
        return display->WaveMarkers()[index].second->gameObject()->GetComponent<Testing::PlainToggle>()->State();
    }

    Engine::Ptr<WaveProgressDisplay> display;
    Engine::Ptr<Engine::Text> current;
    Engine::Ptr<Engine::Text> max;
    Engine::Ptr<Engine::Slider> slider;
    Engine::Ptr<Engine::RectTransform> markers;
};

TEST_F(WaveProgressTest, TheBarRunsFromTheFirstWaveToTheLastAndAFlowOfOneWaveFillsItOnceWon)
{
    struct Case
    {
        int32_t wave;
        int32_t waves;
        float value;
        std::string text;
    };
    // The expected value is wave / (waves - 1), so wave 2 of 5 gives 2 / 4 = 0.5. A single wave
    // makes that divisor 0, so its two results are fixed instead: 0 at index 0 and 1 at index 1.
    for (const Case& c : {Case{0, 5, 0.0f, "1"}, Case{2, 5, 0.5f, "3"}, Case{4, 5, 1.0f, "5"}, Case{0, 1, 0.0f, "1"},
                          Case{1, 1, 1.0f, "2"}})
    {
        SCOPED_TRACE(testing::Message() << c.wave << " of " << c.waves);
        // With no markers nothing shortens the bar, so the plain fractions hold.
        display->InitializeWaveMarkers(c.waves, {});
        display->SetValues(c.wave, c.waves);
        // Catches a 0 / 0 in the one-wave case.
        EXPECT_FALSE(std::isnan(slider->value()));
        EXPECT_FLOAT_EQ(slider->value(), c.value);
        EXPECT_EQ(current->text(), c.text);
        EXPECT_EQ(max->text(), std::to_string(c.waves));
    }
}

TEST_F(WaveProgressTest, MarkersSpreadAlongTheBarAndLightUpOnceTheirWaveIsPassed)
{
    display->InitializeWaveMarkers(5, {0, 2, 4});
    display->InitializeWaveMarkers(5, {0, 2, 4});
    ASSERT_EQ(display->WaveMarkers().size(), 3u);
    EXPECT_EQ(markers->childCount(), 3) << "a second initialisation replaces the markers";
    std::vector<float> positions;
    for (const auto& [wave, marker] : display->WaveMarkers())
        positions.push_back(
            std::dynamic_pointer_cast<Engine::RectTransform>(marker->transform())->anchoredPosition().x);
    // Markers stay inside the bar, so positions start at 10 and span 300 - 20 = 280: 10 + 280 *
    // 0.5 = 150 for wave 2.
    EXPECT_EQ(positions, (std::vector<float>{10.0f, 150.0f, 290.0f}));

    display->SetValues(2, 5);
    EXPECT_TRUE(MarkerOn(0));
    // This marker belongs to wave 2, the current one, which is not passed yet.
    EXPECT_FALSE(MarkerOn(1));
    EXPECT_FLOAT_EQ(slider->value(), 0.5f * (1.0f - 20.0f / 300.0f)) << "a marked wave stops short of its marker";
}

} // namespace
} // namespace Cogfront::WaveProgressTests
