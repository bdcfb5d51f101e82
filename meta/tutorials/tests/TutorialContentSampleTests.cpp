/*
 * Plays the repository's sample tutorial from start to finish. The content is copied into the
 * test's data folder and loaded, its controller template replaces the one built by the fixture,
 * and the test then acts as the player by pressing the continue button and clicking the overlay.
 * At the end the tutorial must be over, its flag set and the list no longer ready to start.
 */
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "gameplay/testing/GameplayContent.h"
#include "liveops/api/ATutorialSceneObjectReference.h"
#include "liveops/tutorials/TutorialFlag.h"
#include "liveops/tutorials/TutorialOverlays.h"
#include "meta/tutorials/tests/GameTutorialTestSupport.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/scene/Transform.h"
#include "platform/ui/events/EventSystem.h"

namespace Cogfront::TutorialContentSampleTests
{
namespace
{

using namespace Cogfront::GameTutorialTesting;

// The sample tutorial of the repository's content ("tutorials/"), loaded into a database of the test's own.
class TutorialContentSampleTest : public GameTutorialFixture
{
protected:
    void SetUp() override
    {
        GameTutorialFixture::SetUp();
        // Works on a copy, so the repository's own files stay untouched. The "tutorials" folder is
        // kept as a level of its own because the asset names used below begin with it.
        const std::filesystem::path content = dataFolder() / "content";
        std::filesystem::create_directories(content);
        std::filesystem::copy(Testing::RepositoryContentFolder() / "tutorials", content / "tutorials",
                              std::filesystem::copy_options::recursive);
        database = std::make_unique<Engine::AssetDatabase>(content);
        database->LoadAll();
    }
    void TearDown() override
    {
        // Clears the assets while the base fixture is still up; the database object itself lives
        // until the fixture is destroyed.
        database->Clear();
        GameTutorialFixture::TearDown();
    }

    // Hides the base fixture's Part template, so here a part is found by its path. The path must
    // exist, as the result of Find is used without a check.
    Engine::Ptr<Engine::GameObject> Part(const char* path) const
    {
        return manager->TutorialInstance()->transform()->Find(path)->gameObject();
    }

    std::unique_ptr<Engine::AssetDatabase> database;
};

TEST_F(TutorialContentSampleTest, TheSampleTutorialLoadsCleanAndPlaysOnItsTemplateUntilItsFlagIsSet)
{
    ASSERT_TRUE(database->FailedFiles().empty());
    EXPECT_FALSE(WasLogged(Engine::LogLevel::Warning, "tutorials/"));
    const auto welcome = database->Get<TutorialStepList>("tutorials/Welcome");
    const auto done = database->Get<Vesk::Tutorials::TutorialFlag>("tutorials/flags/WelcomeDone");
    ASSERT_NE(welcome, nullptr);
    ASSERT_NE(done, nullptr);
    // Has to come before the start, which makes the controller instance from the template.
    manager->SetTutorialControllerTemplate(database->Get<Engine::Prefab>("tutorials/TutorialController"));
    const auto play = Rect("Play", windows->gameObject());
    // The asset cannot name a scene object by itself, so the test fills in the button at run time.
    database->Get<Vesk::Tutorials::TutorialGameObjectReference>("tutorials/references/PlayButton")
        ->SetValue(play->gameObject());

    ASSERT_TRUE(manager->TryStartTutorialIfReady(welcome, {}));
    StepSeconds(0.5);
    Part("Continue")->GetComponent<Engine::Button>()->Press();
    StepSeconds(0.25);
    const auto overlay = Part("Overlays/Button")->GetComponent<Vesk::Tutorials::TutorialPointerEventListener>();
    // OnPointerClick is called directly and not through a raycast, so this check is what shows
    // that the overlay is up when the click arrives.
    ASSERT_TRUE(overlay->gameObject()->activeSelf());
    Vesk::Tutorials::TutorialPointerEventData click(Engine::EventSystem::current());
    overlay->OnPointerClick(click);
    StepSeconds(0.25);

    EXPECT_FALSE(manager->IsTutorialActive());
    EXPECT_TRUE(manager->IsTutorialFlagCompleted(done));
    EXPECT_FALSE(welcome->IsReadyToStart());
    // Checked a second time because the template's components read their fields when it is first
    // copied, which is after the load.
    EXPECT_TRUE(database->FailedFiles().empty());
}

} // namespace
} // namespace Cogfront::TutorialContentSampleTests
