#pragma once

#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/tween/Sequence.h"
#include "ui/tweens/ATweenAnimationPlayer.h"
#include "ui/tweens/TweenObjectReferenceValueSet.h"
#include "ui/tweens/segments/ITweenSegment.h"

namespace Vesk::Tweens
{

/// What a controller does when it is created, first runs or is enabled.
enum class PlayAction
{
    None = 0,
    /// Resumes the sequence there is, else plays.
    PlayOrResume = 1,
    /// Plays from the start (rebuilt).
    PlayOrRestart = 2,
};

/// What a controller does when it is disabled.
enum class StopAction
{
    None = 0,
    Rewind = 1,
    Pause = 2,
    RewindAndPause = 3,
    Kill = 4,
};

/// A scene component that plays an authored animation: its segments built into one sequence with loops, offset,
/// delay, time scale and timing, played and stopped by its lifecycle.
class TweenAnimationController : public Engine::MonoBehaviour,
                                 public Engine::IAssetFieldReader,
                                 public ITweenAnimationPlayer,
                                 public ITweenTargetProvider,
                                 public ITweenReferencesHolder
{
public:
    /// A free label ("_Description").
    std::string Description;
    /// Loop count of the whole sequence; -1 loops for ever ("_Loops").
    int Loops = -1;
    /// How loops start ("_LoopType").
    Engine::LoopType LoopType = Engine::LoopType::Restart;
    /// Seconds jumped into the sequence when it is built ("_Offset").
    float Offset = 0.0f;
    /// A plain delay before the sequence starts ("_StartDelay").
    float StartDelay = 0.0f;
    /// The sequence's own time scale ("_TimeScale").
    float TimeScale = 1.0f;
    /// Whether it runs independently of the engine's time scale ("_IgnoreTimeScale").
    bool IgnoreTimeScale = false;
    /// When the tween library advances it ("_UpdateTime").
    Engine::UpdateTiming UpdateTime = Engine::UpdateTiming::Normal;
    /// Whether play and resume align the sequence to the global clock ("_SyncWithGlobalTime").
    bool SyncWithGlobalTime = false;
    /// On creation ("_OnAwake").
    PlayAction OnAwake = PlayAction::None;
    /// On the first run ("_OnStart").
    PlayAction OnStart = PlayAction::None;
    /// On enabling ("_OnEnable").
    PlayAction OnEnableAction = PlayAction::PlayOrRestart;
    /// On disabling ("_OnDisable").
    StopAction OnDisableAction = StopAction::RewindAndPause;
    /// The bindings ("_References"); none when it has none.
    Engine::Ptr<TweenObjectReferenceValueSet> References;
    /// The segments ("_Sequence"), in the order they are added.
    std::vector<Engine::Ptr<ITweenSegment>> Sequence;

    /// Whether the sequence loops (`Loops` is not 0).
    bool IsLoopSequence() const { return Loops != 0; }
    /// The running sequence, or none.
    const Engine::Ptr<Engine::Sequence>& Tween() const { return _player.Tween(); }

    /// Kills the sequence without completing it, builds a new one, starts it (aligned to the global clock when
    /// asked) and answers it.
    Engine::Ptr<Engine::Tween> Play() override;
    void Kill(bool complete) override { _player.Kill(complete); }
    void Complete() override { _player.Complete(); }
    /// Plays the sequence on from where it stands, aligned to the global clock when asked.
    void Resume() override;
    void Pause() override { _player.Pause(); }
    void Rewind() override { _player.Rewind(); }
    bool IsPlaying() const override { return _player.IsPlaying(); }
    bool IsPaused() const override { return _player.IsPaused(); }
    bool IsInitialized() const override { return _player.IsInitialized(); }
    TweenReferencesDictionary GetReferencesDictionary() const override;

    /// Runs a play action. ArgumentOutOfRangeException for an unknown one.
    void ExecutePlayAction(PlayAction action);
    /// Runs a stop action. ArgumentOutOfRangeException naming "action" for an unknown one.
    void ExecuteStopAction(StopAction action);

    /// Reads the fields above under their authored keys.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// A new sequence that the controller does not hold or play: timing, bindings, segments, loops, time scale,
    /// offset, delay.
    virtual Engine::Ptr<Engine::Sequence> CreateSequence();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Owns the running sequence (`_tweener`) and builds it through the controller.
    class Player final : public ATweenAnimationPlayer
    {
    public:
        explicit Player(TweenAnimationController& owner) : _owner(owner) {}

    protected:
        Engine::Ptr<Engine::Sequence> CreateSequence() override { return _owner.CreateSequence(); }

    private:
        TweenAnimationController& _owner;
    };

    void SyncToGlobalTime();

    Player _player{*this};
};

} // namespace Vesk::Tweens
