/*
 * Runs a cloud sync when the button is pressed and reports the outcome in a popup. The click
 * handler starts a detached coroutine that awaits the sync, turns an exception into a failed
 * response, refreshes the toggle and then shows the message. The cloud-save service is looked up
 * anew for each step, so the view holds no reference to it and does nothing while it is absent.
 */
#include "meta/cloudsave/ForceSaveButton.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "backend/cloudsave/ICloudSaveData.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "meta/cloudsave/SimpleSyncCloudSaveManager.h"
#include "meta/messages/MessagesManager.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/ui/Button.h"
#include "presentation/localization/LocalizedString.h"
#include "presentation/localization/LocalizedStringJson.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Cogfront::Entities::CloudSave::View
{

namespace
{

using Vesk::Core::GlobalManager::AGame;

// Gives null both when no service is registered and when the registered one is of another type, so
// each caller tests the result.
Engine::Ptr<SimpleSyncCloudSaveManager> GameCloudSave()
{
    return std::dynamic_pointer_cast<SimpleSyncCloudSaveManager>(
        AGame::Service<Vesk::GameServices::CloudSave::ICloudSaveData>());
}

std::string TextOfForceSave(const Engine::Ptr<Vesk::Localization::LocalizedString>& text)
{
    return text != nullptr ? text->ToString() : std::string();
}

} // namespace

// The callback is built once and kept, so Awake and OnDestroy add and remove the same one. It is
// bound to the plain this pointer, which is why it has to come off the button before the view goes
// away.
ForceSaveButton::ForceSaveButton() : _onClick(Engine::Signal<>::Callback::Bind(this, &ForceSaveButton::OnClick)) {}

ForceSaveButton::~ForceSaveButton() = default;

void ForceSaveButton::Awake()
{
    AViewBehaviour::Awake();
    if (Engine::IsAlive(m_Button))
        m_Button->onClick().AddListener(_onClick);
}

void ForceSaveButton::OnDestroy()
{
    if (m_Button)
        m_Button->onClick().RemoveListener(_onClick);
    AViewBehaviour::OnDestroy();
}

void ForceSaveButton::OnShow()
{
    AViewBehaviour::OnShow();
    UpdateState();
}

void ForceSaveButton::UpdateState()
{
    const auto cloudSave = GameCloudSave();
    if (!cloudSave || !m_AllSavedToggle)
        return;
    m_AllSavedToggle->SetState(cloudSave->IsAllSaved());
}

void ForceSaveButton::OnClick()
{
    if (!GameCloudSave())
        return;
    // The coroutine gets a shared pointer because it can outlast the click and even the view's
    // destruction.
    SaveAndTell(SharedAs<ForceSaveButton>()).Forget();
}

Engine::Task<> ForceSaveButton::SaveAndTell(Engine::Ptr<ForceSaveButton> self)
{
    const auto cloudSave = GameCloudSave();
    if (!cloudSave)
        co_return;
    Vesk::GameServices::Common::GSResponse response = Vesk::GameServices::Common::GSResponse::GetValidResponse();
    std::exception_ptr failure;
    try
    {
        response = co_await cloudSave->SyncDataWithServer(false);
    }
    catch (...)
    {
        // The exception is only stored here; below it becomes an invalid response, so a throw and
        // a reported failure end in the same popup.
        failure = std::current_exception();
    }
    if (failure)
    {
        VDEBUG_LOG_ERROR("[CloudSave] Sync failed: " + Vesk::GameServices::Common::GSExceptionMessage(failure));
        response = Vesk::GameServices::Common::GSResponse::GetInvalidResponse(failure);
    }
    // The view may have been destroyed during the upload. The shared pointer keeps its memory, but
    // its toggle and transform are no longer to be used, so the result is dropped silently.
    if (!Engine::IsAlive(self))
        co_return;
    // Done before the message service is looked up, so the toggle is right even when no popup can
    // be shown.
    self->UpdateState();
    Engine::Ptr<MessagesManager> messages;
    if (!AGame::TryGetService(messages))
        co_return;
    const Engine::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    if (response.Sucessfull())
        messages->SpawnHintPopupMessage(TextOfForceSave(self->m_SavedSucesfullyText), white, self->transform(),
                                        messages->CheckmarkIcon(), 0.0f, 1.0f);
    else
        messages->SpawnHintPopupMessage(
            fmt::format("{0}: {1}", TextOfForceSave(self->m_NotSavedText), response.FailureReason().value_or("")),
            white, self->transform(), messages->WarningIcon(), 0.0f, 1.0f);
}

void ForceSaveButton::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AViewBehaviour::ReadFields(fields, context);
    Vesk::Localization::LocalizedStringJson::Read(fields, "_SavedSucesfullyText", context, m_SavedSucesfullyText);
    Vesk::Localization::LocalizedStringJson::Read(fields, "_NotSavedText", context, m_NotSavedText);
}

} // namespace Cogfront::Entities::CloudSave::View
