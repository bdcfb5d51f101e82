#pragma once

#include <string>

#include "platform/signals/Signal.h"
#include "platform/tasks/Task.h"
#include "view/windows/WindowController.h"

namespace Engine
{
class Button;
class InputField;
class Text;
} // namespace Engine

namespace Vesk::GameServices::Authentication
{
class AuthenticationManager;
} // namespace Vesk::GameServices::Authentication

namespace Vesk::StateControls::StateChange
{
class AMultiStateBehaviour;
} // namespace Vesk::StateControls::StateChange

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Vesk::Utils::WordGenerating
{
class WordGenerator;
} // namespace Vesk::Utils::WordGenerating

namespace Cogfront
{

/// What the change-name window shows of the last check or request.
enum class ChangeNameErrorState : int
{
    None = 0,
    Success = 1,
    InvalidName = 2,
    ProfaneName = 3,
    NameNotAvailable = 4,
    ServerError = 5,
};

/// How the change-name window was opened.
struct ChangeNameWindowContext
{
    bool m_OpenedInLeaderboards = false;

    bool OpenedInLeaderboards() const { return m_OpenedInLeaderboards; }
};

/// The change-name window: the player edits or draws a public name, which is checked (at least 3 text units, no
/// profane word) and sent to the authentication service; one request at a time.
class ChangeNameWindowController : public Vesk::View::WindowController<ChangeNameWindowContext>
{
public:
    /// The shortest name, in UTF-16 code units.
    static constexpr int MINIMUM_NAME_LENGTH = 3;
    /// How many random names are drawn before giving up (rules that give only empty or profane words).
    static constexpr int MAXIMUM_RANDOM_NAME_DRAWS = 32;
    /// How long the drawn name takes to type into the field, in seconds.
    static constexpr float RANDOM_NAME_ANIMATION_SECONDS = 0.3f;

    /// A name was accepted.
    Engine::Signal<>& ChangeCompletedSignal() { return _changeCompletedSignal; }
    /// The server refused or failed.
    Engine::Signal<>& ChangeFailedSignal() { return _changeFailedSignal; }
    /// Whether a name request is running.
    bool IsSendingRequest() const { return _sendingRequest; }

    void SetInputField(Engine::Ptr<Engine::InputField> field) { m_InputField = std::move(field); }
    void SetConfirmButton(Engine::Ptr<Engine::Button> button) { m_ConfirmButton = std::move(button); }
    void SetNameGenerator(Engine::Ptr<Vesk::Utils::WordGenerating::WordGenerator> generator)
    {
        m_NameGenerator = std::move(generator);
    }
    void SetGenerateRandomButton(Engine::Ptr<Engine::Button> button) { m_GenerateRandomButton = std::move(button); }
    void SetSendingRequestToggle(Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> toggle)
    {
        m_SendingRequestToggle = std::move(toggle);
    }
    void SetResultState(Engine::Ptr<Vesk::StateControls::StateChange::AMultiStateBehaviour> state)
    {
        m_ResultState = std::move(state);
    }
    void SetServerErrorText(Engine::Ptr<Engine::Text> text) { m_ServerErrorText = std::move(text); }
    void SetOpenedInLeaderboardsToggle(Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> toggle)
    {
        m_OpenedInLeaderboardsToggle = std::move(toggle);
    }

    /// The state's name as the result view knows it ("None", "InvalidName", ...).
    static const char* StateName(ChangeNameErrorState state);

    /// Reads the base's fields and "_NameGenerator" (a reference).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void OnInputChanged(std::string value);
    void OnConfirmClicked();
    void OnRandomClicked();
    Engine::Task<>
    SendNameRequest(Engine::Ptr<Vesk::GameServices::Authentication::AuthenticationManager> authentication,
                    std::string name);
    void ApplyState(ChangeNameErrorState state);
    void CompleteChange();

    Engine::Ptr<Engine::InputField> m_InputField;
    Engine::Ptr<Engine::Button> m_ConfirmButton;
    Engine::Ptr<Vesk::Utils::WordGenerating::WordGenerator> m_NameGenerator;
    Engine::Ptr<Engine::Button> m_GenerateRandomButton;
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_SendingRequestToggle;
    Engine::Ptr<Vesk::StateControls::StateChange::AMultiStateBehaviour> m_ResultState;
    Engine::Ptr<Engine::Text> m_ServerErrorText;
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_OpenedInLeaderboardsToggle;
    Engine::Signal<> _changeCompletedSignal;
    Engine::Signal<> _changeFailedSignal;
    Engine::Weak<Vesk::GameServices::Authentication::AuthenticationManager> _authenticationManager;
    Engine::Signal<>::Callback _onConfirmClicked;
    Engine::Signal<>::Callback _onRandomClicked;
    Engine::Signal<std::string>::Callback _onInputChanged;
    Engine::Task<> _request;
    bool _sendingRequest = false;
};

} // namespace Cogfront
