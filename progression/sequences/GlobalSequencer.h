#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/globalmanager/IUpdateHandler.h"
#include "core/loader/ALoadableServiceManager.h"
#include "progression/sequences/IGlobalSequencer.h"

namespace Vesk::SequenceActions
{

/// The game-wide sequencer, a service registered as `IGlobalSequencer` and stepped once per frame by the root
/// object's update handlers. Immediate actions play side by side; each track plays its actions one after
/// another. Actions handed over during an update start with the next one. An action that ended (completed or
/// killed) is let go at the end of the update it ended in, or at the start of the next, so a killed action frees
/// its track at once. An action whose update throws is logged and killed.
class GlobalSequencer : public Vesk::Loader::ALoadableServiceManager<IGlobalSequencer>,
                        public IGlobalSequencer,
                        public Vesk::Core::GlobalManager::IUpdateHandler
{
public:
    void AddSingleImmediate(const Engine::Ptr<ISequenceAction>& action) override;
    void Append(const Engine::Ptr<ISequenceAction>& action, std::string_view track = {}) override;

    /// Steps with the frame's scaled time step.
    void OnUpdate() override;
    /// One update, `deltaTime` seconds after the last: every immediate action and the first action of each track.
    void Step(float deltaTime);

protected:
    /// Nothing to prepare: completes at once.
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;
    /// Stops every action still running and lets all go, then the base's teardown.
    void OnDestroy() override;

private:
    struct Track
    {
        std::string Name;
        std::deque<Engine::Ptr<ISequenceAction>> Actions;
    };
    struct Handover
    {
        Engine::Ptr<ISequenceAction> Action;
        std::string Track;
        bool Immediate = false;
    };

    void Take(Handover handover);
    void Place(Handover handover);
    Track& TrackNamed(std::string_view name);
    // Lets go of every action that has ended.
    void DropEnded();
    static void StepAction(ISequenceAction& action, float deltaTime);

    std::vector<Engine::Ptr<ISequenceAction>> _immediate;
    std::vector<Track> _tracks;
    // Actions handed over during an update, taken once it is over.
    std::vector<Handover> _handovers;
    bool _stepping = false;
};

} // namespace Vesk::SequenceActions
