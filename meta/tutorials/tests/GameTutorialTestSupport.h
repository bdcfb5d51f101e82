/*
 * Gives tutorial tests a working tutorials service in a scene built by code, so that no authored
 * content is needed. The fixture registers the module's types, then puts up the canvas, window
 * manager and event system, and then loads the service with its flags variable and controller
 * template already set. A test composes steps into a list and hands it to Start; a ManualWait then
 * holds a step until the test completes it. Parts of the running controller are looked up through
 * the service, since the first step can already be entered while Start is still running.
 */
#pragma once

// Test support of the game's tutorials: the game's tutorials service over a save folder, its controller template
// with overlays, bubble, spotlight, bubble anchors and the corner frame, a window manager with its top UI layer, and
// a wait that completes when the test says.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/testing/DataContainerTestSupport.h"
#include "gameplay/autoplay/HeadlessLevelScene.h"
#include "liveops/tutorials/TutorialBubbleController.h"
#include "liveops/tutorials/TutorialOverlays.h"
#include "liveops/tutorials/TutorialSpotlightController.h"
#include "liveops/tutorials/TutorialWaitUntils.h"
#include "meta/MetaModule.h"
#include "meta/tutorials/TutorialController.h"
#include "meta/tutorials/TutorialHighlightCornersController.h"
#include "meta/tutorials/TutorialStep.h"
#include "meta/tutorials/TutorialStepList.h"
#include "meta/tutorials/TutorialsManager.h"
#include "platform/assets/Prefab.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/events/EventSystem.h"
#include "view/windows/WindowManager.h"

