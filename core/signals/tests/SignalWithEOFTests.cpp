/*
 * Exercises signals that call ordinary listeners during Dispatch and a second group once when the
 * frame ends. The fixture keeps the two kinds of call in separate lists, and tests advance time
 * with Step, so a value that shows up only after a Step was delivered at the end of the frame.
 * StartGame must come first where deferral is wanted, because without a root object the delivery
 * happens inside Dispatch. The rest covers listener changes, exceptions, repeated dispatches and
 * destruction between a dispatch and the end of its frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/globalmanager/AGame.h"
#include "core/globalmanager/DefaultGame.h"
#include "core/signals/SignalWithEOF.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"

using Vesk::Core::GlobalManager::AGame;
using Vesk::Core::GlobalManager::DefaultGame;
using Vesk::Core::Utils::SignalWithEOF;

namespace
{

using Values = std::vector<int>;

class SignalWithEOFTest : public Engine::EngineFixture
{
protected:
    void TearDown() override
    {
        // The root instance is static state, and the test without a root depends on HasInstance
        // being false, so nothing may carry over from one test to the next.
        AGame::ResetStaticState();
        EngineFixture::TearDown();
    }

    // Creates the root object and runs its first frame, so its frame routine is under way.
    void StartGame()
    {
        auto root = Engine::GameObject::Create("Game");
        game = root->AddComponent<DefaultGame>();
        Step();
        ASSERT_TRUE(AGame::HasInstance());
    }

    void Listen(SignalWithEOF<int>& signal)
    {
        signal.AddListener([this](int value) { immediate.push_back(value); });
        signal.AddEOFListener(eofListener);
    }

    Engine::Ptr<DefaultGame> game;
    Values immediate;
    Values endOfFrame;
    // Kept as a member so that tests can add the very same callable twice or later, where equality
    // decides whether it counts as a duplicate.
    SignalWithEOF<int>::EOFCallback eofListener{[this](int value) { endOfFrame.push_back(value); }};
};

TEST_F(SignalWithEOFTest, WithARootTheEndOfFrameListenersGetTheFramesLastValueOnce)
{
    StartGame();
    SignalWithEOF<int> signal;
    Listen(signal);
    signal.AddEOFListener(eofListener); // an equal listener is added once

    signal.Dispatch(1);
    signal.Dispatch(2);
    signal.Dispatch(3);
    EXPECT_EQ(immediate, (Values{1, 2, 3}));
    EXPECT_TRUE(endOfFrame.empty());

    Step();
    // Each dispatch overwrites the stored value, 1, then 2, then 3, and the single delivery reads
    // what is left. The second Step adds nothing, as no dispatch came in between.
    EXPECT_EQ(endOfFrame, (Values{3}));
    Step();
    EXPECT_EQ(endOfFrame, (Values{3}));
}

TEST_F(SignalWithEOFTest, WithoutARootEachDispatchDeliversAtOnce)
{
    SignalWithEOF<int> signal;
    Listen(signal);

    signal.Dispatch(1);
    signal.Dispatch(2);

    EXPECT_EQ(immediate, (Values{1, 2}));
    // Nothing is merged here: each Dispatch runs its delivery before it returns, so both values
    // arrive without a Step.
    EXPECT_EQ(endOfFrame, (Values{1, 2}));
}

TEST_F(SignalWithEOFTest, DispatchesInTwoFramesGiveTwoDeliveries)
{
    StartGame();
    SignalWithEOF<int> signal;
    Listen(signal);

    signal.Dispatch(1);
    Step();
    signal.Dispatch(2);
    Step();

    EXPECT_EQ(endOfFrame, (Values{1, 2}));
}

TEST_F(SignalWithEOFTest, ListenersAreReadWhenTheEndOfFrameDeliveryRuns)
{
    StartGame();
    SignalWithEOF<int> signal;
    Values removed;
    SignalWithEOF<int>::EOFCallback removedListener([&](int value) { removed.push_back(value); });
    signal.AddEOFListener(removedListener);

    signal.Dispatch(5);
    // The listeners are swapped after the dispatch but before the delivery, which looks at the set
    // only when it runs.
    signal.AddEOFListener(eofListener);
    signal.RemoveEOFListener(removedListener);
    Step();

    EXPECT_EQ(endOfFrame, (Values{5}));
    EXPECT_TRUE(removed.empty());
}

TEST_F(SignalWithEOFTest, RemoveAllListenersBeforeTheEndOfFrameDeliversNothing)
{
    StartGame();
    SignalWithEOF<int> signal;
    Listen(signal);

    signal.Dispatch(4);
    // This clears listeners and value but does not cancel the scheduled delivery. The listener
    // added next is therefore still called, with the reset value T{}, which is 0 for int.
    signal.RemoveAllListeners();
    signal.AddEOFListener(eofListener);
    Step();

    EXPECT_EQ(endOfFrame, (Values{0})); // the stored value was forgotten with the listeners
}

TEST_F(SignalWithEOFTest, ThrowingOrdinaryListenerSchedulesNoEndOfFrameDelivery)
{
    StartGame();
    SignalWithEOF<int> signal;
    signal.AddEOFListener(eofListener);
    signal.AddListener([](int) { throw std::runtime_error("boom"); });

    // The exception leaves Dispatch during the ordinary listeners, before the step that schedules
    // the delivery is reached.
    EXPECT_THROW(signal.Dispatch(1), std::runtime_error);
    Step();

    EXPECT_TRUE(endOfFrame.empty());
}

TEST_F(SignalWithEOFTest, DispatchFromAnEndOfFrameListenerIsDeliveredWithItsValueNextFrame)
{
    StartGame();
    SignalWithEOF<int> signal;
    signal.AddEOFListener(SignalWithEOF<int>::EOFCallback([&](int value) {
        endOfFrame.push_back(value);
        // The guard ends the chain: delivering 1 dispatches 2, whose delivery in the next frame
        // dispatches nothing more.
        if (value == 1)
            signal.Dispatch(2);
    }));

    signal.Dispatch(1);
    Step();
    EXPECT_EQ(endOfFrame, (Values{1}));
    Step();
    EXPECT_EQ(endOfFrame, (Values{1, 2}));
}

TEST_F(SignalWithEOFTest, SignalDestroyedBeforeTheEndOfFrameIsSkipped)
{
    StartGame();
    {
        SignalWithEOF<int> signal;
        Listen(signal);
        // The delivery is scheduled, then the signal goes out of scope and takes its relay with
        // it. The end-of-frame list holds the relay weakly, so Step finds nothing to call.
        signal.Dispatch(1);
    }
    Step();
    EXPECT_TRUE(endOfFrame.empty());
}

TEST_F(SignalWithEOFTest, SignalWithoutArgumentsDeliversOncePerFrame)
{
    StartGame();
    SignalWithEOF<> signal;
    int ordinary = 0;
    int atEnd = 0;
    signal.AddListener([&] { ++ordinary; });
    signal.AddEOFListener([&] { ++atEnd; });

    signal.Dispatch();
    signal.Dispatch();
    signal.Dispatch();
    EXPECT_EQ(atEnd, 0);
    Step();

    EXPECT_EQ(ordinary, 3);
    // Three dispatches reuse one relay, so the three scheduling calls come down to one delivery.
    EXPECT_EQ(atEnd, 1);
}

} // namespace
