#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/autoplay/PointerGesture.h"
#include "platform/object/Object.h"
#include "platform/runtime/FramePhase.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::Tutorials
{
class ATutorialStep;
namespace Detail
{
class TutorialControllerCore;
} // namespace Detail
} // namespace Vesk::Tutorials

namespace Cogfront
{

class AutoPlayer;
class HeadlessBoard;

/// Plays the running tutorial's step that waits for the player before the automatic player moves again: a tap on
/// the continue button once it shows, a press on the overlay over the step's button, or the step's prescribed gear
/// drag with one finger from its source slot to its target slot on the level's board. Each step is played at most
/// once, by whichever driver meets it first; a step it cannot play (at once, or within `kPatienceFrames`) is given up
/// with one logged error, and the automatic player goes on. While a step is to be played, being played or being
/// changed, the automatic player is held. It acts at the end of each frame, just before the automatic player, and keeps
/// no listener beyond its own lifetime.
class TutorialStepDriver : public Engine::MonoBehaviour
{
public:
    /// Frames a step may stay unplayable (its button not shown yet, its gear not offered) before it is given up.
    static constexpr int32_t kPatienceFrames = 300;

    /// Drives the tutorials for `player`, whose drags go over `board`; holds the player while a step is its own.
    void Initialize(const Engine::Ptr<AutoPlayer>& player, std::shared_ptr<HeadlessBoard> board);
    /// Adds a driver for `player` to the player's object, so that it goes with the player (for
    /// `HeadlessMissionOptions::OnPlayerMade`).
    static void AttachTo(const Engine::Ptr<AutoPlayer>& player, const std::shared_ptr<HeadlessBoard>& board);

    /// Steps played and steps given up so far.
    int32_t StepsPlayed() const { return _played; }
    int32_t StepsGivenUp() const { return _givenUp; }
    /// True while the automatic player is held.
    bool IsHoldingPlayer() const { return _holding; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Attempt
    {
        Played,
        NotYet,
        Never,
    };
    // One entry of one step: the controller playing it, its list and its index.
    struct StepKey
    {
        Engine::Weak<Vesk::Tutorials::Detail::TutorialControllerCore> Controller;
        const void* List = nullptr;
        int32_t Index = -1;
        bool operator==(const StepKey& other) const;
    };

    void Act();
    // Whether the step waits for a move of the player that the driver plays (or gives up).
    static bool WaitsForPlayer(const Vesk::Tutorials::ATutorialStep& step);
    Attempt TryPlay(const Vesk::Tutorials::Detail::TutorialControllerCore& controller,
                    const Vesk::Tutorials::ATutorialStep& step, std::string& reason);
    Attempt TryTap(const Vesk::Tutorials::Detail::TutorialControllerCore& controller, std::string& reason) const;
    Attempt TryPress(const Vesk::Tutorials::Detail::TutorialControllerCore& controller, std::string& reason) const;
    Attempt TryDrag(const Vesk::Tutorials::ATutorialStep& step, std::string& reason);
    void GiveUp(const Vesk::Tutorials::Detail::TutorialControllerCore& controller, int32_t index,
                const std::string& reason);
    void InstallGate();
    // The steps played or given up by any driver while their controller lives, so that the next mission's driver
    // leaves them alone too.
    static bool IsDone(const StepKey& key);
    static void MarkDone(StepKey key);
    static std::vector<StepKey>& DoneSteps();

    Engine::Weak<AutoPlayer> _player;
    std::shared_ptr<HeadlessBoard> _board;
    std::optional<PointerGesture> _gesture;
    StepKey _pendingKey;
    int32_t _pendingFrames = 0;
    int32_t _settleFrames = 0;
    int32_t _played = 0;
    int32_t _givenUp = 0;
    bool _holding = false;
    Engine::PhaseHookHandle _hook;
};

} // namespace Cogfront
