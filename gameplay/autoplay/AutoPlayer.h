#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/events/EventHandler.h"
#include "gameplay/autoplay/PointerGesture.h"
#include "gameplay/level/RunResultType.h"
#include "platform/object/Object.h"
#include "platform/runtime/FramePhase.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Cogfront
{

class ALevelState;
class HeadlessBoard;
class LevelEndedEvent;
class LevelSceneHandler;

/// Plays the running mission as a greedy player would, only through the level's own input: in each build phase it
/// drags gears with one injected finger (merges first, then affordable spawning gears beside the source's chain),
/// rerolls a little when nothing useful is offered, and presses the battle button (again when a warning held it
/// back); after the level it closes the window once it opened. It acts at the very end of each frame, so the next
/// frame's event system reads its input. An idle player only presses the battle button and closes the window, and so
/// does any player while a tutorial's drag constraint is in force.
class AutoPlayer : public Engine::MonoBehaviour
{
public:
    struct MissionResult
    {
        RunResultType Result = RunResultType::Undefined;
        int32_t WaveIndex = 0;
    };

    AutoPlayer();
    ~AutoPlayer() override;

    /// The board laid out for pointers over the running level; `idle` buys and moves nothing.
    void Initialize(std::shared_ptr<HeadlessBoard> board, bool idle = false);
    /// "_RerollButton" of the level (optional).
    void SetRerollButton(Engine::Ptr<Engine::Button> button) { m_RerollButton = std::move(button); }
    /// Asked each frame before a move of its own (a drag, a press, a window closed): false holds the player for that
    /// frame, so that another driver can play a move first; a gesture under way still ends. Empty: never held.
    void SetMayAct(std::function<bool()> mayAct) { _mayAct = std::move(mayAct); }

    /// The missions ended while it played, in order.
    const std::vector<MissionResult>& Results() const { return _results; }
    /// Drags started so far.
    int32_t DragCount() const { return _dragCount; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Act();
    void OnLevelEnded(LevelEndedEvent& event);
    void PlayBuildPhase(const LevelSceneHandler& handler);
    // Closes the open window: false when none is open.
    bool TryCloseAfterLevelWindow();

    std::shared_ptr<HeadlessBoard> _board;
    Engine::Ptr<Engine::Button> m_RerollButton;
    bool _idle = false;
    std::function<bool()> _mayAct;
    std::optional<PointerGesture> _gesture;
    Engine::Weak<ALevelState> _seenState;
    int32_t _framesInState = 0;
    int32_t _waitFrames = 0;
    int32_t _rerolls = 0;
    int32_t _battlePresses = 0;
    int32_t _dragCount = 0;
    bool _windowToClose = false;
    std::vector<MissionResult> _results;
    Vesk::Core::Events::EventHandler<LevelEndedEvent> _levelEnded;
    Engine::PhaseHookHandle _hook;
};

} // namespace Cogfront
