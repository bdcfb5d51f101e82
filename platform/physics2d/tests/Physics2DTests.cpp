/*
 * These tests run the 2D physics through its public calls and compare where bodies end up, which
 * contacts are reported and what queries return. Most of them build a small scene with the
 * fixture's Ground, Body and Area, advance it with Simulate in fixed steps, then read positions or
 * the log of a ContactRecorder. The recorder shares the fixture's step counter, so a test can
 * check in which step a callback came as well as its order. Tests that loop over cases destroy
 * their objects at the end of each pass, because leftovers would touch or be found in the next
 * one.
 */
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

using namespace Engine;

namespace Physics2DTestsHelpers
{

// Seconds per simulated step, so 50 steps make one second and Simulate(150) covers three.
constexpr float kStep = 0.02f;

// Logs the contact callbacks its object gets as "<kind> <other object>", with the step they came after.
class ContactRecorder final : public MonoBehaviour
{
public:
    // Grows in step with `steps`: entry i of one belongs to entry i of the other, as Note appends
    // to both.
    std::vector<std::string> log;
    std::vector<int> steps;
    // Points at the fixture's counter once Record has set it; while it is null, Note stores -1 as
    // the step.
    int* step = nullptr;
    // Runs for trigger and collision enters alike, after the entry is logged, so a handler that
    // destroys objects cannot lose the entry that led to it.
    std::function<void(const Ptr<Collider2D>&)> onEnter;

protected:
    void OnTriggerEnter2D(const Ptr<Collider2D>& other) override
    {
        Note("trigger enter", other);
        if (onEnter)
            onEnter(other);
    }
    void OnTriggerStay2D(const Ptr<Collider2D>& other) override { Note("trigger stay", other); }
    void OnTriggerExit2D(const Ptr<Collider2D>& other) override { Note("trigger exit", other); }
    void OnCollisionEnter2D(const Collision2D& collision) override
    {
        Note("collision enter", collision.collider);
        if (onEnter)
            onEnter(collision.collider);
    }
    void OnCollisionStay2D(const Collision2D& collision) override { Note("collision stay", collision.collider); }
    void OnCollisionExit2D(const Collision2D& collision) override { Note("collision exit", collision.collider); }

private:
    void Note(const char* kind, const Ptr<Collider2D>& other)
    {
        log.push_back(std::string(kind) + " " + other->Name());
        steps.push_back(step != nullptr ? *step : -1);
    }
};

// Holds the scene builders and the step counter. The builders return the component rather than the
// object, so tests reach the object through gameObject() when they destroy it or change its layer.
class Physics2DTest : public EngineFixture
{
protected:
    // A standing box (no body) of `size` at `position`.
    Ptr<BoxCollider2D> Ground(Vector2 position, Vector2 size, int layer = 0, const char* name = "Ground")
    {
        auto object = GameObject::Create(name);
        object->SetLayer(layer);
        object->transform()->SetPosition(Vector3(position.x, position.y, 0.0f));
        auto box = object->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        return box;
    }
    // A dynamic body with a unit box at `position`.
    Ptr<Rigidbody2D> Body(const char* name, Vector2 position, int layer = 0)
    {
        auto object = GameObject::Create(name);
        object->SetLayer(layer);
        object->transform()->SetPosition(Vector3(position.x, position.y, 0.0f));
        auto body = object->AddComponent<Rigidbody2D>();
        object->AddComponent<BoxCollider2D>();
        return body;
    }
    // A circle trigger of radius 1 at `position`, standing on its own.
    Ptr<CircleCollider2D> Area(const char* name, Vector2 position, int layer = 0)
    {
        auto object = GameObject::Create(name);
        object->SetLayer(layer);
        object->transform()->SetPosition(Vector3(position.x, position.y, 0.0f));
        auto circle = object->AddComponent<CircleCollider2D>();
        circle->SetRadius(1.0f);
        circle->SetIsTrigger(true);
        return circle;
    }
    // The counter goes up before the step runs, so callbacks raised within the first step record
    // 1. Steps run by the frame loop instead, through StepSeconds or Step, do not advance it.
    void Simulate(int steps)
    {
        for (int index = 0; index < steps; ++index)
        {
            ++step;
            Physics2D::Simulate(kStep);
        }
    }
    // Adds a new recorder on each call, even when the object already has one; the last test relies
    // on this to have two on the same area.
    Ptr<ContactRecorder> Record(const Ptr<Component>& on)
    {
        auto recorder = on->gameObject()->AddComponent<ContactRecorder>();
        recorder->step = &step;
        return recorder;
    }

