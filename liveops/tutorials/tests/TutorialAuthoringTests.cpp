#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/tutorials/TutorialBubbleController.h"
#include "liveops/tutorials/TutorialConditions.h"
#include "liveops/tutorials/TutorialSpotlightController.h"
#include "liveops/tutorials/tests/TutorialTestSupport.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"

namespace TutorialAuthoringTests
{

using namespace Vesk::Tutorials;
using namespace Vesk::Tutorials::Testing;

// The test's step, list and controller kinds under authored names, and the content folder of an asset database.
class TutorialAuthoringTest : public TutorialFixture
{
protected:
    void SetUp() override
    {
        TutorialFixture::SetUp();
        auto& types = Engine::TypeRegistry::Global();
        if (types.FindModule("tutorials_authoring_tests") == nullptr)
        {
            types.AddModule(
                Engine::ModuleInfo{"tutorials_authoring_tests", "TutorialAuthoringTests", false, {"Vesk.LiveOps"}});
            const std::string prefix = "TutorialAuthoringTests.";
            types.Register<TestStep>(prefix + "Step").Base<ATutorialStep>().Factory();
            types.Register<TestStepList>(prefix + "StepList").Base<ATutorialStepList<>>().Factory();
            types.Register<TestController>(prefix + "Controller").Base<Detail::TutorialControllerCore>().Factory();
        }
        content = dataFolder() / "content";
        std::filesystem::create_directories(content);
        database = std::make_unique<Engine::AssetDatabase>(content);
    }
    void TearDown() override
    {
        DropManager();
        database->Clear();
        TutorialFixture::TearDown();
    }

    void Write(const std::string& path, const std::string& json) const { std::ofstream(content / path) << json; }
    // A controller template whose parts are named by the given fields.
    void WriteController(const std::string& partFields) const
    {
        Write("Controller.json", R"({"$type": "Engine.Prefab", "root": {"name": "Controller",
            "components": [{"$type": "Engine.RectTransform"},
                           {"$type": "TutorialAuthoringTests.Controller", )" +
                                     partFields + R"(}],
            "children": [
                {"name": "Overlays", "components": [{"$type": "Engine.RectTransform"}], "children": [
                    {"name": "Drag", "components": [{"$type": "Engine.RectTransform"},
                        {"$type": "Vesk.Tutorials.TutorialDragHelper", "_raycastBlocker": "Blocker"}],
                     "children": [{"name": "Blocker", "components": [{"$type": "Engine.Image"}]}]},
                    {"name": "Button", "components": [{"$type": "Engine.RectTransform"}, {"$type": "Engine.Image"},
                        {"$type": "Vesk.Tutorials.TutorialPointerEventListener"}]}]},
                {"name": "Continue", "components": [{"$type": "Engine.RectTransform"}, {"$type": "Engine.Image"},
                    {"$type": "Engine.Button"}],
                 "children": [{"name": "Hint", "components": [{"$type": "Engine.CanvasGroup"}]}]},
                {"name": "Darkener", "components": [{"$type": "Engine.CanvasGroup"}]},
                {"name": "Spotlight", "components": [{"$type": "Engine.RectTransform"},
                    {"$type": "Vesk.Tutorials.TutorialSpotlightController", "_SpotlightImage": "",
                     "_SpotlightTransform": "Box", "_Feather": 3, "MaxCornerRadius": 12, "_FocusAnimDuration": 0.5,
                     "_ShadowColor": {"r": 0, "g": 0, "b": 0, "a": 0.7}},
                    {"$type": "Engine.Image"}],
                 "children": [{"name": "Box", "components": [{"$type": "Engine.RectTransform"}]}]},
                {"name": "Bubble", "components": [{"$type": "Vesk.Tutorials.TutorialBubbleController",
                    "_BubbleAnimator": "", "_BubbleText": "Text", "_IgnoreTimeScale": true},
                    {"$type": "Engine.Animator"}],
                 "children": [{"name": "Text", "components": [{"$type": "Engine.LocalizeStringEvent"}]}]},
                {"name": "Skip", "components": [{"$type": "Engine.Button"}]}]}})");
    }
    void UseControllerTemplate()
    {
        manager->SetTutorialControllerTemplate(database->Get<Engine::Prefab>("Controller"));
    }

