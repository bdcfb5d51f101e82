/*
 * Checks that touches reach world objects, which have a collider but are no widgets, through the
 * UI's event system. The fixture sets a camera with a raycaster over one gear, whose probe writes
 * each event it gets into a log. Tests queue touches, advance frames with Step and compare the
 * whole log, so an extra, missing or reordered event fails them just as a wrong position does.
 */
#include "platform/input/Input.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/events/EventInterfaces.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/Physics2DRaycaster.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/tests/CanvasSceneTest.h"

#include <fmt/format.h>

using namespace Engine;

namespace PhysicsRaycasterTestsHelpers
{

// Logs every pointer and drag event its object gets: "<kind> <pointer> <position> from <press position>".
class WorldPointerProbe final : public MonoBehaviour,
                                public IPointerDownHandler,
                                public IPointerUpHandler,
                                public IPointerClickHandler,
                                public IBeginDragHandler,
                                public IDragHandler,
                                public IEndDragHandler
{
public:
    void OnPointerDown(PointerEventData& data) override { Note("down", data); }
    void OnPointerUp(PointerEventData& data) override { Note("up", data); }
    void OnPointerClick(PointerEventData& data) override { Note("click", data); }
    void OnBeginDrag(PointerEventData& data) override { Note("begin", data); }
    void OnDrag(PointerEventData& data) override { Note("drag", data); }
    void OnEndDrag(PointerEventData& data) override { Note("end", data); }
    std::vector<std::string> log;

private:
    // Each entry holds the pointer id and both points, so one string comparison shows which finger
    // raised an event, where it was and where its press began. Whole coordinates print without
    // decimals (540), and the expected strings rely on that.
    void Note(const char* kind, const PointerEventData& data)
    {
        log.push_back(fmt::format("{} {} {},{} from {},{}", kind, data.pointerId(), data.position().x,
                                  data.position().y, data.pressPosition().x, data.pressPosition().y));
    }
};

// The screen of 1080 x 1920 pixels over an orthographic camera of size 5: 192 pixels a unit, (540, 960) the origin.
class PhysicsRaycasterTest : public UiTestsSupport::CanvasSceneTest
{
protected:
    void SetUp() override
    {
        CanvasSceneTest::SetUp();
        auto cameraObject = GameObject::Create("Main Camera");
        // An orthographic view keeps this distance out of the pixel sums. The size is not set
        // here, so the pixel figures rest on the camera's default of 5.
        cameraObject->transform()->SetPosition(Vector3(0.0f, 0.0f, -10.0f));
        auto camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographic(true);
        cameraObject->AddComponent<Physics2DRaycaster>();
        // Left at the origin, the gear covers x 444 to 636 and y 864 to 1056 on screen; the
        // touches are chosen against these edges.
        auto gear = GameObject::Create("Gear");
        gear->AddComponent<BoxCollider2D>(); // one unit: 96 pixels either side of the centre
        probe = gear->AddComponent<WorldPointerProbe>();
    }

    Ptr<WorldPointerProbe> probe;
};

} // namespace PhysicsRaycasterTestsHelpers

using namespace PhysicsRaycasterTestsHelpers;

TEST_F(PhysicsRaycasterTest, DragOnAWorldObjectReachesItsHandlersAndASecondFingerDoesNotStealIt)
{
    Input::SimulateTouchBegin(0, {540, 960});
    Step(1);
    // 40 pixels are enough to begin a drag. The begin and the first drag are raised in the same
    // frame, at the same position.
    Input::SimulateTouchMove(0, {580, 960});
    Step(1);
    // A second finger on the dragged gear: pressing, moving and lifting it reaches nothing.
    Input::SimulateTouchBegin(1, {520, 960});
    Step(1);
    // 460 is still inside the left edge at 444, so the second finger goes unheard because of the
    // running drag, not because it missed the collider.
    Input::SimulateTouchMove(1, {460, 960});
    Step(1);
    Input::SimulateTouchEnd(1);
    Step(1);
    // 640 lies past the right edge at 636: the drag stays with the gear it began on.
    Input::SimulateTouchMove(0, {640, 980});
    Step(1);
    // Up is raised before end, and no click follows a press that turned into a drag.
    Input::SimulateTouchEnd(0);
    Step(1);
    // Once the first finger let go, a tap is the gear's again.
    Input::SimulateTouchBegin(2, {560, 950});
    // The touch begins and ends within one frame, yet down, up and click all arrive, in that
    // order.
    Input::SimulateTouchEnd(2);
    Step(1);

    const std::vector<std::string> expected = {
        "down 0 540,960 from 540,960", "begin 0 580,960 from 540,960", "drag 0 580,960 from 540,960",
        "drag 0 640,980 from 540,960", "up 0 640,980 from 540,960",    "end 0 640,980 from 540,960",
        "down 2 560,950 from 560,950", "up 2 560,950 from 560,950",    "click 2 560,950 from 560,950",
    };
    EXPECT_EQ(probe->log, expected);
}

TEST_F(PhysicsRaycasterTest, PointerOverUiIsAskedPerFingerAndWorldObjectsDoNotCount)
{
    MakeWidget("Panel", {200, 200}, {-300, 0});
    MakeWidget("Cover", {100, 100}, {0, 300});
    auto covered = GameObject::Create("Covered gear");
    // 300 pixels at 192 a unit are 1.5625 units, which puts this gear behind the cover at (540,
    // 1260).
    covered->transform()->SetPosition(Vector3(0.0f, 300.0f / 192.0f, 0.0f));
    covered->AddComponent<BoxCollider2D>();
    struct Case
    {
        int finger;
        Vector2 at;
        bool overUi;
    };
    const Case cases[] = {
        {0, {240, 960}, true},  // on the panel
        {1, {540, 960}, false}, // on the gear, a world object
        {2, {900, 300}, false}, // on nothing
        {3, {540, 1260}, true}, // the cover above a gear
    };
    for (const Case& c : cases)
        Input::SimulateTouchBegin(c.finger, c.at);
    // Asked before a frame has run: the answers must already count touches that are only queued.
    for (const Case& c : cases)
        EXPECT_EQ(EventSystem::current()->IsPointerOverGameObject(c.finger), c.overUi) << "unread finger " << c.finger;
    Step(1);
    for (const Case& c : cases)
        EXPECT_EQ(EventSystem::current()->IsPointerOverGameObject(c.finger), c.overUi) << "finger " << c.finger;
    // Only finger 1 pressed the gear with the probe, and no finger lifts, so a single down is the
    // whole log.
    EXPECT_EQ(probe->log, std::vector<std::string>{"down 1 540,960 from 540,960"});
}
