// The 2D physics step: 1,000 moving bodies, each with a trigger area that detects its neighbours, stepped at 60 Hz
// through the platform's physics, next to a bare world of the physics library with the same bodies, the same
// velocities written each step, the same contacts counted and the same positions written out.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchCounters.h"
#include "platform/diagnostics/Log.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace Physics2DBenchTypes
{

// 40 columns by 25 rows give the 1,000 bodies.
constexpr int kColumns = 40;
constexpr int kRows = 25;
constexpr int kBodies = kColumns * kRows;
// Direct neighbours stand 1.1 apart. Two solid circles reach 0.8 together, so they start clear of
// each other, while an area and a neighbour's solid reach 1.2 and so overlap from the start.
constexpr float kSpacing = 1.1f;
constexpr float kBodyRadius = 0.4f;
constexpr float kAreaRadius = 0.8f;
constexpr float kStep = 1.0f / 60.0f;

// The index runs along a row first: index 41 is column 1 of row 1 and stands at (1.1, 1.1).
float X(int index) { return static_cast<float>(index % kColumns) * kSpacing; }
float Y(int index) { return static_cast<float>(index / kColumns) * kSpacing; }

// Rows walk against each other and turn every two seconds, so contacts begin and end all the time.
float VelocityX(int index, int64_t step)
{
    // 120 steps of 1/60 second are two seconds. Steps 0 to 119 give +1, steps 120 to 239 give -1,
    // and so on.
    const float sense = (step / 120) % 2 == 0 ? 1.0f : -1.0f;
    // Odd rows take the opposite sign, so adjacent rows always move against each other: at step
    // 120, row 0 goes at -1 and row 1 at +1.
    return (index / kColumns) % 2 == 0 ? sense : -sense;
}

// Counts the neighbours entering and leaving its trigger area, as an area detector does.
class AreaCounter final : public Engine::MonoBehaviour
{
public:
    // Both counts run from the first step and are not reset after the warm-up.
    int64_t entered = 0;
    int64_t exited = 0;

protected:
    void OnTriggerEnter2D(const Engine::Ptr<Engine::Collider2D>&) override { ++entered; }
    void OnTriggerExit2D(const Engine::Ptr<Engine::Collider2D>&) override { ++exited; }
};

struct BareCounts
{
    int64_t entered = 0;
    int64_t exited = 0;
};

// Holds only a reference to the counts, so the vector must outlive the listener and already have
// one entry per body, since Count indexes it without growing it.
class BareListener final : public b2ContactListener
{
public:
    explicit BareListener(std::vector<BareCounts>& counts) : _counts(counts) {}
    void BeginContact(b2Contact* contact) override { Count(*contact, true); }
    void EndContact(b2Contact* contact) override { Count(*contact, false); }

private:
    void Count(b2Contact& contact, bool began)
    {
        // Trigger contacts only, as the area counters hear them.
        if (!contact.GetFixtureA()->IsSensor() && !contact.GetFixtureB()->IsSensor())
            return;
        // Both sides of the contact are counted: when the area of body 3 meets the solid of body
        // 4, each of the two entries goes up by one.
        for (b2Fixture* fixture : {contact.GetFixtureA(), contact.GetFixtureB()})
        {
            // The user data holds the body's index, written when the body was created, and not a
            // real pointer.
            BareCounts& counts = _counts[fixture->GetBody()->GetUserData().pointer];
            (began ? counts.entered : counts.exited) += 1;
        }
    }
    std::vector<BareCounts>& _counts;
};

struct Position
{
    float x;
    float y;
    float z;
    float angle;
};

} // namespace Physics2DBenchTypes