    std::filesystem::path content;
    std::unique_ptr<Engine::AssetDatabase> database;
};

const std::string ControllerParts = R"("DragHelper": "Overlays/Drag", "ButtonHelper": "Overlays/Button",
    "TapToContinueButton": "Continue", "TapToContinueCanvasGroup": "Continue/Hint", "BackgroundDarkener": "Darkener",
    "TutorialSpotlight": "Spotlight", "BubbleController": "Bubble", "TapToContinueFadeDuration": 0.2,
    "_SkipButton": "Skip")";

TEST_F(TutorialAuthoringTest, AnAuthoredTutorialPlaysOnAnAuthoredControllerAndResumesAfterItsDoneStep)
{
    WriteController(ControllerParts);
    Write("FirstTap.json", R"({"$type": "Vesk.Tutorials.TutorialFlag", "_UniqueID": "first_tap"})");
    Write("Intro.json", R"({"$type": "TutorialAuthoringTests.StepList", "_AnalyticsID": "intro",
        "_StartConditions": [{"$type": "Vesk.Tutorials.TutorialCondition",
            "_SourceVal": {"$type": "Vesk.Tutorials.RemoteConfigTutorialCondition", "_RemoteConfigId": "intro_on"},
            "_ActivationRule": 2, "_ActivationVal": 0}],
        "_Steps": [
            {"$type": "TutorialAuthoringTests.Step", "_StepName": "Welcome", "_ShowBubble": false,
             "_SkipStepIfAnyTrue": [{"$type": "Vesk.Tutorials.IsTutorialFlagCompleted", "_Flag": {"$ref": "FirstTap"}}],
             "_ExecuteOnExit": [{"$type": "Vesk.Tutorials.MarkTutorialFlagCompleted", "_Flag": {"$ref": "FirstTap"}}]},
            {"$type": "TutorialAuthoringTests.Step", "_StepName": "Second", "_ShowBubble": false,
             "_TapToContinueDelay": 0.5}]})");
    database->LoadAll();
    ASSERT_TRUE(database->FailedFiles().empty());
    const auto intro = database->Get<TestStepList>("Intro");
    ASSERT_NE(intro, nullptr);
    manager->AllFlags = {database->Get<TutorialFlag>("FirstTap")};
    UseControllerTemplate();

    // The remote switch is not cached, so it reads 0, which the start condition asks for.
    ASSERT_TRUE(manager->TryStartTutorialIfReady(intro, {}));
    controller = std::dynamic_pointer_cast<TestController>(manager->TutorialInstance());
    ASSERT_NE(controller, nullptr);
    const auto part = [this](const char* path) { return controller->transform()->Find(path)->gameObject(); };
    const auto spotlight = part("Spotlight")->GetComponent<TutorialSpotlightController>();
    EXPECT_FLOAT_EQ(spotlight->Feather(), 3.0f);
    EXPECT_FLOAT_EQ(spotlight->MaxCornerRadius(), 12.0f);
    EXPECT_EQ(part("Bubble")->GetComponent<TutorialBubbleController>()->BubbleAnimator(),
              part("Bubble")->GetComponent<Engine::Animator>());
    Wait(0.15);
    controller->ContinueButton()->Press();
    Wait(0.2);
    EXPECT_TRUE(manager->IsTutorialFlagCompleted(database->Get<TutorialFlag>("FirstTap")));
    EXPECT_EQ(journal, (std::vector<std::string>{"entered 0", "exit 0", "entered 1"}));
    Wait(0.15);
    controller->ContinueButton()->Press(); // the second step's own delay has not passed
    EXPECT_EQ(controller->CurrentStepIndex(), 1);

    part("Skip")->GetComponent<Engine::Button>()->Press();
    Step();
    EXPECT_FALSE(manager->IsTutorialActive());

    journal.clear();
    Start(intro);
    EXPECT_EQ(journal, (std::vector<std::string>{"entered 1"}));
    EXPECT_TRUE(database->FailedFiles().empty());
}

