/*
 * Exercises the collider signals, the event propagator and the drag conflict manager on real scene
 * objects. Recorders write each pointer or drag event they receive to one shared journal, and the
 * tests compare that journal with the expected order. Pointer events are made by hand and passed
 * straight to the component under test, whereas contacts come from stepping the 2D physics. The
 * fixture builds the view and item that the drag tests share, and the engine log shows whether
 * problems were reported.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/utils/events/Collider2DEvents.h"
#include "gameplay/utils/events/CompositeCollider2DEvents.h"
#include "gameplay/utils/events/ParentEventPropagator.h"
#include "gameplay/utils/events/ScrollDragConflictManager.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/events/PointerEventData.h"

namespace Cogfront::EventGlueTests
{
namespace
{

using Engine::GameObject;
using Engine::PointerEventData;
using Engine::Ptr;
using Engine::Vector2;

// One list for all recorders, so that the order of calls across different objects can be checked.
// Being static, it outlives each test and has to be cleared in SetUp.
std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

// Writes "<object> <event>" for every pointer and drag event it gets.
class EventRecorder final : public Engine::MonoBehaviour,
                            public Engine::IBeginDragHandler,
                            public Engine::IDragHandler,
                            public Engine::IEndDragHandler,
                            public Engine::IPointerClickHandler,
                            public Engine::IPointerDownHandler,
                            public Engine::IPointerUpHandler
{
public:
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }

private:
    // Prefixing the object's name tells which recorder was reached, but two recorders on one
    // object write identical entries.
    void Note(const std::string& what) const { Journal().push_back(gameObject()->Name() + " " + what); }
};

class EventGlueTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Journal().clear();
    }

    // An enclosing view scrolling along `direction`, with a recorder beside it, and a child item that has its own
    // drag handler and a conflict manager bound to the view.
    void MakeViewAndItem(ScrollDirection direction, bool active = true, float angleOffset = 0.0f)
    {
        // Each call builds a fresh view and item and points the fixture's members at them, so a
        // test may call it repeatedly.
        auto viewTransform = GameObject::Create("View")->AddComponent<Engine::RectTransform>();
        view = viewTransform->gameObject()->AddComponent<Engine::ScrollRect>();
        // Only the requested axis is enabled, so the manager's check of the view logs nothing
        // unless a test changes the axes afterwards.
        view->SetHorizontal(direction == ScrollDirection::Horizontal);
        view->SetVertical(direction == ScrollDirection::Vertical);
        view->SetContent(GameObject::Create("Content", viewTransform)->AddComponent<Engine::RectTransform>());
        // The recorder sits on the view's own object because the manager collects handlers from
        // there; it stands for whatever the view would receive.
        view->gameObject()->AddComponent<EventRecorder>();

        auto item = GameObject::Create("Item", view->content());
        // Inactive while it is assembled, so that Awake runs only after the view and the fields
        // are set. Otherwise Awake would find no view and skip Initialize, leaving the item's own
        // handler uncollected.
        item->SetActive(false);
        own = item->AddComponent<EventRecorder>();
        manager = item->AddComponent<ScrollDragConflictManager>();
        manager->m_ParentScrollRect = view;
        manager->m_ParentScrollDirection = direction;
        manager->m_Active = active;
        manager->m_AngleOffset = angleOffset;
        item->SetActive(true);
        Step(); // Start assigns the view's handlers
    }

    // The press position keeps its default, so the position alone gives the movement that the
    // manager measures.
    static PointerEventData DragBy(Vector2 movement)
    {
        PointerEventData data;
        data.SetPosition(movement); // pressed at the origin
        return data;
    }

    // Whether the view was handed a whole drag of `movement`.
    bool ViewTakes(Vector2 movement)
    {
        // Drops entries of an earlier drag, since the whole journal is compared below.
        Journal().clear();
        PointerEventData data = DragBy(movement);
        manager->OnBeginDrag(data);
        // Has to be read between begin and end, because the end switches the handler on again.
        const bool ownOffDuringDrag = !own->enabled();
        manager->OnDrag(data);
        manager->OnEndDrag(data);
        // The events go to the manager directly, so the item's own recorder writes nothing and the
        // journal holds the view's entries alone.
        const bool taken = Journal() == std::vector<std::string>{"View begin", "View drag", "View end"};
        EXPECT_EQ(ownOffDuringDrag, taken) << "the item's own handlers are off exactly while the view drags";
        EXPECT_TRUE(own->enabled()) << "and on again after the drag";
        // A drag the view doesn't take must leave no trace at all; a lone "View drag" or "View
        // end" would mean that only the begin event was held back.
        if (!taken)
        {
            EXPECT_TRUE(Journal().empty());
        }
        return taken;
    }

    Ptr<Engine::ScrollRect> view;
    Ptr<EventRecorder> own;
    Ptr<ScrollDragConflictManager> manager;
};

// Covers both axes, a shifted detection angle and the inactive manager, which hands over
// everything.
TEST_F(EventGlueTest, TheEnclosingViewTakesDragsAlongItsAxis)
{
    struct Case
    {
        ScrollDirection direction;
        bool active;
        float angleOffset;
        Vector2 movement;
        bool taken;
    };
    // With no offset the border lies at 45 degrees, so the larger of |dx| and |dy| decides: (30,
    // 20) is horizontal, and (-20, -30) is vertical because signs are dropped. The two inactive
    // cases move at right angles to the view's axis and are taken all the same.
    const std::vector<Case> cases = {
        {ScrollDirection::Horizontal, true, 0.0f, {30, 20}, true},
        {ScrollDirection::Horizontal, true, 0.0f, {20, 30}, false},
        {ScrollDirection::Vertical, true, 0.0f, {30, 20}, false},
        {ScrollDirection::Vertical, true, 0.0f, {-20, -30}, true},
        // At 60 degrees a horizontal view needs |dx| > |dy| x tan 60 (about 1.732).
        {ScrollDirection::Horizontal, true, 15.0f, {17, 10}, false},
        {ScrollDirection::Horizontal, true, 15.0f, {18, 10}, true},
        {ScrollDirection::Horizontal, false, 0.0f, {0, 30}, true},
        {ScrollDirection::Vertical, false, 0.0f, {30, 0}, true},
    };
    for (const Case& test : cases)
    {
        MakeViewAndItem(test.direction, test.active, test.angleOffset);
        EXPECT_EQ(manager->DetectionAngle(), 45.0f + test.angleOffset);
        EXPECT_EQ(ViewTakes(test.movement), test.taken)
            << static_cast<int>(test.direction) << " active " << test.active << " offset " << test.angleOffset
            << " drag " << test.movement.x << " by " << test.movement.y;
    }
    // Every view supported its axis, so none of the cases may have logged anything.
    EXPECT_TRUE(log().Messages().empty());
}

// The mismatch is reported for each axis in turn, by changing the view after setup and assigning
// it again.
TEST_F(EventGlueTest, AViewThatCannotScrollAlongTheAxisIsReported)
{
    MakeViewAndItem(ScrollDirection::Vertical);
    // Changing the view alone reports nothing; the check runs again through SetParentScrollRect.
    view->SetVertical(false);
    view->SetHorizontal(true);
    manager->SetParentScrollRect(view);
    EXPECT_TRUE(log().ContainsFragment("The other scroll rect does not support scrolling vertically"));
    // The view now scrolls along neither axis, so the horizontal check fails as well.
    manager->m_ParentScrollDirection = ScrollDirection::Horizontal;
    view->SetHorizontal(false);
    manager->SetParentScrollRect(view);
    EXPECT_TRUE(log().ContainsFragment("The other scroll rect does not support scrolling horizontally"));
    // The handover depends on the manager's direction and not on what the view supports: 30 across
    // against 0 along still counts as horizontal.
    EXPECT_TRUE(ViewTakes({30, 0})) << "reported, and still handed over";
}

// The begin event returns early for want of a view, and the later two do nothing because no
// handover was noted.
TEST_F(EventGlueTest, WithoutAnEnclosingViewTheItemKeepsItsDrags)
{
    auto item = GameObject::Create("Item");
    auto recorder = item->AddComponent<EventRecorder>();
    auto lone = item->AddComponent<ScrollDragConflictManager>();
    PointerEventData data = DragBy({30, 0});
    lone->OnBeginDrag(data);
    lone->OnDrag(data);
    lone->OnEndDrag(data);
    EXPECT_TRUE(Journal().empty());
    // Stays enabled because the return comes before the own handlers are switched off.
    EXPECT_TRUE(recorder->enabled());
}

// Checks the order, nearest object first, and that the set of handlers is fixed when the
// propagator is created.
TEST_F(EventGlueTest, APropagatorPassesEventsToItsOwnObjectAndEveryAncestor)
{
    auto grandparent = GameObject::Create("Grandparent");
    grandparent->AddComponent<EventRecorder>();
    auto parent = GameObject::Create("Parent", grandparent->transform());
    parent->AddComponent<EventRecorder>();
    auto child = GameObject::Create("Child", parent->transform());
    child->AddComponent<EventRecorder>();
    auto propagator = child->AddComponent<ParentEventPropagator>();
    grandparent->AddComponent<EventRecorder>(); // added after: not collected

    PointerEventData data;
    propagator->OnPointerClick(data);
    // The child's own recorder is included, and the grandparent appears once although it has two
    // recorders by now.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Child click", "Parent click", "Grandparent click"}));
    Journal().clear();
    propagator->OnBeginDrag(data);
    propagator->OnDrag(data);
    propagator->OnEndDrag(data);
    propagator->OnPointerDown(data);
    propagator->OnPointerUp(data);
    // Five events for three recorders make 15 entries; the late recorder would have raised that to
    // 20.
    EXPECT_EQ(Journal().size(), 15u);
    EXPECT_EQ(Journal().back(), "Grandparent up");
}

// One moving body passes through a trigger and then strikes a solid wall, which gives both kinds
// of contact in a known order.
TEST_F(EventGlueTest, ContactsBecomeSignalsAndACompositeRelaysThem)
{
    auto area = GameObject::Create("Area");
    // As a trigger, the area reports enter and exit without stopping the mover.
    area->AddComponent<Engine::CircleCollider2D>()->SetIsTrigger(true);
    auto events = area->AddComponent<Collider2DEvents>();
    auto wall = GameObject::Create("Wall");
    wall->transform()->SetPosition(Engine::Vector3(6.0f, 0.0f, 0.0f));
    wall->AddComponent<Engine::BoxCollider2D>();
    auto wallEvents = wall->AddComponent<Collider2DEvents>();

    auto relayObject = GameObject::Create("Relay");
    // Kept inactive until the list is filled, because the composite reads it only when it wakes.
    relayObject->SetActive(false);
    auto composite = relayObject->AddComponent<CompositeCollider2DEvents>();
    composite->m_ColliderEventsList = {events, wallEvents};
    relayObject->SetActive(true);

    std::vector<std::string> heard;
    // `who` is captured by value: the argument is a temporary string that is gone before the first
    // contact. Stay signals are left out, as their number would depend on the steps spent in
    // contact.
    const auto listen = [&heard](ACollider2DEvents& source, const std::string& who) {
        source.TriggerEnter2D().AddListener([&heard, who](const Ptr<Engine::Collider2D>& other) {
            heard.push_back(who + " enter " + other->gameObject()->Name());
        });
        source.TriggerExit2D().AddListener([&heard, who](const Ptr<Engine::Collider2D>& other) {
            heard.push_back(who + " exit " + other->gameObject()->Name());
        });
        source.CollisionEnter2D().AddListener([&heard, who](const Engine::Collision2D& hit) {
            heard.push_back(who + " hit " + hit.gameObject()->Name());
        });
    };
    listen(*events, "area");
    listen(*wallEvents, "wall");
    listen(*composite, "relay");

    auto mover = GameObject::Create("Mover");
    mover->transform()->SetPosition(Engine::Vector3(-3.0f, 0.0f, 0.0f));
    auto body = mover->AddComponent<Engine::Rigidbody2D>();
    mover->AddComponent<Engine::BoxCollider2D>();
    // Without gravity the mover keeps to the x axis and meets both objects.
    body->SetGravityScale(0.0f);
    body->SetVelocity({5.0f, 0.0f});
    // 100 steps of 0.02 make 2 seconds. At 5 units a second the mover could cover 10 units, from
    // -3 to 7, which is enough to cross the area at 0 and reach the wall at 6.
    for (int step = 0; step < 100; ++step)
        Engine::Physics2D::Simulate(0.02f);

    // The composite subscribed when it woke, before the listeners above.
    EXPECT_EQ(heard, (std::vector<std::string>{"relay enter Mover", "area enter Mover", "relay exit Mover",
                                               "area exit Mover", "relay hit Mover", "wall hit Mover"}));
}

// Compares an object with neither component to one with only a rigid body, which already satisfies
// the check.
TEST_F(EventGlueTest, ContactEventsWithoutAColliderOrBodyAreWarnedAbout)
{
    auto bare = GameObject::Create("Bare")->AddComponent<Collider2DEvents>();
    auto withBody = GameObject::Create("Body");
    withBody->AddComponent<Engine::Rigidbody2D>();
    auto bodied = withBody->AddComponent<Collider2DEvents>();
    Engine::ValidationResult bareResult;
    bare->ValidateAuthoring(bareResult);
    // An assertion that stops the test, since the next line reads the first message.
    ASSERT_EQ(bareResult.Messages().size(), 1u);
    EXPECT_EQ(bareResult.Messages()[0].Severity, Engine::ValidationSeverity::Warning);
    Engine::ValidationResult bodiedResult;
    bodied->ValidateAuthoring(bodiedResult);
    EXPECT_TRUE(bodiedResult.Messages().empty());
}

// Reads one valid and one faulty set of fields into the same manager, so that the second can show
// what survives a bad value.
TEST_F(EventGlueTest, TheManagersAuthoredFieldsAreReadAndBadOnesReported)
{
    Engine::AssetDatabase database(dataFolder());
    auto readManager = GameObject::Create("Item")->AddComponent<ScrollDragConflictManager>();
    {
        // Each read has a context of its own, so the error counts don't add up across the two.
        Engine::AssetLoadContext context(database, Engine::TypeRegistry::Global(), "Item.json", nullptr);
        readManager->ReadFields(
            Engine::ParseJson(R"({"_ParentScrollDirection": 1, "_Active": false, "_AngleOffset": 15})"), context);
        EXPECT_EQ(context.ErrorCount(), 0);
    }
    EXPECT_EQ(readManager->m_ParentScrollDirection, ScrollDirection::Horizontal);
    EXPECT_FALSE(readManager->Active());
    // The offset of 15 is added to the base of 45 degrees.
    EXPECT_EQ(readManager->DetectionAngle(), 60.0f);
    {
        Engine::AssetLoadContext context(database, Engine::TypeRegistry::Global(), "Item.json", nullptr);
        // Direction 2 lies past Horizontal, the last value of the enum's declared range, and the
        // offset is text where a number is needed.
        readManager->ReadFields(Engine::ParseJson(R"({"_ParentScrollDirection": 2, "_AngleOffset": "steep"})"),
                                context);
        // The sum of both counters is checked, so the test doesn't depend on which of them a bad
        // field raises.
        EXPECT_EQ(context.ErrorCount() + context.NonFatalErrorCount(), 2);
    }
    EXPECT_TRUE(log().ContainsFragment("_ParentScrollDirection"));
    EXPECT_TRUE(log().ContainsFragment("_AngleOffset"));
    EXPECT_EQ(readManager->m_ParentScrollDirection, ScrollDirection::Horizontal) << "kept as it was";
    // Still 45 + 15 from the first read: the unreadable offset did not reset the field to its
    // default.
    EXPECT_EQ(readManager->DetectionAngle(), 60.0f);
}

} // namespace
} // namespace Cogfront::EventGlueTests