namespace
{

using namespace Physics2DBenchTypes;

void BM_Physics2DStepTriggerAreas(benchmark::State& state)
{
    // Log output to stderr is off for the whole run, so writing it does not add to the step times;
    // the last line of the function turns it on again.
    Engine::Logger::SetStderrEnabled(false);
    auto runtime = std::make_unique<Engine::Runtime>();
    Engine::SceneManager::CreateScene("Bench");
    // Raw pointers kept for quick access in the loop. They own nothing and are not used after the
    // runtime is reset.
    std::vector<Engine::Rigidbody2D*> bodies;
    std::vector<AreaCounter*> counters;
    for (int index = 0; index < kBodies; ++index)
    {
        // Built inactive and switched on once set up, so each shape enters the world once, as the bare one's do.
        auto unit = Engine::GameObject::Create("Unit");
        unit->SetActive(false);
        unit->transform()->SetPosition(Engine::Vector3(X(index), Y(index), 0.0f));
        auto body = unit->AddComponent<Engine::Rigidbody2D>();
        // Without gravity the rows stay level and the velocity written each step is the only
        // drive.
        body->SetGravityScale(0.0f);
        unit->AddComponent<Engine::CircleCollider2D>()->SetRadius(kBodyRadius);
        counters.push_back(unit->AddComponent<AreaCounter>().get());
        // The trigger sits on a child object with no body of its own, while the body and the
        // counter sit on the parent. The child is attached before the parent is switched on, so
        // both shapes start together.
        auto area = Engine::GameObject::Create("Area", unit->transform());
        auto trigger = area->AddComponent<Engine::CircleCollider2D>();
        trigger->SetRadius(kAreaRadius);
        trigger->SetIsTrigger(true);
        unit->SetActive(true);
        bodies.push_back(body.get());
    }
    int64_t step = 0;
    // Writes every velocity before the step, so a turn takes effect in the very step it falls on.
    // The step count carries on from the warm-up into the timed loop.
    auto advance = [&] {
        for (int index = 0; index < kBodies; ++index)
            bodies[static_cast<size_t>(index)]->SetVelocity(Engine::Vector2(VelocityX(index, step), 0.0f));
        Engine::Physics2D::Simulate(kStep);
        ++step;
    };
    for (int warm = 0; warm < 240; ++warm) // two turns: the contact lists have grown to their size
        advance();

    // Read after the warm-up, so growth of the buffers during those 240 steps is not charged to
    // the timed ones.
    const uint64_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state)
        advance();
    state.counters["allocs_per_step"] =
        static_cast<double>(Bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
    state.counters["ns_per_body"] = Bench::PerItem(kBodies);
    int64_t entered = 0;
    for (const AreaCounter* counter : counters)
        entered += counter->entered;
    // The enters include those of the warm-up, so they are divided by all steps made and not by
    // the timed iterations, as the allocations are.
    state.counters["enters_per_step"] = static_cast<double>(entered) / static_cast<double>(step);

    // The counters were read above because the objects may not outlive the runtime. The scene and
    // physics state is cleared after it, so the next benchmark starts from an empty world.
    runtime.reset();
    Engine::SceneManager::ResetForTests();
    Engine::Physics2D::ResetForTests();
    Engine::Logger::SetStderrEnabled(true);
}
BENCHMARK(BM_Physics2DStepTriggerAreas)->Unit(benchmark::kMicrosecond);

void BM_Physics2DStepTriggerAreasBaseline(benchmark::State& state)
{
    // The world has ordinary gravity, but each body's gravity scale of 0 cancels it.
    b2World world(b2Vec2(0.0f, -9.81f));
    // Sized to all bodies up front, because the listener writes straight to the entry of a body's
    // index.
    std::vector<BareCounts> counts(kBodies);
    BareListener listener(counts);
    world.SetContactListener(&listener);
    std::vector<b2Body*> bodies;
    std::vector<Position> positions(kBodies);
    for (int index = 0; index < kBodies; ++index)
    {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.position.Set(X(index), Y(index));
        definition.gravityScale = 0.0f;
        definition.angularDamping = 0.05f;
        definition.userData.pointer = static_cast<uintptr_t>(index);
        b2Body* body = world.CreateBody(&definition);
        b2CircleShape solid;
        solid.m_radius = kBodyRadius;
        b2FixtureDef fixture;
        // The library copies the shape when the fixture is created, so these local shapes may go
        // out of scope at the end of each pass.
        fixture.shape = &solid;
        fixture.density = 1.0f;
        fixture.friction = 0.4f;
        body->CreateFixture(&fixture);
        b2CircleShape area;
        area.m_radius = kAreaRadius;
        // The same definition is reused for the area, so it keeps the density of 1 and adds to the
        // body's mass although it is a sensor.
        fixture.shape = &area;
        fixture.isSensor = true;
        body->CreateFixture(&fixture);
        // Each body weighs 1, its inertia scaled alike (as the platform's bodies do).
        b2MassData mass;
        // Read only after both fixtures exist, because adding a fixture with density makes the
        // library compute the mass again and would overwrite the values set here.
        body->GetMassData(&mass);
        // The inertia is scaled before the mass is replaced, since it needs the old mass. The two
        // circles weigh about 2.51 together, so the inertia is multiplied by about 0.40.
        mass.I *= 1.0f / mass.mass;
        mass.mass = 1.0f;
        body->SetMassData(&mass);
        bodies.push_back(body);
    }
    int64_t step = 0;
    auto advance = [&] {
        for (int index = 0; index < kBodies; ++index)
            bodies[static_cast<size_t>(index)]->SetLinearVelocity(b2Vec2(VelocityX(index, step), 0.0f));
        // 8 velocity and 3 position iterations of the solver per step.
        world.Step(kStep, 8, 3);
        for (int index = 0; index < kBodies; ++index)
        {
            const b2Body& body = *bodies[static_cast<size_t>(index)];
            Position& position = positions[static_cast<size_t>(index)];
            // The old z is read back into the new value, so it stays at its initial 0 while x, y
            // and the angle come from the body.
            position = Position{body.GetPosition().x, body.GetPosition().y, position.z, body.GetAngle()};
        }
        ++step;
    };
    // The same 240 steps as the platform run, so both timed loops begin at the same point of the
    // walk, with even rows at +1.
    for (int warm = 0; warm < 240; ++warm)
        advance();

    const uint64_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state)
        advance();
    state.counters["allocs_per_step"] =
        static_cast<double>(Bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
    state.counters["ns_per_body"] = Bench::PerItem(kBodies);
    int64_t entered = 0;
    // A contact has raised two entries, so this sum counts each meeting once for each body
    // involved.
    for (const BareCounts& count : counts)
        entered += count.entered;
    state.counters["enters_per_step"] = static_cast<double>(entered) / static_cast<double>(step);
    // Nothing else reads the positions, so this keeps the writes in the step from being dropped as
    // unused.
    benchmark::DoNotOptimize(positions.data());
}
BENCHMARK(BM_Physics2DStepTriggerAreasBaseline)->Unit(benchmark::kMicrosecond);

} // namespace
