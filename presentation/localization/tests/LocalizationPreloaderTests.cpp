/*
 * Checks how the preloader drives the localization service's start-up, once with a locale present
 * and once without. Load returns a task that needs frames to finish, so each test starts it, steps
 * the engine and then looks at the outcome.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/localization/Locale.h"
#include "platform/localization/LocalizationService.h"
#include "platform/object/Object.h"
#include "platform/testing/EngineFixture.h"
#include "presentation/localization/LocalizationPreloader.h"

namespace LocalizationPreloaderTestSupport
{

using namespace Engine;
using Vesk::Localization::LocalizationPreloader;

using LocalizationPreloaderTest = EngineFixture;

TEST_F(LocalizationPreloaderTest, ReportsProgressAfterEachWaitedFrameAndUsesTheMobileBehaviour)
{
    LocalizationService::AddLocale(MakeObject<Locale>("en"));
    // Set to the opposite of what is expected below, so the check proves that Load changed it.
    LocalizationService::SetInitializeSynchronously(true);
    auto preloader = MakeObject<LocalizationPreloader>();
    preloader->m_MobilePreloadBehavior = PreloadBehavior::PreloadAllLocales;
    std::vector<float> progress;
    Task<> load = preloader->Load([&](float value) { progress.push_back(value); });

    // No frame has been stepped yet, so both settings must be in place by the time Load returns
    // its task.
    EXPECT_FALSE(LocalizationService::initializeSynchronously());
    EXPECT_EQ(LocalizationService::preloadBehavior(), PreloadBehavior::PreloadAllLocales);
    EXPECT_TRUE(progress.empty()); // nothing before the first wait
    Step(4);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_NE(LocalizationService::SelectedLocale(), nullptr);
}

TEST_F(LocalizationPreloaderTest, AFailedStartUpIsLoggedAndTheLoadStillCompletes)
{
    auto preloader = MakeObject<LocalizationPreloader>(); // no locale: the start-up fails
    // Passing no progress callback must be accepted too.
    Task<> load = preloader->Load(nullptr);
    Step(4);
    // The failure shows in the log and not in the task, so a caller awaiting it carries on.
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_TRUE(log().ContainsFragment("Localization initialization failed! See exception below."));
}

} // namespace LocalizationPreloaderTestSupport
