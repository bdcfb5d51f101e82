#pragma once

#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "platform/tasks/Task.h"
#include "view/views/AViewBehaviour.h"
#include "view/windows/WindowReturnData.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::View
{
class ConfirmationWindowSetup;
class WindowDefinition;
} // namespace Vesk::View

namespace Cogfront::Authentication::UI
{

/// Asks whether to delete the account; once confirmed deletes it with all local data behind the loading overlay,
/// says how it went and quits the application after a successful deletion.
class AccountDeletionButton : public Vesk::View::AViewBehaviour
{
public:
    AccountDeletionButton();
    ~AccountDeletionButton() override;

    /// "_DeleteConfirmationWindow": the window of all three questions.
    Engine::Ptr<Vesk::View::WindowDefinition> m_DeleteConfirmationWindow;
    /// "_ConfirmationWindowSetup": whether to delete.
    Engine::Ptr<Vesk::View::ConfirmationWindowSetup> m_ConfirmationWindowSetup;
    /// "_SuccessfullyDeletedConfirmationWindowSetup".
    Engine::Ptr<Vesk::View::ConfirmationWindowSetup> m_SuccessfullyDeletedConfirmationWindowSetup;
    /// "_ErrorConfirmationWindowSetup".
    Engine::Ptr<Vesk::View::ConfirmationWindowSetup> m_ErrorConfirmationWindowSetup;
    /// "_DeleteButton".
    Engine::Ptr<Engine::Button> m_DeleteButton;

    /// Reads the window and the three setups (the button is bound when the view is built).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
    void OnQuestionClosed(const Vesk::View::WindowReturnData& result);
    static Engine::Task<> DeleteRoutine(Engine::Ptr<AccountDeletionButton> self);

    Engine::Signal<>::Callback _onClick;
};

} // namespace Cogfront::Authentication::UI
