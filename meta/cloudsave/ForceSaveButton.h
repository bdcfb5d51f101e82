#pragma once

#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "platform/tasks/Task.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::Localization
{
class LocalizedString;
} // namespace Vesk::Localization

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Cogfront::Entities::CloudSave::View
{

/// Uploads what changed on a press (also while a triggered upload runs) and tells the player how it went; its
/// toggle shows whether everything is uploaded. Acts only with the game's cloud-save service.
class ForceSaveButton : public Vesk::View::AViewBehaviour
{
public:
    ForceSaveButton();
    ~ForceSaveButton() override;

    /// "_Button".
    Engine::Ptr<Engine::Button> m_Button;
    /// "_AllSavedToggle".
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_AllSavedToggle;
    /// "_SavedSucesfullyText".
    Engine::Ptr<Vesk::Localization::LocalizedString> m_SavedSucesfullyText;
    /// "_NotSavedText": put before the failure reason.
    Engine::Ptr<Vesk::Localization::LocalizedString> m_NotSavedText;

    /// The toggle is on exactly while everything is uploaded.
    void UpdateState();

    /// Reads the two texts (the button and the toggle are bound when the view is built).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;

private:
    void OnClick();
    static Engine::Task<> SaveAndTell(Engine::Ptr<ForceSaveButton> self);

    Engine::Signal<>::Callback _onClick;
};

} // namespace Cogfront::Entities::CloudSave::View