TEST_F(TutorialAuthoringTest, ATemplatePartThatIsNotThereIsReportedAndTheTutorialEndsAtOnce)
{
    WriteController(
        R"("DragHelper": "Overlays/Missing", "ButtonHelper": "Continue", "TapToContinueButton": "Continue")");
    database->LoadAll();
    UseControllerTemplate();
    auto ended = std::make_shared<int>(0);

    Start(List("Intro", {MakeStep(TutorialStepType::TapToContinue)}), [ended] { ++*ended; });

    EXPECT_TRUE(WasLogged(Engine::LogLevel::Error,
                          "Template 'Controller.json', field 'DragHelper': no object at 'Overlays/Missing' below "
                          "'Controller(Clone)'; left empty"));
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Error,
                          "Template 'Controller.json', field 'ButtonHelper': the object at 'Continue' below "
                          "'Controller(Clone)' has no TutorialPointerEventListener; left empty"));
    EXPECT_EQ(database->FailedFiles(), std::vector<std::string>{"Controller.json"});
    EXPECT_EQ(*ended, 1);
    EXPECT_TRUE(journal.empty());
    Step();
    EXPECT_FALSE(manager->IsTutorialActive());
}

TEST_F(TutorialAuthoringTest, AnAuthoredShowTriggerPointsTheTutorialsReferencesAtItsViewsObjects)
{
    WriteController(ControllerParts);
    Write("PlayButton.json", R"({"$type": "Vesk.Tutorials.TutorialGameObjectReference"})");
    Write("ShopButton.json", R"({"$type": "Vesk.Tutorials.TutorialGameObjectReference"})");
    Write("Intro.json", R"({"$type": "TutorialAuthoringTests.StepList", "_Steps": [
        {"$type": "TutorialAuthoringTests.Step", "_StepType": 1, "_ClickTarget": {"$ref": "PlayButton"}}]})");
    Write("View.json", R"({"$type": "Engine.Prefab", "root": {"name": "View",
        "components": [{"$type": "Engine.RectTransform"}, {"$type": "Vesk.Tutorials.TriggerTutorialOnShow",
            "TutorialPreset": {"$ref": "Intro"},
            "ReferencedObjects": [{"ReferenceID": {"$ref": "PlayButton"}, "Value": "Panel/Play"},
                                  {"ReferenceID": {"$ref": "ShopButton"}, "Value": "Panel/Shop"}]}],
        "children": [{"name": "Panel", "components": [{"$type": "Engine.RectTransform"}],
            "children": [{"name": "Play", "components": [{"$type": "Engine.RectTransform"}]}]}]}})");
    database->LoadAll();
    UseControllerTemplate();
    const auto screen = Engine::GameObject::Create("Screen");
    screen->AddComponent<Engine::RectTransform>();
    screen->AddComponent<Engine::Canvas>();

    const auto view = Engine::Instantiate(database->Get<Engine::Prefab>("View"), screen->transform());
    ASSERT_NE(view, nullptr);
    Step();

    ASSERT_TRUE(manager->IsTutorialActive());
    EXPECT_EQ(database->Get<TutorialGameObjectReference>("PlayButton")->GetValue(),
              view->transform()->Find("Panel/Play")->gameObject());
    EXPECT_EQ(database->Get<TutorialGameObjectReference>("ShopButton")->GetValue(), nullptr);
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Error,
                          "Template 'View.json', field 'Value': no object at 'Panel/Shop' below 'View(Clone)'"));
}

