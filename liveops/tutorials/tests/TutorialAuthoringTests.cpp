#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/tutorials/TutorialConditions.h"
#include "liveops/tutorials/tests/TutorialTestSupport.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/reflection/TypeBuilder.h"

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
                {"name": "Skip", "components": [{"$type": "Engine.Button"}]}]}})");
    }
    void UseControllerTemplate()
    {
        manager->SetTutorialControllerTemplate(database->Get<Engine::Prefab>("Controller"));
    }
    bool LoggedError(const std::string& fragment)
    {
        for (const std::string& message : log().Messages(Engine::LogLevel::Error))
            if (message.find(fragment) != std::string::npos)
                return true;
        return false;
    }

    std::filesystem::path content;
    std::unique_ptr<Engine::AssetDatabase> database;
};

const std::string ControllerParts = R"("DragHelper": "Overlays/Drag", "ButtonHelper": "Overlays/Button",
    "TapToContinueButton": "Continue", "TapToContinueCanvasGroup": "Continue/Hint", "BackgroundDarkener": "Darkener",
    "TapToContinueFadeDuration": 0.2, "_SkipButton": "Skip")";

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
    Wait(0.15);
    controller->ContinueButton()->Press();
    Wait(0.2);
    EXPECT_TRUE(manager->IsTutorialFlagCompleted(database->Get<TutorialFlag>("FirstTap")));
    EXPECT_EQ(journal, (std::vector<std::string>{"entered 0", "exit 0", "entered 1"}));
    Wait(0.15);
    controller->ContinueButton()->Press(); // the second step's own delay has not passed
    EXPECT_EQ(controller->CurrentStepIndex(), 1);

    const auto skip = controller->gameObject()->transform()->Find("Skip")->gameObject()->GetComponent<Engine::Button>();
    skip->Press();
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

    EXPECT_TRUE(LoggedError("Template 'Controller.json', field 'DragHelper': no object at 'Overlays/Missing' below "
                            "'Controller(Clone)'; left empty"));
    EXPECT_TRUE(LoggedError("Template 'Controller.json', field 'ButtonHelper': the object at 'Continue' below "
                            "'Controller(Clone)' has no TutorialPointerEventListener; left empty"));
    EXPECT_EQ(database->FailedFiles(), std::vector<std::string>{"Controller.json"});
    EXPECT_EQ(*ended, 1);
    EXPECT_TRUE(journal.empty());
    Step();
    EXPECT_FALSE(manager->IsTutorialActive());
}

} // namespace TutorialAuthoringTests