    int step = 0;
};

} // namespace Physics2DTestsHelpers

using namespace Physics2DTestsHelpers;

TEST_F(Physics2DTest, FallingBodyComesToRestOnTheGroundThroughTheFrameLoop)
{
    Ground({0.0f, 0.0f}, {10.0f, 1.0f});
    auto body = Body("Crate", {0.0f, 4.0f});

    StepSeconds(3.0);

    const Vector3 position = body->transform()->position();
    EXPECT_NEAR(position.y, 1.0f, 0.02f); // ground top 0.5 + half the crate
    EXPECT_NEAR(position.x, 0.0f, 1e-4f);
    EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 1e-3f);
    // Compared exactly, not within a tolerance: the transform must hold the very value the body
    // reports after its last step.
    EXPECT_EQ(body->position().y, position.y);
}

TEST_F(Physics2DTest, TheSameStartSteppedTwiceGivesTheSamePositionsBitForBit)
{
    auto run = [&] {
        std::vector<Ptr<GameObject>> objects;
        objects.push_back(Ground({0.0f, 0.0f}, {20.0f, 1.0f})->gameObject());
        std::vector<Ptr<Rigidbody2D>> bodies;
        for (int index = 0; index < 12; ++index)
        {
            // Four columns at x = -1.0, -0.3, 0.4 and 1.1, each crate 1.1 higher than the one
            // before. The columns are 0.7 apart but the crates are 1 wide, so they hit each other
            // while falling, which gives the solver many contacts whose order could change the
            // result.
            auto body = Body("Crate", {static_cast<float>(index % 4) * 0.7f - 1.0f, 2.0f + index * 1.1f});
            // Tilts run from 0 to 77 degrees in steps of 7, so the crates land on corners and
            // rotation becomes part of the compared state.
            body->transform()->SetEulerAngles(Vector3(0.0f, 0.0f, index * 7.0f));
            bodies.push_back(body);
            objects.push_back(body->gameObject());
        }
        Simulate(150);
        std::vector<float> state;
        for (const Ptr<Rigidbody2D>& body : bodies)
        {
            state.push_back(body->position().x);
            state.push_back(body->position().y);
            state.push_back(body->rotation());
        }
        // The second run must begin with none of the first run's objects, or its crates would land
        // on them and the comparison would mean nothing.
        for (const Ptr<GameObject>& object : objects)
            DestroyImmediate(object);
        return state;
    };

    const std::vector<float> first = run();
    const std::vector<float> second = run();

    ASSERT_EQ(first.size(), second.size());
    // Compares bytes, so a difference in the last bit of one float fails the test where a
    // tolerance would hide it.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // Each crate adds three floats (x, y, rotation), so index 1 is the height of the first crate.
    // Without this check, two runs in which everything fell through would also count as equal.
    EXPECT_GT(first[1], 0.9f); // the crates landed and piled up, they did not fall through
}