TEST_F(TutorialAuthoringTest, AStepThatCannotDoItsTaskIsWarnedAboutAndABadValueIsReported)
{
    struct Case
    {
        const char* step;
        Engine::LogLevel level;
        const char* message;
        bool loads;
    };
    const std::vector<Case> cases = {
        {R"("_StepType": 3)", Engine::LogLevel::Warning,
         "_WaitUntil' is missing: the step waits until the tutorial is skipped or cancelled", true},
        {R"("_StepType": 1)", Engine::LogLevel::Warning, "_ClickTarget' is missing: the step fails when it starts",
         true},
        {R"("_StepType": 2, "_DragFrom": {"$ref": "Slot"})", Engine::LogLevel::Warning,
         "_DragTo' is missing: the step fails when it starts", true},
        {R"("_OverlayType": 2)", Engine::LogLevel::Warning,
         "_AdditionalSpotlightTargets' At least one spotlight target is required for this step type.", true},
        {R"("_StepType": 1, "_ClickTarget": {"$ref": "Slot"}, "_OverlayType": 2,
            "_AdditionalSpotlightTargets": [{"$ref": "Slot"}])",
         Engine::LogLevel::Warning,
         "_AdditionalSpotlightTargets' Click Target becomes a Spotlight Target automatically, adding it manually is "
         "unnecessary.",
         true},
        {R"("_StepType": 9)", Engine::LogLevel::Error, "is 9, which is no TutorialStepType (0 to 6); left unchanged",
         true},
        {R"("_SecondsToWait": -1)", Engine::LogLevel::Error, "_SecondsToWait", false},
    };
    Write("Slot.json", R"({"$type": "Vesk.Tutorials.TutorialGameObjectReference"})");
    for (size_t i = 0; i < cases.size(); ++i)
        Write("Case" + std::to_string(i) + ".json",
              R"({"$type": "TutorialAuthoringTests.StepList", "_Steps": [{"$type": "TutorialAuthoringTests.Step", )" +
                  std::string(cases[i].step) + "}]}");
    database->LoadAll();

    for (size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE(cases[i].step);
        const std::string file = "Case" + std::to_string(i) + ".json";
        EXPECT_TRUE(WasLogged(cases[i].level, "Asset '" + file + "': field '_Steps[0]."));
        EXPECT_TRUE(WasLogged(cases[i].level, cases[i].message));
        const auto list = database->Get<TestStepList>("Case" + std::to_string(i));
        ASSERT_EQ(list != nullptr, cases[i].loads);
        if (list != nullptr)
        {
            EXPECT_EQ(list->StepCount(), 1);
        }
    }
    // A value that is no step type leaves the step as it was.
    EXPECT_EQ(database->Get<TestStepList>("Case5")->StepAt(0)->StepType(), TutorialStepType::TapToContinue);
}

TEST_F(TutorialAuthoringTest, AListWithoutStepsOrWithAChainThatNeverFollowsIsWarnedAbout)
{
    struct Case
    {
        const char* fields;
        const char* message;
    };
    const std::vector<Case> cases = {
        {R"("_Steps": [])", "'_Steps' is empty: the tutorial has no step to show"},
        {R"("_Steps": [null, {"$type": "TutorialAuthoringTests.Step"}])", "'_Steps[0]' is empty: it is passed over"},
        {R"("_HasChainedStepList": true)",
         "'_HasChainedStepList' is set, but '_ChainedStepList' is empty: no list follows this one"},
        {R"("_ChainedStepList": {"$ref": "Next"})",
         "'_ChainedStepList' is set, but '_HasChainedStepList' is not: the chained list never starts"},
    };
    Write("Next.json",
          R"({"$type": "TutorialAuthoringTests.StepList", "_Steps": [{"$type": "TutorialAuthoringTests.Step"}]})");
    for (size_t i = 0; i < cases.size(); ++i)
        Write("List" + std::to_string(i) + ".json",
              R"({"$type": "TutorialAuthoringTests.StepList", )" + std::string(cases[i].fields) + "}");
    database->LoadAll();

    for (size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE(cases[i].fields);
        EXPECT_TRUE(WasLogged(Engine::LogLevel::Warning,
                              "Asset 'List" + std::to_string(i) + ".json' (StepList): " + cases[i].message));
        EXPECT_NE(database->Get<TestStepList>("List" + std::to_string(i)), nullptr);
    }
    EXPECT_FALSE(WasLogged(Engine::LogLevel::Warning, "Next.json"));
    EXPECT_TRUE(database->FailedFiles().empty());
}

} // namespace TutorialAuthoringTests
