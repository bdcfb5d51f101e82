/*
 * Checks the frame wait first by polling it directly, then inside routines that the fixture steps
 * frame by frame, and last the helpers that start and stop routines. The routines write the
 * current frame number into their host's list whenever they run on, and the tests compare that
 * list with the frames expected.
 */
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/diagnostics/Exceptions.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/testing/EngineFixture.h"
#include "utils/coroutines/CoroutineUtility.h"
#include "utils/coroutines/WaitForFrames.h"

namespace CoroutineHelpersTestSupport
{

using Engine::IEnumerator;
using Vesk::Utils::WaitForFrames;
namespace CoroutineUtility = Vesk::Utils::CoroutineUtils::CoroutineUtility;

/// A host for routines: the frames at which its routines went on.
class Host final : public Engine::MonoBehaviour
{
public:
    std::vector<int> resumedAt;
};

// The coroutine keeps the raw pointer across its yield, so the host must still exist when the
// routine goes on.
IEnumerator WaitFrames(Host* host, int frames)
{
    co_yield std::make_shared<WaitForFrames>(frames);
    host->resumedAt.push_back(Engine::Time::frameCount());
}

IEnumerator Forever(Host* host)
{
    while (true)
    {
        host->resumedAt.push_back(Engine::Time::frameCount());
        co_yield nullptr;
    }
}

class CoroutineHelpersTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        host = Engine::GameObject::Create("Host")->AddComponent<Host>();
    }

    Engine::Ptr<Host> host;
};

TEST(WaitForFramesTest, KeepsWaitingForExactlyItsCountOfPolls)
{
    for (int frames : {1, 2, 5})
    {
        WaitForFrames wait(frames);
        for (int poll = 0; poll < frames; ++poll)
            EXPECT_TRUE(wait.keepWaiting()) << frames << " frames, poll " << poll;
        EXPECT_FALSE(wait.keepWaiting()) << frames;
        EXPECT_FALSE(wait.keepWaiting()) << frames; // over for good
    }
}

TEST(WaitForFramesTest, RejectsCountsBelowOne)
{
    for (int frames : {0, -1, INT_MIN})
    {
        try
        {
            WaitForFrames wait(frames);
            ADD_FAILURE() << frames << " was accepted";
        }
        catch (const Engine::ArgumentOutOfRangeException& error)
        {
            EXPECT_EQ(error.ParamName(), "frameCount");
            // The constructor passes only the sentence and the parameter name; the bracketed
            // ending is added by the exception type.
            EXPECT_EQ(std::string(error.what()), "Cannot wait for less that 1 frame (Parameter 'frameCount')");
        }
    }
}

TEST_F(CoroutineHelpersTest, ARoutineGoesOnExactlyTheCountOfFramesLater)
{
    for (int frames : {1, 2, 5})
    {
        host->resumedAt.clear();
        // Earlier rounds have already moved the frame counter on, so the expected frame is counted
        // from here.
        const int start = Engine::Time::frameCount();
        host->StartCoroutine(WaitFrames(host.get(), frames));
        // For a count of 5 this runs 4 frames, one short of the end. The two steps further down
        // cover the frame of resumption and one more, which shows that the routine records once.
        Step(frames - 1);
        EXPECT_TRUE(host->resumedAt.empty()) << frames;
        Step(2);
        EXPECT_EQ(host->resumedAt, (std::vector<int>{start + frames})) << frames;
    }
}

TEST_F(CoroutineHelpersTest, StartedRoutinesCanBeStoppedThroughTheirHandle)
{
    auto routine = CoroutineUtility::EnhancedStartCoroutine(host, Forever(host.get()));
    ASSERT_NE(routine, nullptr);
    Step(2);
    CoroutineUtility::EnhancedStopCoroutine(host, routine);
    EXPECT_FALSE(routine->IsRunning());
    Step(2);
    // Frame 0 is recorded by the start itself, which runs the routine up to its first yield. The
    // two steps add 1 and 2, and the steps after the stop add nothing.
    EXPECT_EQ(host->resumedAt, (std::vector<int>{0, 1, 2}));

    CoroutineUtility::EnhancedStopCoroutine(host, nullptr);
    CoroutineUtility::EnhancedStopCoroutine(nullptr, routine);
}

TEST_F(CoroutineHelpersTest, NoComponentStartsNothing)
{
    EXPECT_EQ(CoroutineUtility::EnhancedStartCoroutine(nullptr, Forever(host.get())), nullptr);
    // The pointer is still set after this, so the next call covers a component that is destroyed
    // rather than null.
    Engine::DestroyImmediate(host);
    EXPECT_EQ(CoroutineUtility::EnhancedStartCoroutine(host, Forever(host.get())), nullptr);
    EXPECT_TRUE(host->resumedAt.empty());
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "[CoroutineUtility] No component to run the routine on"), 2);
}

} // namespace CoroutineHelpersTestSupport
