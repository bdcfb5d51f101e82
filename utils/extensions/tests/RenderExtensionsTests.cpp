/*
 * Checks the particle and renderer extensions against real components in a scene built by the
 * engine fixture. Each test starts with a fresh object that carries both a particle system and a
 * component to run coroutines on. Emission is checked by advancing frames and comparing the size
 * of each burst, not just the sum. The two table-driven tests name each case in a trace, so a
 * failure shows which row it came from.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "utils/extensions/ParticleSystemExtensions.h"
#include "utils/extensions/RendererExtensions.h"

namespace RenderExtensionsTestSupport
{

namespace Particles = Vesk::ExtensionMethods::ParticleSystemExtensions;
namespace Renderers = Vesk::ExtensionMethods::RendererExtensions;

// Adds nothing to its base; it exists so that the tests have a concrete component on which to call
// `StartCoroutine`.
class RoutineRunner : public Engine::MonoBehaviour
{
};

class RenderExtensionsTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, as the lines below already create scene objects.
        EngineFixture::SetUp();
        auto object = Engine::GameObject::Create("Burst");
        system = object->AddComponent<Engine::ParticleSystem>();
        runner = object->AddComponent<RoutineRunner>();
    }

    // Lists the size of each emission in order, so a test can tell {1, 1, 2} from {1, 2, 1}
    // although both total 4.
    std::vector<int> EmissionCounts() const
    {
        std::vector<int> counts;
        for (const auto& emission : system->emissions())
            counts.push_back(emission.count);
        return counts;
    }

    Engine::Ptr<Engine::ParticleSystem> system;
    Engine::Ptr<RoutineRunner> runner;
};

struct EmitCase
{
    const char* name;
    int count;
    float duration;
    // The expected bursts in order; the first is the particle emitted at once, before a frame has
    // passed.
    std::vector<int> emissions;
};

TEST_F(RenderExtensionsTest, EmitsOneAtOnceAndExactlyTheCountSpreadOverTheDuration)
{
    // Durations are written as multiples of the fixture's frame, so the expected bursts do not
    // depend on its actual length.
    const float frame = FrameDelta();
    const EmitCase cases[] = {
        {"spread over four frames", 5, 4 * frame, {1, 1, 1, 1, 1}},
        {"halves round to even", 4, 2 * frame, {1, 1, 2}},
        {"a single particle", 1, 4 * frame, {1}},
        {"no count still emits one", 0, 4 * frame, {1}},
        {"a very short duration", 10, 0.001f, {1, 9}},
        {"no duration ends next frame", 4, 0.0f, {1, 3}},
        {"a negative duration ends next frame", 4, -1.0f, {1, 3}},
    };
    for (const EmitCase& emitCase : cases)
    {
        SCOPED_TRACE(emitCase.name);
        // The cases share one system, and the checks below count only the current case, so the
        // earlier emissions must be gone.
        system->Clear();
        auto routine =
            runner->StartCoroutine(Particles::EmitParticlesOverTime(system, emitCase.count, emitCase.duration));
        // Checked before a step is taken: the first particle has to come from starting the
        // routine, not from the next frame.
        EXPECT_EQ(system->emittedCount(), 1);
        // The longest case lasts four frames, so eight leave room for the routine to end as well.
        Step(8);
        EXPECT_EQ(EmissionCounts(), emitCase.emissions);
        EXPECT_FALSE(routine->IsRunning());
    }
}

TEST_F(RenderExtensionsTest, ADestroyedSystemEndsTheRoutine)
{
    // The system sits on an object of its own, so the runner's object is untouched and the routine
    // has to end because its system has gone.
    auto other = Engine::GameObject::Create("Other")->AddComponent<Engine::ParticleSystem>();
    auto routine = runner->StartCoroutine(Particles::EmitParticlesOverTime(other, 10, 1.0f));
    Step(2);
    Engine::DestroyImmediate(other.get());
    // The routine needs further frames after the destruction to notice it and finish.
    Step(2);
    EXPECT_FALSE(routine->IsRunning());
    // `other` still holds the object after its destruction, so its counter can be read. A total
    // below 10 shows that the routine stopped early.
    EXPECT_LT(other->emittedCount(), 10);
}

TEST_F(RenderExtensionsTest, DurationIsTheLongestStartLifetimeOfTheActiveSystems)
{
    // The three lifetimes differ so that the result reveals its source: 2 would mean that children
    // are ignored, 9 that the inactive child is counted, and 7 is the longest active one.
    system->main().startLifetime = Engine::MinMaxCurve(1.0f, 2.0f);
    auto child = Engine::GameObject::Create("Sparks", system->transform());
    child->AddComponent<Engine::ParticleSystem>()->main().startLifetime = 7.0f;
    auto hidden = Engine::GameObject::Create("Hidden", system->transform());
    hidden->AddComponent<Engine::ParticleSystem>()->main().startLifetime = 9.0f;
    hidden->SetActive(false);

    EXPECT_EQ(Particles::GetDuration(system), 7.0f);
    EXPECT_EQ(Particles::GetDuration(nullptr), 0.0f);
}

// `found` and `givesMesh` are separate because a skinned renderer without a mesh answers true and
// still yields no mesh.
struct MeshCase
{
    const char* name;
    std::function<Engine::Ptr<Engine::Renderer>(const Engine::Ptr<Engine::GameObject>&,
                                                const Engine::Ptr<Engine::Mesh>&)>
        make;
    bool found;
    bool givesMesh;
};

TEST_F(RenderExtensionsTest, TryGetMeshAnswersForSkinnedAndFilteredMeshRenderersOnly)
{
    using Engine::GameObject;
    using Engine::Mesh;
    using Engine::Ptr;
    using Engine::Renderer;
    const MeshCase cases[] = {
        {"skinned",
         [](const Ptr<GameObject>& object, const Ptr<Mesh>& mesh) -> Ptr<Renderer> {
             auto renderer = object->AddComponent<Engine::SkinnedMeshRenderer>();
             renderer->SetSharedMesh(mesh);
             return renderer;
         },
         true, true},
        {"skinned without mesh",
         [](const Ptr<GameObject>& object, const Ptr<Mesh>&) -> Ptr<Renderer> {
             return object->AddComponent<Engine::SkinnedMeshRenderer>();
         },
         true, false},
        {"mesh renderer with filter",
         [](const Ptr<GameObject>& object, const Ptr<Mesh>& mesh) -> Ptr<Renderer> {
             // The mesh is set on the filter while the renderer is what gets returned, so the
             // lookup has to go through the object they share.
             object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
             return object->AddComponent<Engine::MeshRenderer>();
         },
         true, true},
        {"mesh renderer without filter",
         [](const Ptr<GameObject>& object, const Ptr<Mesh>&) -> Ptr<Renderer> {
             return object->AddComponent<Engine::MeshRenderer>();
         },
         false, false},
        {"sprite renderer",
         [](const Ptr<GameObject>& object, const Ptr<Mesh>&) -> Ptr<Renderer> {
             return object->AddComponent<Engine::SpriteRenderer>();
         },
         false, false},
        {"no renderer", [](const Ptr<GameObject>&, const Ptr<Mesh>&) -> Ptr<Renderer> { return nullptr; }, false,
         false},
    };
    for (const MeshCase& meshCase : cases)
    {
        SCOPED_TRACE(meshCase.name);
        auto mesh = Engine::MakeObject<Mesh>("Empty");
        auto renderer = meshCase.make(GameObject::Create(meshCase.name), mesh);
        // The output starts with an unrelated mesh, so a call that leaves it untouched fails the
        // cases that expect null.
        Ptr<Mesh> found = Engine::MakeObject<Mesh>("Stale");
        EXPECT_EQ(Renderers::TryGetMesh(renderer, found), meshCase.found);
        EXPECT_EQ(found, meshCase.givesMesh ? mesh : nullptr);
    }
}

} // namespace RenderExtensionsTestSupport
