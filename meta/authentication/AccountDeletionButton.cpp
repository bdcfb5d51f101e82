/*
 * Runs account deletion as a chain of windows: a press opens the question, a confirmed answer
 * starts the routine, and the routine reports the outcome in a second window. Services are looked
 * up at each stage instead of being kept, since time passes between them. The same window
 * definition serves every stage, with a different setup each time.
 */
#include "meta/authentication/AccountDeletionButton.h"

#include <memory>

#include "backend/authentication/AuthenticationManager.h"
#include "core/globalmanager/AGame.h"
#include "meta/authentication/QelAuthenticationManager.h"
#include "meta/navigation/ViewExtensions.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/runtime/Application.h"
#include "platform/ui/Button.h"
#include "view/windows/ConfirmationWindowSetup.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

namespace Cogfront::Authentication::UI
{

namespace
{

using Vesk::Core::GlobalManager::AGame;

// Builds the setup from an inline object under the key and assigns it once its fields are read.
void ReadSetup(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context,
               Engine::Ptr<Vesk::View::ConfirmationWindowSetup>& out)
{
    context.ReadObject(fields, key, [&context, &out](const Engine::Json& object) {
        auto setup = Engine::MakeObject<Vesk::View::ConfirmationWindowSetup>();
        setup->ReadFields(object, context);
        out = setup;
    });
}

} // namespace

// Awake and OnDestroy add and remove this one stored callback.
AccountDeletionButton::AccountDeletionButton()
    : _onClick(Engine::Signal<>::Callback::Bind(this, &AccountDeletionButton::OnClick))
{
}

AccountDeletionButton::~AccountDeletionButton() = default;

void AccountDeletionButton::Awake()
{
    AViewBehaviour::Awake();
    if (Engine::IsAlive(m_DeleteButton))
        m_DeleteButton->onClick().AddListener(_onClick);
}

void AccountDeletionButton::OnDestroy()
{
    if (m_DeleteButton)
        m_DeleteButton->onClick().RemoveListener(_onClick);
    AViewBehaviour::OnDestroy();
}

void AccountDeletionButton::OnClick()
{
    const auto windows = AGame::Service<Vesk::View::WindowManager>();
    // Without a window to ask in, the press does nothing, so nothing is deleted unasked.
    if (!windows || !m_DeleteConfirmationWindow)
        return;
    // The window may outlive this button; a weak reference neither keeps the button alive nor
    // leaves the callback with a dangling pointer.
    const Engine::Weak<AccountDeletionButton> weak = SharedAs<AccountDeletionButton>();
    windows->OpenWindowOnRoot(m_DeleteConfirmationWindow, Engine::Any(m_ConfirmationWindowSetup),
                              [weak](const Vesk::View::WindowReturnData& result) {
                                  if (const auto self = weak.lock(); Engine::IsAlive(self))
                                      self->OnQuestionClosed(result);
                              });
}

void AccountDeletionButton::OnQuestionClosed(const Vesk::View::WindowReturnData& result)
{
    bool confirmed = false;
    // A result that holds no bool, or holds false, counts as a refusal.
    if (!result.Result.TryGet(confirmed) || !confirmed)
        return;
    if (!std::dynamic_pointer_cast<Entities::Authentication::QelAuthenticationManager>(
            AGame::Service<Vesk::GameServices::Authentication::AuthenticationManager>()))
        return;
    DeleteRoutine(SharedAs<AccountDeletionButton>()).Forget();
}

// Static, with its owner passed by value: the coroutine keeps that pointer across the wait, so
// reading the setups afterwards is valid even if the button has left the scene.
Engine::Task<> AccountDeletionButton::DeleteRoutine(Engine::Ptr<AccountDeletionButton> self)
{
    const auto manager = std::dynamic_pointer_cast<Entities::Authentication::QelAuthenticationManager>(
        AGame::Service<Vesk::GameServices::Authentication::AuthenticationManager>());
    if (!manager)
        co_return;
    const auto overlay = AGame::Service<Cogfront::Entities::View::Window::Scripts::ViewExtensions>();
    // The overlay is optional; deletion goes ahead without it.
    if (overlay)
        overlay->ShowLoadingOverlay();
    const bool deleted = co_await manager->DeleteAccountWithData();
    // Hidden before the outcome window opens, whether or not the deletion succeeded.
    if (overlay)
        overlay->HideLoadingOverlay();
    // Looked up after the wait, because the window manager may have changed meanwhile.
    const auto windows = AGame::Service<Vesk::View::WindowManager>();
    if (!windows || !self->m_DeleteConfirmationWindow)
    {
        // With no window to report in, a successful deletion quits at once.
        if (deleted)
            Engine::Application::Quit();
        co_return;
    }
    const auto setup =
        deleted ? self->m_SuccessfullyDeletedConfirmationWindowSetup : self->m_ErrorConfirmationWindowSetup;
    // Quits when the success window closes, whatever its result. The callback captures the flag
    // alone, so it does not depend on the button still existing.
    windows->OpenWindowOnRoot(self->m_DeleteConfirmationWindow, Engine::Any(setup),
                              [deleted](const Vesk::View::WindowReturnData&) {
                                  if (deleted)
                                      Engine::Application::Quit();
                              });
}

void AccountDeletionButton::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AViewBehaviour::ReadFields(fields, context);
    context.ReadReference(fields, "_DeleteConfirmationWindow", m_DeleteConfirmationWindow);
    ReadSetup(fields, "_ConfirmationWindowSetup", context, m_ConfirmationWindowSetup);
    ReadSetup(fields, "_SuccessfullyDeletedConfirmationWindowSetup", context,
              m_SuccessfullyDeletedConfirmationWindowSetup);
    ReadSetup(fields, "_ErrorConfirmationWindowSetup", context, m_ErrorConfirmationWindowSetup);
}

} // namespace Cogfront::Authentication::UI
