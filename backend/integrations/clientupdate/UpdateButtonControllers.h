#pragma once

#include "backend/integrations/clientupdate/ClientUpdateManager.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"
#include "utils/conditions/ABoolCondition.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::ClientUpdate
{

/// A button that shows the in-place update download: idle while there is none, its progress while downloading,
/// interactable with a full fill once the update awaits installation.
class AUpdateButtonController : public View::AViewBehaviour
{
public:
    /// Its states are the UpdateState names.
    Engine::Ptr<StateControls::StateChange::AMultiStateBehaviour> m_DownloadInProgressToggle;
    Engine::Ptr<Engine::Button> m_Button;

protected:
    void Awake() override;
    void OnDestroy() override;
    /// Shows the download's progress.
    virtual void UpdateDownloadProgress(float progress) = 0;

private:
    void SetUpManager(Engine::Ptr<ClientUpdateManager> manager);
    void HandleUpdateStarted();
    void HandleUpdateDownloaded();
    void OnButtonClicked();
    Engine::Task<> ProgressRoutine();
    void ApplyUpdateState(UpdateState state);

    Engine::Weak<ClientUpdateManager> _clientUpdateManager;
};

/// An update button whose image fills with the download's progress.
class RadialUpdateButtonController : public AUpdateButtonController
{
public:
    Engine::Ptr<Engine::Image> m_FillImage;

    /// The fill is the progress clamped to 0..1.
    void UpdateDownloadProgress(float progress) override;
};

/// Whether an in-place update is downloading or awaits installation; false, with a warning, before the client
/// update service is registered.
class UpdateInProgressCondition : public Conditions::ABoolCondition
{
public:
    bool GetValue() override;
};

} // namespace Vesk::ClientUpdate
