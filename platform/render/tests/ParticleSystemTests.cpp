/*
 * Checks a particle system's play state, its record of emissions and its main settings. SetUp
 * builds a parent and a child system for each test, and the emission test reads back the recorded
 * requests.
 */
#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"

namespace ParticleSystemTestSupport
{

using namespace Engine;

class ParticleSystemTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before any object is created.
        EngineFixture::SetUp();
        auto root = GameObject::Create("Burst");
        system = root->AddComponent<ParticleSystem>();
        auto child = GameObject::Create("Sparks");
        // This link is what lets Play and Stop on the parent reach the child's system.
        child->transform()->SetParent(root->transform());
        childSystem = child->AddComponent<ParticleSystem>();
    }

    Ptr<ParticleSystem> system;
    Ptr<ParticleSystem> childSystem;
};

TEST_F(ParticleSystemTest, PlayAndStopReachTheChildrenOnlyWhenAsked)
{
    system->Play(false);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_FALSE(childSystem->isPlaying());
    system->Play();
    EXPECT_TRUE(childSystem->isPlaying());
    system->Stop(false);
    EXPECT_TRUE(childSystem->isPlaying());
    // The parent has already stopped here, yet the call must still pass on to the child.
    system->Stop();
    EXPECT_FALSE(childSystem->isPlaying());
}

TEST_F(ParticleSystemTest, EmissionsAreRecordedWithTheirReusedParameters)
{
    ParticleEmitParams params;
    params.position = Vector3(1, 2, 0);
    params.startColor = Color32(255, 128, 0, 255);
    params.applyShapeToPosition = true;
    system->Emit(params, 3);
    // The caller reuses one parameter object, so each record needs its own copy; otherwise this
    // reset would wipe the first record too.
    params.Reset();
    system->Emit(params, 2);
    system->Emit(1);
    system->Emit(0);

    // Emitting zero particles leaves no record, so three records hold 3 + 2 + 1 = 6 particles.
    ASSERT_EQ(system->emissions().size(), 3u);
    EXPECT_EQ(system->emittedCount(), 6);
    EXPECT_EQ(system->emissions()[0].params.position, Vector3(1, 2, 0));
    EXPECT_EQ(system->emissions()[0].params.startColor, Color32(255, 128, 0, 255));
    EXPECT_TRUE(system->emissions()[0].params.applyShapeToPosition);
    // The position is optional: after a reset it is absent, which is different from being zero.
    EXPECT_FALSE(system->emissions()[1].params.position.has_value());
    EXPECT_FALSE(system->emissions()[1].params.applyShapeToPosition);
}

TEST_F(ParticleSystemTest, TheMainModuleHoldsOneConstantColourAndTheLifetimeRange)
{
    system->main().startColor = MinMaxGradient(Color(1, 0, 0, 1));
    system->main().startLifetime = MinMaxCurve(0.5f, 2.0f);
    EXPECT_EQ(system->main().startColor.color(), Color(1, 0, 0, 1));
    EXPECT_EQ(system->main().startLifetime.constantMax, 2.0f);
    EXPECT_EQ(MinMaxCurve(3.0f).constant(), 3.0f);
}

} // namespace ParticleSystemTestSupport