TEST_F(Physics2DTest, TriggerPairGivesOneEnterAStayPerStepAndOneExitToBothSides)
{
    auto area = Area("Area", {0.0f, 0.0f});
    auto mover = Body("Mover", {-3.0f, 0.0f});
    mover->SetGravityScale(0.0f);
    // At 5 units per second a step moves 0.1, so 60 steps carry the mover from x = -3 to x = 3,
    // clear of the area on both ends.
    mover->SetVelocity({5.0f, 0.0f});
    auto areaLog = Record(area);
    auto moverLog = Record(mover);

    Simulate(60); // 6 units: in, through and out

    for (const auto& [recorder, other] : {std::pair(areaLog, "Mover"), std::pair(moverLog, "Area")})
    {
        ASSERT_GE(recorder->log.size(), 3u);
        EXPECT_EQ(recorder->log.front(), std::string("trigger enter ") + other);
        EXPECT_EQ(recorder->log.back(), std::string("trigger exit ") + other);
        // Walks the entries between the first and the last. Writing the bound as index + 1 < size
        // avoids a subtraction on an unsigned size.
        for (size_t index = 1; index + 1 < recorder->log.size(); ++index)
        {
            EXPECT_EQ(recorder->log[index], std::string("trigger stay ") + other);
            EXPECT_EQ(recorder->steps[index], recorder->steps[index - 1] + 1) << "one stay per step";
        }
        // The exit has to come in the step right after the last stay, with no silent step between
        // them.
        EXPECT_EQ(recorder->steps.back(), recorder->steps[recorder->steps.size() - 2] + 1);
    }
    // The overlap lasts 3 units (radii 1 and 0.5 beside 0.5 of the box) at 5 per second: about 30 steps.
    EXPECT_NEAR(static_cast<double>(areaLog->log.size()), 31.0, 2.0);
}

TEST_F(Physics2DTest, CollidersOnAChildReportToTheBodysObjectToo)
{
    Ground({0.0f, 0.0f}, {10.0f, 1.0f});
    auto crate = GameObject::Create("Crate");
    crate->transform()->SetPosition(Vector3(0.0f, 1.5f, 0.0f));
    auto body = crate->AddComponent<Rigidbody2D>();
    auto foot = GameObject::Create("Foot", crate->transform());
    // The crate has no collider of its own, so it stands on the circle alone. The circle's lowest
    // point is 0.5 + 0.25 = 0.75 below the crate, and with the ground's top at 0.5 the crate rests
    // at 1.25.
    foot->transform()->SetLocalPosition(Vector3(0.0f, -0.5f, 0.0f));
    foot->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    auto onBody = Record(body);
    auto onFoot = Record(foot->transform());

    Simulate(30);

    for (const Ptr<ContactRecorder>& recorder : {onBody, onFoot})
    {
        ASSERT_FALSE(recorder->log.empty());
        EXPECT_EQ(recorder->log.front(), "collision enter Ground");
        // Exactly one enter per object: the contact must neither be reported twice to the body's
        // object nor flicker off and on while the crate settles.
        EXPECT_EQ(std::count(recorder->log.begin(), recorder->log.end(), "collision enter Ground"), 1);
    }
    EXPECT_EQ(foot->GetComponent<CircleCollider2D>()->attachedRigidbody(), body);
    EXPECT_NEAR(crate->transform()->position().y, 1.25f, 0.02f); // standing on its foot
}

TEST_F(Physics2DTest, HandlerThatDestroysTheOtherBodyInItsCallbackIsSafe)
{
    for (const bool immediate : {true, false})
    {
        auto area = Area("Area", {0.0f, 0.0f});
        // Doomed covers y from 0.1 to 1.1 and Survivor from -1.1 to -0.1. Both overlap the area
        // but not each other, so the logs hold contacts with the area only.
        auto doomed = Body("Doomed", {0.0f, 0.6f});
        auto survivor = Body("Survivor", {0.0f, -0.6f});
        for (const Ptr<Rigidbody2D>& body : {doomed, survivor})
            body->SetGravityScale(0.0f);
        auto areaLog = Record(area);
        auto doomedLog = Record(doomed);
        auto survivorLog = Record(survivor);
        // Acts on Doomed alone and destroys it in the middle of the step's callbacks, while
        // Survivor's enter is still to be delivered.
        areaLog->onEnter = [immediate](const Ptr<Collider2D>& other) {
            if (other->Name() != "Doomed")
                return;
            if (immediate)
                DestroyImmediate(other->gameObject());
            else
                Destroy(other->gameObject());
        };

        Simulate(1);
        if (!immediate)
            Step(1); // the destruction waits for the frame's end
        Simulate(1);

        EXPECT_FALSE(IsAlive(doomed)) << immediate;
        // The same log is expected both ways: Survivor's enter still arrives after the
        // destruction, and the area still hears an exit naming Doomed although that object is
        // gone.
        const std::vector<std::string> expected = {"trigger enter Doomed", "trigger enter Survivor",
                                                   "trigger exit Doomed", "trigger stay Survivor"};
        EXPECT_EQ(areaLog->log, expected) << immediate;
        // Destroyed at once, before its own queued enter: it gets none. Destroyed at the frame's end: it had it.
        EXPECT_EQ(doomedLog->log.size(), immediate ? 0u : 1u);
        EXPECT_EQ(survivorLog->log, (std::vector<std::string>{"trigger enter Area", "trigger stay Area"}));
        // Doomed is already destroyed by now, so only the area and the survivor are left to remove
        // before the second pass.
        for (const Ptr<Component>& left : {Ptr<Component>(area), Ptr<Component>(survivor)})
            DestroyImmediate(left->gameObject());
    }
}

