/*
 * Builds the world the tutorial tests run in. TutorialFixture starts a window manager and a
 * tutorials manager whose controllers come from a template made in code, and its helpers make
 * steps, lists, flags and references. A test begins a list with Start, lets frames pass and then
 * reads `journal`, where step signals and executed actions land in one sequence. Completed flags
 * go through a persistent variable, and the manager can be dropped and started anew within a test.
 */
#pragma once

// Test support of the tutorials: a step, list, controller and manager of the test's own kind, a controller
// template with its overlays, a window manager with its top UI layer and a save folder for the flags.

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/testing/DataContainerTestSupport.h"
#include "data/variables/persistent/PersistentListVariables.h"
#include "liveops/LiveopsModule.h"
#include "liveops/api/ATutorialSceneObjectReference.h"
#include "liveops/tutorials/ATutorialAction.h"
#include "liveops/tutorials/ATutorialController.h"
#include "liveops/tutorials/ATutorialStep.h"
#include "liveops/tutorials/ATutorialStepList.h"
#include "liveops/tutorials/ATutorialsManager.h"
#include "liveops/tutorials/TutorialFlag.h"
#include "liveops/tutorials/TutorialOverlays.h"
#include "platform/assets/Prefab.h"
#include "platform/input/Input.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/events/EventSystem.h"
#include "presentation/localization/LocalizedString.h"
#include "utils/conditions/ICondition.h"
#include "view/windows/WindowManager.h"

namespace Vesk::Tutorials::Testing
{

// A step whose bubble text is a plain public field and which has no sprite, so a test sets what is
// shown without needing assets.
class TestStep final : public ATutorialStep
{
public:
    Engine::Ptr<Localization::LocalizedString> BubbleMessage() const override { return Message; }
    bool TryToGetBubbleSprite(Engine::Ptr<Engine::Sprite>& sprite) const override
    {
        // The sprite is cleared as well, so a caller that ignores the result does not keep an old
        // one.
        sprite = nullptr;
        return false;
    }
    Engine::Ptr<Localization::LocalizedString> Message;
};

class TestStepList final : public ATutorialStepList<TestStep>
{
};

/// Notes its step signals in `StepJournal` (when set) as "entered <index>" and "exit <index>", from its creation on.
class TestController final : public ATutorialController<TestStepList, TestStep>
{
public:
    // Controllers are made from the template, so a test cannot hand one a journal before it
    // awakens; a static pointer reaches them all. Whoever owns the vector has to set this back to
    // null before the vector goes.
    static inline std::vector<std::string>* StepJournal = nullptr;

    using TutorialControllerCore::BlockRaycasts;
    Engine::Ptr<TutorialDragHelper> Drag() const { return DragHelper; }
    Engine::Ptr<TutorialPointerEventListener> Overlay() const { return ButtonHelper; }

protected:
    void Awake() override
    {
        // The base awakens first and the listeners follow at once, so the signals of the first
        // step are noted too.
        ATutorialController::Awake();
        SignalOnStepEntered().AddListener(StepSignal::Callback(
            [](Engine::Ptr<TestStep>, int32_t index) { Note("entered " + std::to_string(index)); }));
        SignalOnWillExitStep().AddListener(
            StepSignal::Callback([](Engine::Ptr<TestStep>, int32_t index) { Note("exit " + std::to_string(index)); }));
    }

private:
    static void Note(std::string entry)
    {
        if (StepJournal != nullptr)
            StepJournal->push_back(std::move(entry));
    }
};

/// A tutorials service keeping the identifiers of completed flags in a persistent string list.
class TestTutorialsManager final : public ATutorialsManager
{
public:
    using Variable = DataStructures::Variables::PersistentVariables::PersistentStringListVariable;

