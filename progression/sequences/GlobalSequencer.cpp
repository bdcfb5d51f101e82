/*
 * Each update drops ended actions, steps the immediate ones and then the head of each track, drops
 * again, and finally places what was handed over meanwhile. `Take` is the single way in: it marks
 * an action as entered and either places it or parks it in `_handovers` while `_stepping` is set.
 * The lists therefore never grow during the loops, though a teardown may empty them.
 */
#include "progression/sequences/GlobalSequencer.h"

#include <algorithm>
#include <utility>

#include "platform/diagnostics/CallbackGuard.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/runtime/Time.h"

namespace Vesk::SequenceActions
{

namespace
{
void ThrowIfNull(const Engine::Ptr<ISequenceAction>& action)
{
    if (!action)
        throw Engine::ArgumentNullException("Value cannot be null.", "action");
}

// Lets go of `action` when it has ended; answers whether it did.
bool DropIfEnded(const Engine::Ptr<ISequenceAction>& action)
{
    if (action->Active())
        return false;
    action->LeaveSequence();
    return true;
}
} // namespace

void GlobalSequencer::AddSingleImmediate(const Engine::Ptr<ISequenceAction>& action)
{
    ThrowIfNull(action);
    Take(Handover{action, {}, true});
}

void GlobalSequencer::Append(const Engine::Ptr<ISequenceAction>& action, std::string_view track)
{
    ThrowIfNull(action);
    Take(Handover{action, std::string(track), false});
}

void GlobalSequencer::OnUpdate() { Step(Engine::Time::deltaTime()); }

void GlobalSequencer::Step(float deltaTime)
{
    // A callback that steps the sequencer from within an update gets nothing, so no action
    // advances twice in one pass.
    if (_stepping)
        return;
    _stepping = true;
    DropEnded();
    // Indices, read afresh: what an action calls may tear the lists down.
    size_t immediateCount = _immediate.size();
    for (size_t index = 0; index < immediateCount && index < _immediate.size(); ++index)
    {
        // The local copy keeps the action alive through its own update even if a callback empties
        // the list.
        Engine::Ptr<ISequenceAction> action = _immediate[index];
        StepAction(*action, deltaTime);
    }
    size_t trackCount = _tracks.size();
    for (size_t index = 0; index < trackCount && index < _tracks.size(); ++index)
    {
        // A track whose actions have all ended stays in the list under its name, so it can be
        // empty here.
        if (_tracks[index].Actions.empty())
            continue;
        Engine::Ptr<ISequenceAction> head = _tracks[index].Actions.front();
        StepAction(*head, deltaTime);
    }
    // Dropping only after both loops means a track's next action starts in the following update,
    // not in the one that ended its predecessor.
    DropEnded();
    _stepping = false;
    std::vector<Handover> handovers = std::exchange(_handovers, {});
    for (Handover& handover : handovers)
        Place(std::move(handover));
}

Engine::Task<> GlobalSequencer::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    if (progress)
        progress(1.0f);
    co_return;
}

void GlobalSequencer::OnDestroy()
{
    // The lists are emptied before any action is let go, so code run by `LeaveSequence` finds no
    // half-cleared list, and a `Step` still looping stops at its size check.
    std::vector<Engine::Ptr<ISequenceAction>> held = std::exchange(_immediate, {});
    for (Track& track : std::exchange(_tracks, {}))
        held.insert(held.end(), track.Actions.begin(), track.Actions.end());
    // Parked actions have already entered a sequence, so they too must be told to leave.
    for (Handover& handover : std::exchange(_handovers, {}))
        held.push_back(std::move(handover.Action));
    for (const Engine::Ptr<ISequenceAction>& action : held)
        Engine::Detail::Guarded([&action] { action->LeaveSequence(); });
    ALoadableServiceManager<IGlobalSequencer>::OnDestroy();
}

void GlobalSequencer::Take(Handover handover)
{
    // Taken at once, so that it counts as active from now on.
    if (!handover.Action->EnterSequence())
        return;
    if (_stepping)
        _handovers.push_back(std::move(handover));
    else
        Place(std::move(handover));
}

void GlobalSequencer::Place(Handover handover)
{
    if (handover.Immediate)
        _immediate.push_back(std::move(handover.Action));
    else
        TrackNamed(handover.Track).Actions.push_back(std::move(handover.Action));
}

// Finds or creates the track. The reference points into a vector, so use it before another track
// is added.
GlobalSequencer::Track& GlobalSequencer::TrackNamed(std::string_view name)
{
    auto found =
        std::find_if(_tracks.begin(), _tracks.end(), [name](const Track& track) { return track.Name == name; });
    if (found != _tracks.end())
        return *found;
    return _tracks.emplace_back(Track{std::string(name), {}});
}

void GlobalSequencer::DropEnded()
{
    std::erase_if(_immediate, DropIfEnded);
    for (Track& track : _tracks)
        std::erase_if(track.Actions, DropIfEnded);
}

void GlobalSequencer::StepAction(ISequenceAction& action, float deltaTime)
{
    try
    {
        action.UpdateSequence(deltaTime);
    }
    catch (...)
    {
        Engine::Detail::LogCurrentException();
        // Killing may throw as well; the guard keeps that from reaching the other actions of this
        // update.
        Engine::Detail::Guarded([&action] { action.Kill(false); });
    }
}

} // namespace Vesk::SequenceActions