TEST_F(Physics2DTest, LayersTheMatrixExcludesNeverMeet)
{
    constexpr int kUnits = 8;
    constexpr int kGround = 9;
    Physics2D::IgnoreLayerCollision(kUnits, kGround);
    // Set as (units, ground) and read as (ground, units), which shows that the order of the two
    // layers does not matter.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kGround, kUnits));
    Ground({0.0f, 0.0f}, {10.0f, 1.0f}, kGround);
    auto area = Area("Area", {3.0f, 0.0f}, kGround);
    auto ghost = Body("Ghost", {0.0f, 3.0f}, kUnits);
    // Falls at x = 3 through both the ground and the area, so the empty area log shows that the
    // matrix holds back triggers as well as solid contacts.
    auto walker = Body("Walker", {3.0f, 3.0f}, kUnits);
    auto lander = Body("Lander", {-3.0f, 3.0f}); // layer 0: lands, then turns into a ghost
    auto areaLog = Record(area);

    Simulate(100);
    EXPECT_LT(ghost->position().y, -1.0f) << "fell through the ground";
    EXPECT_LT(walker->position().y, -1.0f);
    EXPECT_TRUE(areaLog->log.empty());
    EXPECT_NEAR(lander->position().y, 1.0f, 0.02f);

    // The lander is resting on the ground at this point, so the change must also end a contact
    // that already exists.
    lander->gameObject()->SetLayer(kUnits);
    Simulate(100);
    EXPECT_LT(lander->position().y, -1.0f) << "a layer change takes effect at the next step";

    // Lets the pair collide again, since the matrix is set through static calls and does not
    // belong to the objects of this test.
    Physics2D::IgnoreLayerCollision(kUnits, kGround, false);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kUnits, kGround));
}

TEST_F(Physics2DTest, OverlapQueryOverAHundredCollidersReturnsEachOnceInCreationOrder)
{
    std::vector<Ptr<Collider2D>> created;
    for (int index = 0; index < 100; ++index)
    {
        // Neighbours overlap each other too; every one lies inside the area.
        auto circle = Area("Circle", {static_cast<float>(index % 10) * 0.5f, static_cast<float>(index / 10) * 0.5f});
        circle->SetIsTrigger(index % 2 == 0);
        created.push_back(circle);
    }
    Area("Outside", {20.0f, 20.0f});
    auto area = Ground({2.25f, 2.25f}, {6.0f, 6.0f}, 0, "Query area");
    area->SetIsTrigger(true);

    std::vector<Ptr<Collider2D>> results;
    const int count = Physics2D::OverlapCollider(*area, ContactFilter2D::NoFilter(), results);

    EXPECT_EQ(count, 100);
    // Compares the elements in order, so a duplicate, a gap, a different order or the query area
    // itself among the results would fail.
    EXPECT_EQ(results, created);
    ContactFilter2D solidOnly;
    solidOnly.useTriggers = false;
    // Circles with an even index are triggers, so the 50 with an odd index remain.
    EXPECT_EQ(area->OverlapCollider(solidOnly, results), 50);
}

