/*
 * Checks the overlays a tutorial lays over the game: a drag helper that passes a drag on to the
 * real subject beneath a full-screen blocker, the matching of an overlay's place and size to a
 * widget, and a listener that passes pointer events on. The fixture builds one canvas with
 * subject, target and blocker and ties the helper to them. Tests push pointer events through by
 * hand, then compare what the subject saw, which outcome was signalled and what is left in the
 * event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/testing/GameTestSupport.h"
#include "liveops/tutorials/TutorialOverlays.h"
#include "liveops/tutorials/TutorialUtils.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/GraphicRaycaster.h"

namespace
{

using Vesk::Tutorials::TutorialDragHelper;
using Vesk::Tutorials::TutorialPointerEventData;
using Vesk::Tutorials::TutorialPointerEventListener;
using Vesk::Tutorials::TutorialUtils;

// The real drag source: notes what its end of drag saw.
class DragSubjectProbe final : public Engine::MonoBehaviour,
                               public Engine::IBeginDragHandler,
                               public Engine::IEndDragHandler
{
public:
    void OnBeginDrag(Engine::PointerEventData&) override { ++begins; }
    void OnEndDrag(Engine::PointerEventData& eventData) override
    {
        endPosition = eventData.position();
        endHovered.clear();
        // The event holds weak pointers and its list is changed back after the drag, so strong
        // copies are taken during the call; an expired entry would be kept as null.
        for (const auto& weak : eventData.hovered())
            endHovered.push_back(weak.lock());
    }
    int begins = 0;
    Engine::Vector2 endPosition;
    std::vector<Engine::Ptr<Engine::GameObject>> endHovered;
};

class TutorialOverlayTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameTests::GameFixture::SetUp();
        eventSystem = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        canvas = Canvas("Canvas", 1.0f, true);
        // The full-screen blocker of the tutorial, above everything.
        blocker = Widget("Blocker", {1080, 1920}, {}, canvas)->GetComponent<Engine::Image>();
        // Anchored positions count from the canvas centre (540, 960), so (-300, -600) puts the
        // subject at screen pixel (240, 360), the press point used in Drag.
        subject = Widget("Subject", {100, 100}, {-300, -600}, canvas)->AddComponent<DragSubjectProbe>();
        // By the same sum the target's centre is pixel (740, 1360), and it covers 640 to 840 by
        // 1260 to 1460.
        target = Widget("Target", {200, 200}, {200, 400}, canvas);
        targetChild = Widget("Slot", {50, 50}, {}, target->GetComponent<Engine::RectTransform>());
        // Later siblings lie on top. The blocker was created before subject and target, so without
        // this move they would take the rays first.
        blocker->transform()->SetAsLastSibling();
        helper = Engine::GameObject::Create("DragHelper")->AddComponent<TutorialDragHelper>();
        helper->SetRaycastBlocker(blocker);
        helper->AssignDragSubject(subject->gameObject(), target);
        helper->OnDragSuccess().AddListener(Engine::Delegate<void()>([this] { outcomes.push_back("success"); }));
        helper->OnDragFailed().AddListener(Engine::Delegate<void()>([this] { outcomes.push_back("failed"); }));
        Step(1);
    }

    Engine::Ptr<Engine::RectTransform> Canvas(const std::string& name, float scale, bool raycaster)
    {
        auto rect = Engine::GameObject::Create(name)->AddComponent<Engine::RectTransform>();
        rect->gameObject()->AddComponent<Engine::Canvas>()->SetScaleFactor(scale);
        if (raycaster)
            rect->gameObject()->AddComponent<Engine::GraphicRaycaster>();
        return rect;
    }
    static Engine::Ptr<Engine::GameObject> Widget(const std::string& name, Engine::Vector2 size, Engine::Vector2 at,
                                                  const Engine::Ptr<Engine::RectTransform>& parent)
    {
        auto rect = Engine::GameObject::Create(name, parent)->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        rect->gameObject()->AddComponent<Engine::Image>();
        return rect->gameObject();
    }
    // A drag from the subject to `to` (screen pixels) through the overlay.
    TutorialPointerEventData Drag(Engine::Vector2 to, const Engine::Ptr<Engine::GameObject>& hoveredBefore)
    {
        TutorialPointerEventData drag(eventSystem);
        // Press and current position both start on the subject. Only the current one moves later,
        // so the press point remains as the place to go back to.
        drag.SetPressPosition({240, 360});
        drag.SetPosition({240, 360});
        drag.hovered().push_back(hoveredBefore);
        helper->OnBeginDrag(drag);
        drag.SetPosition(to);
        helper->OnDrag(drag);
        helper->OnEndDrag(drag);
        return drag;
    }

    Engine::Ptr<Engine::EventSystem> eventSystem;
    Engine::Ptr<Engine::RectTransform> canvas;
    Engine::Ptr<Engine::Image> blocker;
    Engine::Ptr<DragSubjectProbe> subject;
    Engine::Ptr<Engine::GameObject> target;
    Engine::Ptr<Engine::GameObject> targetChild;
    Engine::Ptr<TutorialDragHelper> helper;
    std::vector<std::string> outcomes;
};

TEST_F(TutorialOverlayTest, ADropOnAChildOfTheTargetLandsOnTheTargetAndTheHoveredListIsGivenBack)
{
    // Only the slot inside the target catches rays; the blocker over everything is looked through.
    target->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    const TutorialPointerEventData drag = Drag({740, 1360}, blocker->gameObject());
    EXPECT_EQ(subject->begins, 1);
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
    // The ray hits the slot, yet the subject is shown the assigned target itself, so a subject
    // that compares hovered objects need not know the target's children.
    EXPECT_EQ(subject->endHovered, std::vector<Engine::Ptr<Engine::GameObject>>{target});
    ASSERT_EQ(drag.hovered().size(), 1u);
    EXPECT_EQ(drag.hovered().front().lock(), blocker->gameObject());
    EXPECT_TRUE(blocker->raycastTarget());
    EXPECT_TRUE(helper->IsDragOverTarget(drag));
    // With the slot off, nothing in the target catches rays at (740, 1360), though the target
    // still lies there.
    targetChild->SetActive(false);
    EXPECT_FALSE(helper->IsDragOverTarget(drag));
}

TEST_F(TutorialOverlayTest, ADragReleasedOffTheTargetIsLetGoWhereItBegan)
{
    // Pixel (100, 100) lies outside the target, and the null argument becomes one empty weak
    // pointer in the hovered list.
    const TutorialPointerEventData drag = Drag({100, 100}, nullptr);
    EXPECT_EQ(outcomes, std::vector<std::string>{"failed"});
    // The subject's drag ends at the press point instead of (100, 100) and with nothing hovered,
    // so it sees a drop over no object.
    EXPECT_EQ(subject->endPosition, Engine::Vector2(240, 360));
    EXPECT_TRUE(subject->endHovered.empty());
    EXPECT_EQ(drag.hovered().size(), 1u);
}

TEST_F(TutorialOverlayTest, ATargetWithoutARaycasterNeverCounts)
{
    auto bare = Canvas("Bare", 1.0f, false);
    // This target covers the whole screen, so (540, 960) is inside it by geometry and only the
    // canvas's missing raycaster can make the answer false.
    auto bareTarget = Widget("BareTarget", {1080, 1920}, {}, bare);
    Step(1);
    helper->AssignDragSubject(subject->gameObject(), bareTarget);
    TutorialPointerEventData drag(eventSystem);
    drag.SetPosition({540, 960});
    EXPECT_FALSE(helper->IsDragOverTarget(drag));
    Engine::Ptr<Engine::GameObject> assigned;
    EXPECT_TRUE(helper->TryGetDragSubject(assigned));
    EXPECT_EQ(assigned, subject->gameObject());
}

TEST_F(TutorialOverlayTest, MatchPositionAcrossCanvasesOfDifferentScalesGivesTheTemplatesOnScreenSize)
{
    auto doubled = Canvas("Doubled", 2.0f, false);
    auto overlay = Widget("Overlay", {10, 10}, {}, doubled);
    Step(1);
    // A pivot off the centre shows whether the pivot is taken over too. With equal pivots the two
    // positions name the same point of the rectangle.
    target->GetComponent<Engine::RectTransform>()->SetPivot({0.25f, 0.75f});
    TutorialUtils::MatchPosition(overlay->GetComponent<Engine::RectTransform>(), target->transform());
    const auto rect = overlay->GetComponent<Engine::RectTransform>();
    // The target is 200 units wide at scale 1, so 200 pixels; on the canvas with scale 2 that is
    // 200 / 2 = 100 units.
    EXPECT_NEAR(rect->sizeDelta().x, 100.0f, 0.01f);
    EXPECT_NEAR(rect->sizeDelta().y, 100.0f, 0.01f);
    EXPECT_EQ(rect->pivot(), Engine::Vector2(0.25f, 0.75f));
    const Engine::Vector3 at = rect->position();
    const Engine::Vector3 expected = target->transform()->position();
    EXPECT_NEAR(at.x, expected.x, 0.01f);
    EXPECT_NEAR(at.y, expected.y, 0.01f);

    // A missing object and a missing template each get their own message in the log, and the test
    // runs on past both calls.
    TutorialUtils::MatchPosition(Engine::Ptr<Engine::GameObject>(), target);
    TutorialUtils::MatchPosition(overlay, Engine::Ptr<Engine::Component>());
    EXPECT_TRUE(log().ContainsFragment("obj may not be null"));
    EXPECT_TRUE(log().ContainsFragment("template may not be null"));
}

TEST_F(TutorialOverlayTest, TheButtonOverlayPassesPressReleaseAndClickToItsListeners)
{
    auto listener = Engine::GameObject::Create("Overlay")->AddComponent<TutorialPointerEventListener>();
    std::vector<std::string> seen;
    TutorialPointerEventData press(eventSystem);
    // Comparing addresses shows that the listener gets the very event passed in and not a copy.
    listener->PointerDown().AddListener(Engine::Delegate<void(Engine::PointerEventData*)>(
        [&](Engine::PointerEventData* data) { seen.push_back(data == &press ? "down" : "other"); }));
    listener->PointerUp().AddListener(
        Engine::Delegate<void(Engine::PointerEventData*)>([&](Engine::PointerEventData*) { seen.push_back("up"); }));
    listener->PointerClick().AddListener(
        Engine::Delegate<void(Engine::PointerEventData*)>([&](Engine::PointerEventData*) { seen.push_back("click"); }));
    listener->OnPointerDown(press);
    listener->OnPointerUp(press);
    listener->OnPointerClick(press);
    // After this the second click finds no listener, so `seen` must still hold a single "click".
    listener->RemoveAllListeners();
    listener->OnPointerClick(press);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
}

} // namespace
