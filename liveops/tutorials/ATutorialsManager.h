#pragma once

#include <vector>

#include "core/loader/ALoadableServiceManager.h"
#include "liveops/tutorials/ITutorialsManager.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "platform/tasks/Task.h"

namespace Engine
{
class Prefab;
} // namespace Engine

namespace Vesk::Tutorials
{

template <class TStepList, class TStep> class ATutorialController;

/// The tutorials service: runs at most one tutorial, a copy of the controller template under the window manager's
/// top UI layer. Where completion flags are kept is the concrete manager's choice.
class ATutorialsManager : public Loader::ALoadableServiceManager<ITutorialsManager>,
                          public ITutorialsManager,
                          public Engine::IAssetFieldReader
{
public:
    using ControllerPtr = Engine::Ptr<ATutorialController<void, void>>;

    /// The template whose root holds the controller (authored as "_TutorialControllerTemplate").
    const Engine::Ptr<Engine::Prefab>& TutorialControllerTemplate() const { return m_TutorialControllerTemplate; }
    void SetTutorialControllerTemplate(Engine::Ptr<Engine::Prefab> controllerTemplate)
    {
        m_TutorialControllerTemplate = std::move(controllerTemplate);
    }
    /// The running controller copy; none before the first start.
    const ControllerPtr& TutorialInstance() const { return _tutorialInstance; }
    void SetTutorialInstance(ControllerPtr instance) { _tutorialInstance = std::move(instance); }

    bool TryStartTutorialIfReady(const StepListPtr& stepList, FinishCallback onFinish) override;
    bool TryStartTutorial(const StepListPtr& stepList, FinishCallback onFinish) override;
    void SkipCurrentTutorial() override;
    void SkipAllTutorials() override;
    void CancelCurrentTutorial() override;
    bool HasAnyUncompletedTutorials() override;
    void SetAllTutorialFlagsCompleted(bool completed) override;
    bool IsTutorialActive() const override;
    Engine::Signal<>& TutorialInitialized() override { return _tutorialInitialized; }
    Engine::Signal<>& TutorialDeactivated() override { return _tutorialDeactivated; }
    Engine::Signal<FlagPtr>& TutorialCompleted() override { return _tutorialCompleted; }

    /// Every defined flag.
    virtual std::vector<FlagPtr> GetAllTutorialFlags() = 0;

    /// Reads "_TutorialControllerTemplate"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Completes at once: there is nothing to load.
    Engine::Task<> LoadRoutine(Loader::LoadProgressCallback progress) override;

private:
    Engine::Ptr<Engine::Prefab> m_TutorialControllerTemplate;
    ControllerPtr _tutorialInstance;
    Engine::Signal<> _tutorialInitialized;
    Engine::Signal<> _tutorialDeactivated;
    Engine::Signal<FlagPtr> _tutorialCompleted;
};

} // namespace Vesk::Tutorials