TEST_F(Physics2DTest, PointQueryHonoursTheMask)
{
    auto onDefault = Area("Default", {0.0f, 0.0f}, 0);
    // The three circles have radius 1 and centres at 0, 0.2 and 0.4, so the point (0.3, 0) lies in
    // all of them and the mask alone decides which can be found.
    auto onSlots = Area("Slot", {0.2f, 0.0f}, 8);
    auto onSell = Area("Sell", {0.4f, 0.0f}, 9);
    struct Case
    {
        int mask;
        Ptr<Collider2D> expected;
    };
    // A mask has one bit per layer: 1 << 8 admits layer 8 only. Layer 3 holds nothing here, so its
    // bit adds no result and on its own gives null.
    const Case cases[] = {
        {Physics2D::AllLayers, onDefault}, // creation order decides among several
        {1 << 8, onSlots},
        {(1 << 9) | (1 << 3), onSell},
        {(1 << 8) | (1 << 9), onSlots},
        {1 << 3, nullptr},
        {0, nullptr},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Physics2D::OverlapPoint({0.3f, 0.0f}, c.mask), c.expected) << c.mask;
        // A ray without direction has to act as a point test and pick the same collider as
        // OverlapPoint.
        const RaycastHit2D hit = Physics2D::Raycast({0.3f, 0.0f}, Vector2::zero(), Mathf::Infinity, c.mask);
        EXPECT_EQ(hit.collider, c.expected) << c.mask;
    }
    EXPECT_EQ(Physics2D::OverlapPoint({5.0f, 0.0f}, Physics2D::AllLayers), nullptr);
    std::vector<Ptr<Collider2D>> all;
    EXPECT_EQ(Physics2D::OverlapPoint({0.3f, 0.0f}, ContactFilter2D::NoFilter(), all), 3);
    const RaycastHit2D ray = Physics2D::Raycast({-5.0f, 0.0f}, Vector2::right(), 10.0f, 1 << 9);
    EXPECT_EQ(ray.collider, onSell);
    // The circle at 0.4 with radius 1 begins at x = -0.6, which is 4.4 from the start at -5. The
    // other two circles are hit earlier but masked out.
    EXPECT_NEAR(ray.distance, 4.4f, 1e-4f);
}

TEST_F(Physics2DTest, ImpulseIsTurnedByTheBodysOrientation)
{
    auto body = Body("Crate", {0.0f, 0.0f});
    body->SetGravityScale(0.0f);
    body->transform()->SetEulerAngles(Vector3(0.0f, 0.0f, 90.0f));
    // The step carries the new angle from the transform into the body; the impulse is then turned
    // by the body's rotation.
    Simulate(1);

    body->AddRelativeForce({2.0f, 0.0f}, ForceMode2D::Impulse); // mass 1: velocity 2 along the body's x axis

    // Read without another step, so the impulse must change the velocity at once. Turned by 90
    // degrees, (2, 0) becomes (0, 2).
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-5f);
    EXPECT_NEAR(body->velocity().y, 2.0f, 1e-5f);
}

TEST_F(Physics2DTest, BodySettingsShapeTheMotion)
{
    struct Case
    {
        const char* name;
        // A plain function pointer is enough because these lambdas capture nothing.
        void (*arrange)(Rigidbody2D& body);
        float expectedY;
    };
    const Case cases[] = {
        {"falls onto the ground", [](Rigidbody2D&) {}, 1.0f},
        {"without gravity it floats", [](Rigidbody2D& body) { body.SetGravityScale(0.0f); }, 3.0f},
        {"not simulated it stays", [](Rigidbody2D& body) { body.SetSimulated(false); }, 3.0f},
        {"continuous lands too",
         [](Rigidbody2D& body) { body.SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous); }, 1.0f},
        {"static never moves", [](Rigidbody2D& body) { body.SetBodyType(RigidbodyType2D::Static); }, 3.0f},
    };
    for (const Case& c : cases)
    {
        auto ground = Ground({0.0f, 0.0f}, {10.0f, 1.0f});
        auto body = Body("Crate", {0.0f, 3.0f});
        // Applied before the first step, so the setting governs the whole fall. A height of 1
        // means the crate landed (ground top 0.5 plus half the crate), and 3 means it never left
        // its start.
        c.arrange(*body);
        Simulate(100);
        EXPECT_NEAR(body->transform()->position().y, c.expectedY, 0.02f) << c.name;
        DestroyImmediate(ground->gameObject());
        DestroyImmediate(body->gameObject());
    }
}

