/*
 * Drives the view helper components in a live scene and checks what they leave behind: a target's
 * active flag, a variable's value, a world position, a count of signals. The fixture makes one
 * shown screen view, and most helpers are created beneath it, so that hiding or showing the screen
 * is what sets them off. Where a result depends on an update, a destruction or a tween, the test
 * calls Step() before it looks.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "data/variables/BoolVariable.h"
#include "gameplay/utils/camera/CameraService.h"
#include "meta/viewhelpers/AViewBehaviourVariableSetter.h"
#include "meta/viewhelpers/ConditionEvaluateBehaviour.h"
#include "meta/viewhelpers/TweenAnimationTransitionOverlay.h"
#include "meta/viewhelpers/ViewVisibilityRequirement.h"
#include "meta/viewhelpers/ViewportAnchor.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "utils/conditions/ICondition.h"
#include "view/views/ParentViewBehaviour.h"
#include "view/views/ViewIdentifier.h"

namespace Cogfront::ViewHelpersTests
{
namespace
{

using namespace Entities::View::General::Scripts;
using Engine::GameObject;
using Engine::Ptr;

// A condition worked by hand: Evaluate() gives whatever `holds` is at that moment, so a test can
// change the answer between two triggers while the view keeps the same condition object.
class Switch final : public Engine::Object, public Vesk::Conditions::ICondition
{
public:
    bool Evaluate() override { return holds; }
    bool holds = true;
};

class ScreenView final : public Vesk::View::ParentViewBehaviour
{
};

// A shown parent view; helpers are made under it, wired while inactive.
class ViewHelpersTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        screen = GameObject::Create("Screen")->AddComponent<ScreenView>();
    }

    // Activation comes last, so whatever T does on being enabled sees the wired fields instead of
    // their defaults. `wire` runs before this returns, so it may capture the test's locals by
    // reference.
    template <class T> Ptr<T> Under(const std::string& name, const std::function<void(T&)>& wire)
    {
        const auto object = GameObject::Create(name, screen->transform());
        object->SetActive(false);
        const auto made = object->AddComponent<T>();
        wire(*made);
        object->SetActive(true);
        return made;
    }

    // Hides first because the screen is normally shown already, and a show alone would then change
    // nothing. It ends shown, so calls can follow one another.
    void HideAndShow()
    {
        screen->SetForceHidden(true);
        screen->SetForceHidden(false);
    }

    Ptr<ScreenView> screen;
};

TEST_F(ViewHelpersTest, AConditionalViewEvaluatesAtTheMomentsOfItsTrigger)
{
    const auto target = GameObject::Create("Target");
    const auto condition = Engine::MakeObject<Switch>();
    const auto view = Under<ConditionalView>("Conditional", [&](ConditionalView& made) {
        made.m_Trigger = ConditionTrigger::OnCreated | ConditionTrigger::OnShow;
        made.m_Target = target;
    });
    // Undoes what the evaluation on creation did to the target, so that the check below can only
    // pass through the show that follows.
    target->SetActive(false);
    HideAndShow();
    // No condition has been set yet and the target still becomes active: a missing condition
    // counts as one that holds.
    EXPECT_TRUE(target->activeSelf()) << "again on each show";

    view->m_Condition = condition;
    condition->holds = false;
    HideAndShow();
    EXPECT_FALSE(target->activeSelf());
    view->gameObject()->SetActive(false);
    condition->holds = true;
    view->gameObject()->SetActive(true); // enabling is not among its moments, showing is
    EXPECT_TRUE(target->activeSelf());

    const auto created = GameObject::Create("Created");
    created->SetActive(false);
    Under<ConditionalView>("OnlyFirstUpdate", [&](ConditionalView& made) {
        made.m_Trigger = ConditionTrigger::OnFirstUpdate;
        made.m_Target = created;
    });
    // Creating and activating the view must leave the target alone; with this trigger the
    // evaluation waits for the frame that Step() runs.
    EXPECT_FALSE(created->activeSelf());
    Step();
    EXPECT_TRUE(created->activeSelf());
}

TEST_F(ViewHelpersTest, AnOnHideSetterWritesOnlyAfterItsViewWasShown)
{
    // Hidden before the setter exists, so that activating the setter does not count as its view
    // being shown.
    screen->SetForceHidden(true);
    const auto variable = Engine::MakeObject<Vesk::DataStructures::Variables::BoolVariable>();
    const auto setter = Under<ViewBehaviourBoolVariableSetter>("Setter", [&](ViewBehaviourBoolVariableSetter& made) {
        made.m_Variable = variable;
        made.m_EventType = ViewBehaviourEvent::OnHide;
        made.m_SetTo = true;
    });
    // Disabling and destroying could both pass for a hide. Neither may write, as the view was
    // never visible, and Step() gives the destruction a frame to take effect before the value is
    // read.
    setter->gameObject()->SetActive(false);
    setter->gameObject()->SetActive(true);
    Engine::Destroy(setter->gameObject());
    Step();
    EXPECT_FALSE(variable->GetValue()) << "never shown";

    const auto shown = Under<ViewBehaviourBoolVariableSetter>("Shown", [&](ViewBehaviourBoolVariableSetter& made) {
        made.m_Variable = variable;
        made.m_EventType = ViewBehaviourEvent::OnHide;
        made.m_SetTo = true;
    });
    // The show itself writes nothing but makes the next hide count, hence a check on either side
    // of that hide.
    screen->SetForceHidden(false);
    EXPECT_FALSE(variable->GetValue());
    screen->SetForceHidden(true);
    EXPECT_TRUE(variable->GetValue());
}

TEST_F(ViewHelpersTest, AViewportAnchorSitsAtItsPointPlusItsOffsetAndFollowsItsPresets)
{
    // A square screen has aspect 1, and an orthographic size of 5 is half the height, so the
    // camera sees 10 by 10 units. Centred on (10, 20), that is x from 5 to 15 and y from 15 to 25,
    // on which the expected positions rest.
    Engine::Screen::SetResolution(1000, 1000);
    const auto cameraObject = GameObject::Create("Camera");
    cameraObject->SetActive(false);
    const auto camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    cameraObject->transform()->SetPosition({10.0f, 20.0f, 0.0f});
    cameraObject->AddComponent<CameraService>();
    cameraObject->SetActive(true);

    const auto anchor = Under<ViewportAnchor>("Anchor", [](ViewportAnchor& made) {
        made.m_AnchorPoint.SetValue({1.0f, 0.0f});
        made.m_Offset = {-1.0f, 0.0f, 0.0f};
    });
    // Viewport (1, 0) is the lower right corner, world (15, 15); the offset of -1 in x brings the
    // anchor to (14, 15).
    const Engine::Vector3 corner = camera->ViewportToWorldPoint({1.0f, 0.0f, anchor->transform()->position().z});
    EXPECT_EQ(anchor->transform()->position(), corner + Engine::Vector3(-1.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(anchor->transform()->position().x, 14.0f);
    EXPECT_FLOAT_EQ(anchor->transform()->position().y, 15.0f);

    // The preset replaces the offset and does not add to it: (15, 15) + (0, 2) = (15, 17), where
    // adding would leave x at 14.
    Engine::MakeObject<ViewportAnchorOffsetStatePreset>(Engine::Vector3(0.0f, 2.0f, 0.0f))->ApplyTo(anchor);
    EXPECT_FLOAT_EQ(anchor->transform()->position().x, 15.0f);
    EXPECT_FLOAT_EQ(anchor->transform()->position().y, 17.0f);
    // The y of 3 is limited to 1, which makes the point the upper left corner, (5, 25). The offset
    // of (0, 2) from the previous preset still applies, so the anchor lands on (5, 27).
    Engine::MakeObject<ViewportAnchorPointStatePreset>(Engine::Vector2(0.0f, 3.0f))->ApplyTo(anchor);
    EXPECT_EQ(anchor->m_AnchorPoint.Value(), Engine::Vector2(0.0f, 1.0f)) << "kept within its limits";
    EXPECT_FLOAT_EQ(anchor->transform()->position().x, 5.0f);
    EXPECT_FLOAT_EQ(anchor->transform()->position().y, 27.0f);
    // Applied to the anchor, this point would move x to 10. Given the screen view, the preset must
    // do nothing.
    Engine::MakeObject<ViewportAnchorPointStatePreset>(Engine::Vector2(0.5f, 0.5f))->ApplyTo(screen);
    EXPECT_FLOAT_EQ(anchor->transform()->position().x, 5.0f) << "another target is ignored";
}

TEST_F(ViewHelpersTest, AViewportAnchorUnderACameraOffTheOriginKeepsItsDepthOnEachRefresh)
{
    Engine::Screen::SetResolution(1000, 1000);
    const auto cameraObject = GameObject::Create("Camera");
    cameraObject->SetActive(false);
    const auto camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    // With the camera at z = -10 and the anchor at z = 2, the distance from the camera is 12 while
    // the world z is 2. The previous test has its camera at z = 0, where the two are equal and
    // confusing them would go unnoticed.
    cameraObject->transform()->SetPosition({10.0f, 20.0f, -10.0f});
    cameraObject->AddComponent<CameraService>();
    cameraObject->SetActive(true);

    const auto anchor = Under<ViewportAnchor>("Anchor", [](ViewportAnchor& made) {
        made.transform()->SetPosition({0.0f, 0.0f, 2.0f});
        made.m_AnchorPoint.SetValue({1.0f, 0.0f});
    });
    // The same offset is set three times because a mistake in depth could add up: one refresh may
    // look right while the next starts from a shifted z.
    for (int refresh = 0; refresh < 3; ++refresh)
    {
        anchor->SetOffset({-1.0f, 0.0f, 0.0f});
        EXPECT_FLOAT_EQ(anchor->transform()->position().x, 14.0f) << refresh;
        EXPECT_FLOAT_EQ(anchor->transform()->position().y, 15.0f) << refresh;
        EXPECT_FLOAT_EQ(anchor->transform()->position().z, 2.0f) << refresh;
    }
}

TEST_F(ViewHelpersTest, TheVisibilityRequirementFollowsItsViewAndWithoutOneLogsAndIsFalse)
{
    const auto requirement = Engine::MakeObject<ViewVisibilityRequirement>();
    EXPECT_FALSE(requirement->GetValue());
    // One query gives one logged error as well as the false result.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "[ViewVisibilityRequirement] View ID is null"), 1);

    requirement->m_ViewID = Engine::MakeObject<Vesk::View::ViewIdentifier>();
    int changes = 0;
    Engine::Signal<>::Callback counted([&changes] { ++changes; });
    requirement->StateChangedSignal().AddListener(counted);
    requirement->RegisterListeners();
    requirement->m_ViewID->SetVisible(true);
    EXPECT_TRUE(requirement->GetValue());
    requirement->m_ViewID->SetVisible(false);
    // Becoming visible and becoming hidden raise one change each.
    EXPECT_EQ(changes, 2);
    requirement->UnregisterListeners();
    // `counted` is still attached to the requirement's signal, so the unchanged count shows that
    // the requirement itself no longer listens to its view ID.
    requirement->m_ViewID->SetVisible(true);
    EXPECT_EQ(changes, 2);
}

TEST_F(ViewHelpersTest, TheTransitionOverlayStartsHiddenAndItsAnimationsShowAndHideIt)
{
    const auto overlay = GameObject::Create("Overlay")->AddComponent<TweenAnimationTransitionOverlay>();
    Ptr<TweenAnimationTransitionOverlay> registered;
    // The lookup succeeds although the overlay's object is inactive, so code that needs the
    // overlay can find it while it is hidden.
    EXPECT_TRUE(Vesk::Core::GlobalManager::AGame::TryGetService(registered));
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    // The animation does the showing, so the overlay has to be played and given a frame before its
    // active flag is checked.
    overlay->AnimateIn()->Play();
    Step();
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
    overlay->AnimateOut()->Play();
    Step();
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
}

} // namespace
} // namespace Cogfront::ViewHelpersTests