namespace Cogfront::GameTutorialTesting
{

using namespace Entities::Tutorial::Scripts;

/// Completes when the test calls `Complete`.
class ManualWait final : public Vesk::Tutorials::ATutorialWaitUntil
{
public:
    // Keeps one callback, so registering again replaces the one before.
    void RegisterCallback(Callback callback) override { _callback = std::move(callback); }
    void Cancel() override { _callback = {}; }
    void Complete()
    {
        // The callback is moved into a local before it runs, so a Cancel or a new RegisterCallback
        // made during the call changes the member and not the function being executed. After
        // Cancel there is nothing to call and Complete does nothing.
        if (Callback callback = std::move(_callback))
            callback();
    }

private:
    Callback _callback;
};

// Base for tests that play game tutorials. Derived fixtures call its SetUp first and its TearDown
// last, because their own set-up uses the folder, windows and service made here.
class GameTutorialFixture : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        RegisterMetaModule(Engine::TypeRegistry::Global(), reboots);
        StartWindows();
        StartManager();
    }
    void TearDown() override
    {
        // Ends the tweens a test left running while the fixture's objects still exist, so that
        // none goes on into the next test.
        Engine::TweenManager::KillAll();
        DataContainerFixture::TearDown();
    }

    // Returns void because ASSERT_TRUE leaves the function it stands in with a plain return; the
    // same holds for StartManager.
    void StartWindows()
    {
        const auto canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::RectTransform>();
        canvas->AddComponent<Engine::Canvas>();
        windows = Engine::GameObject::Create("Windows", canvas->transform())->AddComponent<Vesk::View::WindowManager>();
        // Checks the returned task without stepping any frame, so the load has to finish within
        // the call.
        ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    }

    /// A loaded (so registered) game tutorials service over the save folder.
    void StartManager()
    {
        manager = Engine::GameObject::Create("Tutorials")->AddComponent<TutorialsManager>();
        // Completed tutorial flags are kept in the "tutorialFlags" variable of the "progress"
        // definition. Both the variable and the template are set before Load, so the service has
        // them when it starts.
        manager->SetTutorialFlagsVariable(
            MakeVariable<TutorialsManager::FlagsVariable>(MakeDefinition("progress"), "tutorialFlags"));
        manager->SetTutorialControllerTemplate(ControllerTemplate());
        ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
    }

    // Makes a child of `parent` whose size delta is `size`. With both anchors at one point that is
    // the size itself; with stretched anchors it is the difference from the parent's size.
    static Engine::Ptr<Engine::RectTransform> Rect(const std::string& name,
                                                   const Engine::Ptr<Engine::GameObject>& parent,
                                                   Engine::Vector2 size = {100.0f, 100.0f})
    {
        auto rect = Engine::GameObject::Create(name, parent->transform())->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta(size);
        return rect;
    }
    /// The game's controller with its overlays, a bubble under "Start", a spotlight, the default anchor "Default"
    /// and the anchor "TopLeft" (the spotlight's feather starts at 7), and a corner frame stretched over a target 120
    /// × 30.
    static Engine::Ptr<Engine::Prefab> ControllerTemplate()
    {
        return Engine::Prefab::FromFiller("TutorialController", [](const Engine::Ptr<Engine::GameObject>& root) {
            root->AddComponent<Engine::RectTransform>();
            auto controller = root->AddComponent<TutorialController>();
            controller->SetDragHelper(
                Rect("DragHelper", root)->gameObject()->AddComponent<Vesk::Tutorials::TutorialDragHelper>());
            auto overlay = Rect("ButtonHelper", root)->gameObject();
            overlay->AddComponent<Engine::Image>();
            controller->SetButtonHelper(overlay->AddComponent<Vesk::Tutorials::TutorialPointerEventListener>());
            auto continueObject = Rect("TapToContinue", root)->gameObject();
            auto button = continueObject->AddComponent<Engine::Button>();
            button->SetTargetGraphic(continueObject->AddComponent<Engine::Image>());
            controller->SetTapToContinueButton(button);
            // The canvas group sits on a child of the button's object, so fading the hint does not
            // fade the button's own image.
            controller->SetTapToContinueCanvasGroup(
                Rect("Hint", continueObject)->gameObject()->AddComponent<Engine::CanvasGroup>());

            auto bubble = Rect("Bubble", Rect("Start", root)->gameObject());
            // Position and scale start away from zero and one so that a test can tell whether
            // placing the bubble under an anchor really resets them.
            bubble->SetLocalPosition({5.0f, 6.0f, 0.0f});
            bubble->SetLocalScale({2.0f, 2.0f, 2.0f});
            controller->SetBubbleController(
                bubble->gameObject()->AddComponent<Vesk::Tutorials::TutorialBubbleController>());
            auto spotlight =
                Rect("Spotlight", root)->gameObject()->AddComponent<Vesk::Tutorials::TutorialSpotlightController>();
            // 7 differs from both the default feather of a step (2) and the 0.5 that tests use as
            // an override, so a reading of 7 means that no step has set the feather yet.
            spotlight->SetFeather(7.0f);
            controller->SetTutorialSpotlight(spotlight);
            controller->SetDefaultScreenParent(Rect("Default", root));
            // TopLeft is the one position with an anchor of its own; a step asking for another,
            // such as BotRight, ends up under "Default".
            controller->SetScreenPositionParents({{BubblePosition::TopLeft, Rect("TopLeft", root)}});

            // The zero size delta and anchors from (0, 0) to (1, 1) make the frame as large as its
            // target: 120 + 0 by 30 + 0.
            auto frame = Rect("Corners", Rect("Target", root, {120.0f, 30.0f})->gameObject(), {0.0f, 0.0f});
            frame->SetAnchorMin({0.0f, 0.0f});
            frame->SetAnchorMax({1.0f, 1.0f});
            auto corners = frame->gameObject()->AddComponent<TutorialHighlightCornersController>();
            corners->SetCanvasGroup(frame->gameObject()->AddComponent<Engine::CanvasGroup>());
            corners->SetArrowHighlight(Rect("Arrow", root)->gameObject()->AddComponent<Cogfront::StateOnlyToggle>());
            std::vector<Engine::Ptr<Engine::RectTransform>> pieces;
            // The pieces start at 10 × 10, a size the frame has to change when it is shown, so a
            // test can see whether they were fitted.
            for (const char* name : {"TL", "TR", "BL", "BR"})
                pieces.push_back(Rect(name, frame->gameObject(), {10.0f, 10.0f}));
            corners->SetCornerTransforms(std::move(pieces));
            corners->SetTutorialController(controller);
        });
    }

    static Engine::Ptr<TutorialStep> MakeStep(Vesk::Tutorials::TutorialStepType type)
    {
        auto step = Engine::MakeObject<TutorialStep>();
        step->SetStepType(type);
        // The bubble is switched off here, so a test that looks at it has to switch it on again
        // and give it a text.
        step->SetShowBubble(false);
        return step;
    }
    /// A step waiting for `wait`.
    static Engine::Ptr<TutorialStep> WaitingStep(const Engine::Ptr<ManualWait>& wait)
    {
        // The step shares `wait` with the test, which keeps its pointer to call Complete later.
        auto step = MakeStep(Vesk::Tutorials::TutorialStepType::WaitUntil);
        step->SetWaitUntil(wait);
        return step;
    }
    static Engine::Ptr<TutorialStepList> List(const std::string& name, std::vector<Engine::Ptr<TutorialStep>> steps)
    {
        auto list = Engine::MakeObject<TutorialStepList>();
        // One name serves as asset name and analytics ID, so tests can recognise a list by either.
        list->SetName(name);
        list->SetAnalyticsID(name);
        list->SetSteps(std::move(steps));
        return list;
    }
    // Uses EXPECT_TRUE because ASSERT_TRUE cannot stand in a function that returns a value. The
    // result is null when no tutorial is running or the instance is of another controller type.
    Engine::Ptr<TutorialController> Start(const Engine::Ptr<TutorialStepList>& list)
    {
        EXPECT_TRUE(manager->TryStartTutorial(list, {}));
        controller = std::dynamic_pointer_cast<TutorialController>(manager->TutorialInstance());
        return controller;
    }
    /// A part of the running controller (found from the service, so also while the controller starts).
    template <class T> Engine::Ptr<T> Part() const
    {
        // Needs a running tutorial, as the instance is used without a null check. It does not go
        // through `controller`, which is assigned only after TryStartTutorial has returned.
        return manager->TutorialInstance()->template GetComponentInChildren<T>(true);
    }

    Engine::RebootRegistry reboots;
    Engine::Ptr<Vesk::View::WindowManager> windows;
    Engine::Ptr<TutorialsManager> manager;
    // Null until Start has run; a later Start replaces it.
    Engine::Ptr<TutorialController> controller;
};

} // namespace Cogfront::GameTutorialTesting