TEST_F(Physics2DTest, MovingTheTransformTeleportsTheBody)
{
    auto body = Body("Crate", {0.0f, 0.0f});
    body->SetGravityScale(0.0f);
    // Lets the body enter the simulation at the origin first, so that the move below is a change
    // to a body already in it and not its starting place.
    Simulate(1);

    body->transform()->SetPosition(Vector3(4.0f, -2.0f, 7.0f));
    Simulate(1);

    EXPECT_NEAR(body->position().x, 4.0f, 1e-5f);
    EXPECT_NEAR(body->position().y, -2.0f, 1e-5f);
    EXPECT_EQ(body->transform()->position().z, 7.0f) << "z is the transform's own";
}

TEST_F(Physics2DTest, ValuesThatAreNotFiniteAreRefusedNamingTheObject)
{
    const float nan = std::nanf("");
    const float inf = Mathf::Infinity;
    struct Case
    {
        const char* name;
        // Needs std::function, as these lambdas capture the local nan and inf.
        std::function<void(Rigidbody2D&)> act;
        const char* error;
    };
    const Case cases[] = {
        {"velocity", [&](Rigidbody2D& body) { body.SetVelocity({nan, 0.0f}); },
         "[Physics2D] Rigidbody2D 'Crate': the velocity is not finite and was refused."},
        {"impulse", [&](Rigidbody2D& body) { body.AddRelativeForce({0.0f, inf}, ForceMode2D::Impulse); },
         "[Physics2D] Rigidbody2D 'Crate': the impulse is not finite and was refused."},
        {"gravity scale", [&](Rigidbody2D& body) { body.SetGravityScale(nan); },
         "[Physics2D] Rigidbody2D 'Crate': the gravity scale is not finite and was refused."},
        {"transform", [&](Rigidbody2D& body) { body.transform()->SetPosition(Vector3(inf, 0.0f, 0.0f)); },
         "[Physics2D] Rigidbody2D 'Crate': the transform is not finite and was refused."},
    };
    for (const Case& c : cases)
    {
        auto body = Body("Crate", {1.0f, 2.0f});
        body->SetGravityScale(0.0f);
        body->SetVelocity({1.0f, 0.0f});
        // Gives the body a valid state to keep, after which the log is cleared so that only errors
        // caused by the refused value are counted.
        Simulate(1);
        log().Clear();

        c.act(*body);
        // Three steps, yet one error is expected: a transform that stays infinite must not be
        // reported again before each step.
        Simulate(3);

        EXPECT_EQ(log().Count(LogLevel::Error, c.error), 1) << c.name;
        EXPECT_TRUE(std::isfinite(body->position().x) && std::isfinite(body->position().y)) << c.name;
        // Also catches a NaN that got through, since NaN compares unequal to everything, 0
        // included.
        EXPECT_EQ(body->velocity().y, 0.0f) << c.name;
        DestroyImmediate(body->gameObject());
    }
}

TEST_F(Physics2DTest, BehavioursAddedOrRemovedDuringAContactAreHeardFromTheNextStep)
{
    auto area = Area("Area", {0.0f, 0.0f});
    auto visitor = Body("Visitor", {0.0f, 0.0f});
    visitor->SetGravityScale(0.0f);
    auto first = Record(area);
    // Two steps give the first recorder its enter and one stay before the recorders are swapped.
    Simulate(2);

    auto second = Record(area);
    // The Ptr still lets the test read the recorder's log after the component is destroyed, which
    // shows that nothing was added later.
    DestroyImmediate(first);
    Simulate(1);
    visitor->transform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    Simulate(1);

    EXPECT_EQ(first->log, (std::vector<std::string>{"trigger enter Visitor", "trigger stay Visitor"}));
    // The second recorder starts with a stay: joining a contact already under way brings no enter
    // of its own. Moving the visitor to x = 10 then ends the contact.
    EXPECT_EQ(second->log, (std::vector<std::string>{"trigger stay Visitor", "trigger exit Visitor"}));
}
