#pragma once

// View components that start a tutorial when their view shows.

#include "liveops/tutorials/ATutorialStepList.h"
#include "liveops/tutorials/TutorialSceneObjectReferences.h"
#include "platform/object/Object.h"

namespace Vesk::Tutorials
{

/// Starts its tutorial when it is ready, first pointing the tutorial's references at this view's objects. Unlike
/// other view behaviours it links to no parent view: it shows and hides with its own enabling.
class ATutorialStartTrigger : public ATutorialReferencesAssigner
{
public:
    /// The tutorial to start (authored as "TutorialPreset").
    const Engine::Ptr<ATutorialStepList<>>& TutorialPreset() const { return _tutorialPreset; }
    void SetTutorialPreset(Engine::Ptr<ATutorialStepList<>> preset) { _tutorialPreset = std::move(preset); }

    /// Nothing when the tutorial is not ready; else assigns the references and asks the tutorials service.
    virtual void TryStartTutorial();

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    ATutorialStartTrigger() = default;
    /// Empty: no link to a parent view.
    void Awake() override {}

private:
    Engine::Ptr<ATutorialStepList<>> _tutorialPreset;
};

/// Tries its tutorial one frame after its view shows, once the view has settled.
class TriggerTutorialOnShow final : public ATutorialStartTrigger
{
protected:
    void OnShow() override;
};

} // namespace Vesk::Tutorials
