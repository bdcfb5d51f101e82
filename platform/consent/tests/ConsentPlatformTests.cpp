/*
 * Checks the fixed answers of the headless platform, then asks it for an update under each of
 * three reachabilities. The completion is expected to have run by the time the call returns, so no
 * frame is stepped.
 */
#include <optional>

#include <gtest/gtest.h>

#include "platform/consent/ConsentPlatform.h"
#include "platform/runtime/Application.h"
#include "platform/testing/EngineFixture.h"

namespace Engine::ConsentPlatformTests
{
namespace
{

using ConsentPlatformTest = EngineFixture;

TEST_F(ConsentPlatformTest, HeadlessNeedsNoConsentAndAnswersAtOnceWithTheInternetErrorWhileOffline)
{
    IConsentPlatform& platform = ConsentPlatform::Current();
    EXPECT_EQ(platform.GetConsentStatus(), ConsentStatus::NotRequired);
    EXPECT_EQ(platform.GetPrivacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::NotRequired);
    EXPECT_TRUE(platform.CanRequestAds());
    // Code 0 stands for a completion without an error; the two reachable networks expect it.
    for (auto [reachability, code] : {std::pair{NetworkReachability::ReachableViaLocalAreaNetwork, 0},
                                      std::pair{NetworkReachability::ReachableViaCarrierDataNetwork, 0},
                                      std::pair{NetworkReachability::NotReachable, ConsentFormError::INTERNET_ERROR}})
    {
        Application::SetInternetReachability(reachability);
        // Starts empty, so a completion that was not called differs from one that reported no
        // error, which gives 0.
        std::optional<int> answered;
        platform.UpdateConsentInformation(
            [&answered](std::optional<ConsentFormError> error) { answered = error ? error->ErrorCode : 0; });
        EXPECT_EQ(answered, std::optional<int>(code));
    }
}

} // namespace
} // namespace Engine::ConsentPlatformTests
