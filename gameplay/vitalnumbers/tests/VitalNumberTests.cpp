/*
 * Tests the digit formatting on its own, then the whole path from the spawner through the pool to
 * the controller's material and transform. The fixture builds a prefab in code with a renderer, a
 * stretched child and a half-second animation, and pools it below the spawner. Tests spawn
 * numbers, read back the ones that are active and compare glyph counts, positions and rotations.
 * The later ones cover missing templates, both when a unit is hit and in authoring validation.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/globalmanager/AGame.h"
#include "core/testing/GameTestSupport.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/testing/BattleTestSupport.h"
#include "gameplay/vitalnumbers/VitalNumberController.h"
#include "gameplay/vitalnumbers/VitalNumberSpawnerService.h"
#include "gameplay/vitalnumbers/VitalNumberUtils.h"
#include "platform/assets/Prefab.h"
#include "platform/math/Quaternion.h"
#include "platform/pooling/Pool.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "ui/tweens/TweenAnimationController.h"

namespace Cogfront::VitalNumberTests
{
namespace
{

using Engine::Vector3;

TEST(VitalNumberFormatTest, DigitsAreShortenedFromTenThousandWithTheirSuffix)
{
    struct Case
    {
        int64_t Number;
        std::vector<float> Codes;
    };
    const float K = VitalNumberUtils::THOUSANDS_SUFFIX;
    const float M = VitalNumberUtils::MILLIONS_SUFFIX;
    // The cases sit on both sides of each switch: 9,999 stays whole and 10,000 becomes 1, 0, K;
    // 9,999,999 is cut to 9999K and 10,000,000 becomes 10M. The smallest 64-bit number has no
    // positive counterpart in its own type, and gives the longest result, 14 glyphs.
    for (const Case& test :
         {Case{9'999, {9, 9, 9, 9}}, Case{10'000, {1, 0, K}}, Case{9'999'999, {9, 9, 9, 9, K}},
          Case{10'000'000, {1, 0, M}}, Case{12'345'678'901, {1, 2, 3, 4, 5, M}}, Case{0, {0}}, Case{-12'345, {1, 2, K}},
          Case{std::numeric_limits<int64_t>::min(), {9, 2, 2, 3, 3, 7, 2, 0, 3, 6, 8, 5, 4, M}}})
    {
        SCOPED_TRACE(test.Number);
        const VitalNumberUtils::FormattedDigits digits = VitalNumberUtils::FormatDigits(test.Number);
        ASSERT_EQ(digits.Count, static_cast<int32_t>(test.Codes.size()));
        // Runs over all 32 entries, so the zero padding behind the last glyph is checked as well.
        for (int index = 0; index < VitalNumberUtils::GLYPH_CAPACITY; ++index)
            EXPECT_EQ(digits.Codes[index], index < digits.Count ? test.Codes[index] : 0.0f) << index;
    }
}

// A lifetime animation of half a second.
class HalfSecondLifetime final : public Vesk::Tweens::TweenAnimationController
{
protected:
    // The sequence holds just a pause, so it moves and fades nothing, and a test can compare
    // positions while it runs.
    Engine::Ptr<Engine::Sequence> CreateSequence() override
    {
        auto sequence = Engine::Tweens::NewSequence();
        sequence->AppendInterval(0.5f);
        return sequence;
    }
};

class VitalNumberTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // The types are registered before the game is created and stepped.
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
        CreateGame();
        Step();
        numberTemplate = Engine::Prefab::FromBuilder("Number", [] {
            const auto object = Engine::GameObject::Create("Number");
            // The renderer is added before the controller, so it is there when the controller's
            // Awake looks for one and copies its material.
            object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(
                Engine::MakeObject<Engine::Material>("Digits"));
            const auto width = Engine::GameObject::Create("Glyphs", object->transform())->transform();
            // A height of 2 makes each glyph 1.32 wide at the default ratio of 0.66.
            width->SetLocalScale({1.0f, 2.0f, 1.0f});
            const auto number = object->AddComponent<VitalNumberController>();
            // The child is stretched, not the root, so the spawner's placement and the width are
            // on separate transforms.
            number->m_ModifiedTransform = width;
            number->m_LifetimeAnimation = object->AddComponent<HalfSecondLifetime>();
            return object;
        });
        const auto object = Engine::GameObject::Create("Numbers");
        // Placed below the spawner's object and left out of `m_SpawnPool`, so the tests also cover
        // the search among the children.
        pool = Engine::GameObject::Create("NumberPool", object->transform())->AddComponent<Engine::Pool>();
        pool->CreateSubPool(Engine::MakeObject<Engine::SubPool>(numberTemplate));
        spawner = object->AddComponent<VitalNumberSpawnerService>();
        // Default and Dodge share one template, so a single sub-pool serves both; the other types
        // have none until a test adds it.
        spawner->m_Templates[VitalNumberType::Default] = numberTemplate;
        spawner->m_Templates[VitalNumberType::Dodge] = numberTemplate;
    }

    // The numbers the pool has out, newest last.
    std::vector<Engine::Ptr<VitalNumberController>> Shown() const
    {
        std::vector<Engine::Ptr<VitalNumberController>> shown;
        // The false leaves out inactive objects, so numbers that went back to the pool aren't
        // counted.
        for (const auto& number : pool->GetComponentsInChildren<VitalNumberController>(false))
            shown.push_back(number);
        return shown;
    }

    static int32_t DigitCount(const VitalNumberController& number)
    {
        return number.Material()->GetInteger(VitalNumberController::DIGIT_COUNT_PROPERTY);
    }

    Engine::RebootRegistry reboots;
    Engine::Ptr<Engine::Prefab> numberTemplate;
    Engine::Ptr<Engine::Pool> pool;
    Engine::Ptr<VitalNumberSpawnerService> spawner;
};

TEST_F(VitalNumberTest, ANumberShowsItsOwnDigitsNarrowerForFewerGlyphsAndReturnsAfterItsAnimation)
{
    // 10,000 is the larger value but the narrower number: 1, 0, K takes three glyphs and 9,999
    // takes four, so the widths are 3.96 and 5.28.
    spawner->SpawnVitalNumber(10'000, {0.0f, 0.0f, 0.0f}, VitalNumberType::Default, 0.0f);
    spawner->SpawnVitalNumber(9'999, {0.0f, 0.0f, 0.0f}, VitalNumberType::Default, 0.0f);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0]->Material(), shown[1]->Material()) << "each number has a material of its own";
    EXPECT_EQ(DigitCount(*shown[0]), 3);
    EXPECT_EQ(DigitCount(*shown[1]), 4);
    const auto digits = shown[1]->Material()->GetFloatArray(VitalNumberController::DIGITS_PROPERTY);
    // The material receives the full array of 32 entries, though four are in use.
    ASSERT_EQ(digits.size(), 32u);
    EXPECT_EQ(digits[3], 9.0f);
    EXPECT_LT(shown[0]->m_ModifiedTransform->localScale().x, shown[1]->m_ModifiedTransform->localScale().x);
    EXPECT_FLOAT_EQ(shown[1]->m_ModifiedTransform->localScale().x, 2.0f * 0.66f * 4.0f);

    // Steps past the half-second animation, whose completion returns both numbers.
    StepSeconds(0.6);
    EXPECT_TRUE(Shown().empty()) << "both back in the pool";
}

TEST_F(VitalNumberTest, AValueBelowTheMinimumShowsTheMinimumAndJitterMovesExactlyTheRangeAcrossTheView)
{
    const auto camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    // The camera is at x 0 and the numbers at x 1. That sideways difference is ignored, so the
    // direction expected below is (0, 5, -10) normalized.
    camera->transform()->SetPosition({0.0f, 5.0f, -10.0f});
    spawner->m_Camera = camera;
    const Vector3 at(1.0f, 0.0f, 0.0f);
    // A value of 0 is raised to the default minimum of 1, so one glyph with code 1 is expected.
    spawner->SpawnVitalNumber(0, at, VitalNumberType::Dodge, 0.0f);
    spawner->SpawnVitalNumber(7, at, VitalNumberType::Default, 0.3f);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(DigitCount(*shown[0]), 1);
    EXPECT_EQ(shown[0]->Material()->GetFloatArray(VitalNumberController::DIGITS_PROPERTY)[0], 1.0f);
    EXPECT_EQ(shown[0]->transform()->position(), at) << "no jitter, no offset";
    const Vector3 offset = shown[1]->transform()->position() - at;
    // The jitter passed was 0.3, yet the distance is the range of 0.5: the jitter switches the
    // offset on and doesn't scale it.
    EXPECT_NEAR(offset.magnitude(), spawner->m_RandomPositionRange, 1e-5f);
    const Vector3 towardsCamera = Vector3(0.0f, 5.0f, -10.0f).normalized();
    EXPECT_NEAR(Vector3::Dot(offset, towardsCamera), 0.0f, 1e-5f) << "across the line of sight";
    // The dot product is -1 because the number's forward axis points away from the camera.
    EXPECT_NEAR(Vector3::Dot(shown[0]->transform()->forward(), towardsCamera), -1.0f, 1e-5f) << "facing the camera";
}

TEST_F(VitalNumberTest, ANumberLevelWithTheCameraIsNotTurned)
{
    const auto camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    // Differs from the number's position in x alone, by 8. With x ignored the direction is zero,
    // and the rotation falls back to identity.
    camera->transform()->SetPosition({-4.0f, 2.0f, 3.0f});
    spawner->m_Camera = camera;
    spawner->SpawnVitalNumber(5, {4.0f, 2.0f, 3.0f}, VitalNumberType::Default, 0.0f);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->transform()->rotation(), Engine::Quaternion::identity());
}

TEST_F(VitalNumberTest, ATypeWithoutATemplateIsLoggedAndShowsNothingAndTheHitStillLands)
{
    // Heal has no entry in the fixture's map, so the call logs an error and returns before it
    // touches the pool.
    EXPECT_NO_THROW(spawner->SpawnVitalNumber(5, {}, VitalNumberType::Heal, 0.0f));
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(log().ContainsFragment("No template for the number type Heal"));

    // Taking a hit asks for a Default number, so without this template the same error path runs
    // inside TakeDamage.
    spawner->m_Templates.erase(VitalNumberType::Default);
    const auto targets = std::make_shared<BattleTargetList>();
    const auto unit = Testing::MakeUnit(Testing::MakeMeleeDefinition(), 1, {0.0f, 0.0f, 0.0f}, targets);
    unit->EnableBehaviour();
    EXPECT_NO_THROW(unit->TakeDamage(4.0f));
    // The damage of 4 must still be applied, which shows that the failed number didn't interrupt
    // the hit.
    EXPECT_FLOAT_EQ(unit->CurrentHealth().Value(), 6.0f);
    EXPECT_TRUE(log().ContainsFragment("No template for the number type Default"));
    EXPECT_TRUE(Shown().empty());
    targets->clear();
}

TEST_F(VitalNumberTest, TemplatesMissingFromTheSpawnPoolAreAuthoringErrors)
{
    Engine::ValidationResult pooled;
    spawner->ValidateAuthoring(pooled);
    // Both fixture entries point to the pooled prefab, so nothing is reported.
    EXPECT_TRUE(pooled.Messages().empty());

    // This prefab has no sub-pool, so it adds one error while the two shared entries still pass.
    spawner->m_Templates[VitalNumberType::Coin] =
        Engine::Prefab::FromBuilder("Coin", [] { return Engine::GameObject::Create("Coin"); });
    Engine::ValidationResult missing;
    spawner->ValidateAuthoring(missing);
    ASSERT_EQ(missing.Messages().size(), 1u);
    EXPECT_TRUE(missing.HasErrors());
    EXPECT_EQ(missing.Messages()[0].Message, "Coin template is not in the spawn pool.");
}

} // namespace
} // namespace Cogfront::VitalNumberTests
