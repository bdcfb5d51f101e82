/*
 * Tests the object switches and the toast call. The first group sets the engine's platform and
 * reads an object's active state. The second uses a scripted Android bridge whose UI thread runs
 * only when the test says so, which separates what `ShowMessage` answers at once from what happens
 * later.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/android/AndroidJava.h"
#include "platform/runtime/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/ScriptedAndroidBridge.h"
#include "utils/platforms/AndroidToast.h"
#include "utils/platforms/PlatformObjectDisabler.h"
#include "utils/platforms/PlatformUtils.h"

namespace PlatformTestSupport
{

using namespace Vesk::Utils;
using Engine::RuntimePlatform;

class PlatformObjectDisablerTest : public Engine::EngineFixture
{
};

TEST_F(PlatformObjectDisablerTest, SwitchesTheObjectByPlatformAndSwitch)
{
    struct Case
    {
        RuntimePlatform platform;
        bool ios, android, web, release;
        bool disabled;
    };
    // Rows pair a platform with its own switch, with the release switch, or with switches of other
    // platforms, which must not count. The last row sets all four on Linux and expects the object
    // to stay on.
    const Case cases[] = {
        {RuntimePlatform::Android, false, true, false, false, true},
        {RuntimePlatform::Android, false, false, false, true, true},
        {RuntimePlatform::Android, true, false, true, false, false},
        {RuntimePlatform::IPhonePlayer, true, false, false, false, true},
        {RuntimePlatform::IPhonePlayer, false, true, false, false, false},
        {RuntimePlatform::WebGLPlayer, false, false, true, false, true},
        {RuntimePlatform::WebGLPlayer, false, false, false, true, true},
        {RuntimePlatform::LinuxPlayer, true, true, true, true, false},
    };
    for (const Case& c : cases)
    {
        Engine::Application::SetPlatform(c.platform);
        EXPECT_EQ(PlatformUtils::GetCurrentBuildTarget(), c.platform);
        auto object = Engine::GameObject::Create("Switched");
        // Inactive while the component is added, so its first check comes after the switches are
        // set.
        object->SetActive(false);
        auto disabler = object->AddComponent<PlatformObjectDisabler>();
        disabler->SetSwitches(c.ios, c.android, c.web, c.release);
        EXPECT_EQ(disabler->IsDisabledOnCurrentPlatform(), c.disabled);
        object->SetActive(true); // enabling checks
        // The platform's number is printed on failure, as the rows share this one line.
        EXPECT_EQ(object->activeSelf(), !c.disabled) << static_cast<int>(c.platform);
    }
}

TEST_F(PlatformObjectDisablerTest, ChecksAgainWhenItStarts)
{
    Engine::Application::SetPlatform(RuntimePlatform::Android);
    auto object = Engine::GameObject::Create("Switched");
    // The object is active, so the component is enabled here with all its switches still false,
    // and the object stays on.
    auto disabler = object->AddComponent<PlatformObjectDisabler>();
    EXPECT_TRUE(object->activeSelf());
    disabler->SetSwitches(false, true, false, false);
    // Nothing re-enables the object after the switch is set, so it is the check in `Start`, run by
    // this step, that turns it off.
    Step(1);
    EXPECT_FALSE(object->activeSelf());
}

class AndroidToastTest : public Engine::EngineFixture
{
};

TEST_F(AndroidToastTest, HandsTheToastToTheUiThread)
{
    auto bridge = Engine::ScriptedAndroidBridge::Install();
    EXPECT_TRUE(AndroidToast::ShowMessage("Saved", true));
    // The call has already answered true, yet only the hand-over is in the journal: the toast is
    // made and shown once the UI thread runs.
    EXPECT_EQ(bridge->journal, (std::vector<std::string>{"activity.runOnUiThread"}));
    bridge->RunUiThread();
    EXPECT_EQ(bridge->journal,
              (std::vector<std::string>{"activity.runOnUiThread", "android.widget.Toast.makeText", "toast.show"}));
    const auto& arguments = bridge->staticArguments.at(0);
    // An assertion rather than an expectation, since the lines below index the arguments and must
    // not run on a shorter list.
    ASSERT_EQ(arguments.size(), 3u);
    EXPECT_EQ(arguments[0].As<Engine::Ptr<Engine::AndroidJavaObject>>(), bridge->activity);
    EXPECT_EQ(arguments[1].As<std::string>(), "Saved");
    // The duration argument is 1 for a long toast; the second call leaves `longDuration` at its
    // default and passes 0.
    EXPECT_EQ(arguments[2].As<int32_t>(), 1);

    AndroidToast::ShowMessage("Short");
    bridge->RunUiThread();
    EXPECT_EQ(bridge->staticArguments.at(1)[2].As<int32_t>(), 0);
}

// Goes through the failures in the order the call can meet them: no bridge, a bridge without an
// activity, a refused hand-over, and last an error raised on the UI thread.
TEST_F(AndroidToastTest, FailuresAreLoggedAndReportedAsFalse)
{
    EXPECT_FALSE(AndroidToast::ShowMessage("no bridge"));
    EXPECT_TRUE(log().Contains(
        "[AndroidToast] InvalidOperationException: The Android Java bridge is not available on this platform."));

    Engine::ScriptedAndroidBridge::Install(false);
    EXPECT_FALSE(AndroidToast::ShowMessage("no activity"));
    EXPECT_TRUE(log().Contains("[AndroidToast] No current activity to show the message on"));

    auto bridge = Engine::ScriptedAndroidBridge::Install();
    bridge->failingMethod = "runOnUiThread";
    EXPECT_FALSE(AndroidToast::ShowMessage("refused"));
    EXPECT_TRUE(log().Contains("[AndroidToast] Exception: java.lang.RuntimeException: runOnUiThread failed"));

    // A failure on the UI thread comes after the answer: it is logged the same way.
    bridge->failingMethod = "show";
    EXPECT_TRUE(AndroidToast::ShowMessage("late"));
    bridge->RunUiThread();
    EXPECT_TRUE(log().Contains("[AndroidToast] Exception: java.lang.RuntimeException: show failed"));
}

} // namespace PlatformTestSupport