    bool IsTutorialFlagCompleted(const FlagPtr& flag) override
    {
        // The list may have no value yet, which reads as not completed, as does a null flag. The
        // order of the checks keeps both from being dereferenced.
        const auto& list = Flags->GetValue()->GetList();
        return flag != nullptr && list && std::ranges::find(*list, flag->SaveID()) != list->end();
    }
    void SetTutorialFlagCompleted(const FlagPtr& flag, bool completed) override
    {
        // The early return keeps an identifier from being added twice. It also covers clearing a
        // flag that is not set, so no list is created for nothing.
        if (flag == nullptr || IsTutorialFlagCompleted(flag) == completed)
            return;
        auto& list = Flags->GetValue()->GetList();
        if (!list)
            list.emplace();
        if (completed)
            list->push_back(flag->SaveID());
        else
            std::erase(*list, flag->SaveID());
        // The list was changed in place through a reference, so the variable has to be told that
        // it needs saving.
        Flags->SetDirty(Saving::Dirty::DirtyFlag::OnEndOfFrame);
    }
    std::vector<FlagPtr> GetAllTutorialFlags() override { return AllFlags; }

    Engine::Ptr<Variable> Flags;
    std::vector<FlagPtr> AllFlags;
};

/// An action that notes its name in the fixture's journal, or fails when told to.
class JournalAction final : public ATutorialAction
{
public:
    // The journal is held by reference and has to outlive the action; the fixture's Note passes
    // its own.
    JournalAction(std::vector<std::string>& journal, std::string name, bool fails = false)
        : _journal(journal), _name(std::move(name)), _fails(fails)
    {
    }
    void Execute() override
    {
        // A failing action throws before it notes anything, so its name does not appear in the
        // journal.
        if (_fails)
            throw std::runtime_error(_name + " failed");
        _journal.push_back(_name);
    }

private:
    std::vector<std::string>& _journal;
    std::string _name;
    bool _fails;
};

// `Holds` is public and read afresh on each call, so a test can switch the condition between two
// evaluations.
class FixedCondition final : public Engine::Object, public Conditions::ICondition
{
public:
    explicit FixedCondition(bool holds) : Holds(holds) {}
    bool Evaluate() override { return Holds; }
    bool Holds;
};

/// What the parts of the controller template are to lack.
struct ControllerTemplateParts
{
    // True builds the part and false leaves it out, so the default template is complete.
    bool DragHelper = true;
    bool ButtonHelper = true;
    bool TapToContinueButton = true;
};

class TutorialFixture : public Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        LiveOps::RegisterLiveopsModule(Engine::TypeRegistry::Global(), Engine::RebootRegistry::Global());
        // Set before the manager starts, so that no controller awakens without a journal to write
        // to.
        TestController::StepJournal = &journal;
        StartWindows();
        StartManager();
    }
    void TearDown() override
    {
        // Mouse button and time scale are static engine state and would carry over into the next
        // test.
        Engine::Input::SimulateMouseButton(0, false);
        Engine::Time::SetTimeScale(1.0f);
        // The journal dies with the fixture, so controllers that are still alive from here on must
        // not write to it.
        TestController::StepJournal = nullptr;
        DataContainerFixture::TearDown();
    }

    void StartWindows()
    {
        const auto canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::RectTransform>();
        canvas->AddComponent<Engine::Canvas>();
        windows = Engine::GameObject::Create("Windows", canvas->transform())->AddComponent<View::WindowManager>();
        ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    }
    /// A loaded (so registered) manager over the save folder with the controller template.
    void StartManager(ControllerTemplateParts parts = {})
    {
        manager = Engine::GameObject::Create("Tutorials")->AddComponent<TestTutorialsManager>();
        manager->Flags = MakeVariable<TestTutorialsManager::Variable>(MakeDefinition("progress"), "tutorials");
        // `allFlags` belongs to the fixture, so a manager started after DropManager knows the same
        // flags.
        manager->AllFlags = allFlags;
        manager->SetTutorialControllerTemplate(ControllerTemplate(parts));
        // ASSERT_TRUE can stand only in a method that returns void, so the loaded manager is
        // handed out through the member.
        ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
    }
    void DropManager()
    {
        // The object may have been destroyed already while the pointer is still set, hence the
        // check for life before destroying it.
        if (manager != nullptr && Engine::IsAlive(manager->gameObject()))
            Engine::DestroyImmediate(manager->gameObject());
        manager = nullptr;
    }

    static Engine::Ptr<Engine::RectTransform> Rect(const std::string& name,
                                                   const Engine::Ptr<Engine::GameObject>& parent)
    {
        auto rect = Engine::GameObject::Create(name, parent->transform())->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta({100, 100});
        return rect;
    }
    static Engine::Ptr<Engine::Prefab> ControllerTemplate(ControllerTemplateParts parts)
    {
        // `parts` is captured by value, so the filler stays valid even if it runs after this
        // method has returned.
        return Engine::Prefab::FromFiller("TutorialController", [parts](const Engine::Ptr<Engine::GameObject>& root) {
            root->AddComponent<Engine::RectTransform>();
            auto controller = root->AddComponent<TestController>();
            if (parts.DragHelper)
                controller->SetDragHelper(Rect("DragHelper", root)->gameObject()->AddComponent<TutorialDragHelper>());
            if (parts.ButtonHelper)
            {
                auto overlay = Rect("ButtonHelper", root)->gameObject();
                overlay->AddComponent<Engine::Image>();
                controller->SetButtonHelper(overlay->AddComponent<TutorialPointerEventListener>());
            }
            if (parts.TapToContinueButton)
            {
                auto continueObject = Rect("TapToContinue", root)->gameObject();
                auto image = continueObject->AddComponent<Engine::Image>();
                auto button = continueObject->AddComponent<Engine::Button>();
                button->SetTargetGraphic(image);
                controller->SetTapToContinueButton(button);
                auto hint = Rect("Hint", continueObject)->gameObject();
                controller->SetTapToContinueCanvasGroup(hint->AddComponent<Engine::CanvasGroup>());
            }
            // The darkener has no switch in `parts` and is in every template.
            auto darkener = Rect("Darkener", root)->gameObject();
            controller->SetBackgroundDarkener(darkener->AddComponent<Engine::CanvasGroup>());
        });
    }

    Engine::Ptr<TestStep> MakeStep(TutorialStepType type, const std::string& name = {})
    {
        auto step = Engine::MakeObject<TestStep>();
        step->SetStepType(type);
        step->SetStepName(name);
        // The bubble is off unless a test turns it on, so a step needs no message.
        step->SetShowBubble(false);
        return step;
    }
    static Engine::Ptr<TestStepList> List(const std::string& name, std::vector<Engine::Ptr<TestStep>> steps)
    {
        auto list = Engine::MakeObject<TestStepList>();
        list->SetName(name);
        list->SetAnalyticsID(name);
        list->SetSteps(std::move(steps));
        return list;
    }
    Engine::Ptr<TutorialFlag> Flag(const std::string& id)
    {
        auto flag = Engine::MakeObject<TutorialFlag>();
        flag->SetName(id);
        flag->SetSaveID(id);
        allFlags.push_back(flag);
        // The manager holds a copy of the fixture's vector, so the copy is renewed with each new
        // flag. Without a manager the flag waits in `allFlags` for the next StartManager.
        if (manager != nullptr)
            manager->AllFlags = allFlags;
        return flag;
    }
    static Engine::Ptr<TutorialGameObjectReference> Reference(const std::string& name,
                                                              const Engine::Ptr<Engine::GameObject>& value)
    {
        auto reference = Engine::MakeObject<TutorialGameObjectReference>();
        reference->SetName(name);
        reference->SetValue(value);
        return reference;
    }
    Engine::Ptr<ATutorialAction> Note(const std::string& name, bool fails = false)
    {
        return std::make_shared<JournalAction>(journal, name, fails);
    }

    /// Starts `list` and keeps its controller.
    Engine::Ptr<TestController> Start(const Engine::Ptr<TestStepList>& list, std::function<void()> onFinish = {})
    {
        // EXPECT_TRUE lets the test go on after a refused start. The cast below gives null when
        // there is no instance or it is of another type.
        EXPECT_TRUE(manager->TryStartTutorial(list, std::move(onFinish)));
        controller = std::dynamic_pointer_cast<TestController>(manager->TutorialInstance());
        return controller;
    }
    /// Frames covering `seconds` of the 1/64 s frame time, rounded up.
    void Wait(double seconds) { Step(static_cast<int>(seconds * 64.0) + 1); }

    Engine::Ptr<View::WindowManager> windows;
    Engine::Ptr<TestTutorialsManager> manager;
    Engine::Ptr<TestController> controller;
    std::vector<Engine::Ptr<TutorialFlag>> allFlags;
    std::vector<std::string> journal;
};

} // namespace Vesk::Tutorials::Testing
