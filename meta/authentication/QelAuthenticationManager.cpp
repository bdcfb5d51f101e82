/*
 * Carries the account from start-up sign-in to deletion. LoadRoutine awaits the base's loading and
 * then LoadingTask, whose loop ends only on a successful sign-in; after that it subscribes to link
 * responses and publishes the player's id and name. Later responses reach the same RefreshPlayer
 * through OnLinkResponse. TryToShowAccountLinkPopup stands apart from this flow, guarded by a
 * stored count and a named timer, and DeleteAccountWithData removes the remote account before
 * anything local.
 */
#include "meta/authentication/QelAuthenticationManager.h"

#include <exception>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "backend/common/GSResponse.h"
#include "backend/common/GameServicesManager.h"
#include "backend/networking/NetworkConnectivityManager.h"
#include "core/crash/UniversalCrashAnalytics.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "data/saving/ADataStorage.h"
#include "data/saving/dirty/SavingManager.h"
#include "data/variables/preferences/PlayerPrefsIntVariable.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/backend/AuthenticationService.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/runtime/Time.h"
#include "progression/timers/ITimerManager.h"
#include "utils/conditions/ICondition.h"
#include "utils/fields/AssetValueReader.h"

namespace Cogfront::Entities::Authentication
{

namespace
{

using Vesk::Core::GlobalManager::AGame;
using Vesk::GameServices::Common::GSResponse;

const std::string& QelAuthHeader() { return Vesk::Core::LogHeader::For<QelAuthenticationManager>(); }

// Opens the platform sign-in prompt and tells the caller once it closed.
Engine::Task<> ShowAccountLinkPrompt(Engine::Ptr<QelAuthenticationManager> manager, std::function<void()> onCompleted)
{
    // The manager and the callback are held by value in the coroutine, so both survive the caller,
    // which does not wait for this task.
    co_await manager->DisplayPlatformSign();
    if (onCompleted)
        onCompleted();
}

} // namespace

void QelAuthenticationManager::SetPlayerID(const std::string& playerId)
{
    AuthenticationManager::SetPlayerID(playerId);
    Vesk::Analytics::Crashes::UniversalCrashAnalytics::SetCustomKey("PlayerID", playerId);
}

Engine::Task<> QelAuthenticationManager::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    // Keeps the manager alive across the suspensions below; the coroutine itself holds only a raw
    // this.
    Engine::Ptr<Engine::Object> self = shared_from_this();
    const auto connectivity = AGame::Service<Vesk::Networking::NetworkConnectivityManager>();
    // A missing connection is only logged: loading goes on and the sign-in loop does the retrying.
    if (connectivity && !connectivity->IsConnected())
        VDEBUG_LOG_ERROR("[GameServicesManager] No internet connection.");
    co_await AuthenticationManager::LoadRoutine(std::move(progress));
    co_await LoadingTask();
    // Subscribed after LoadingTask, so a link response raised during the sign-in cycles does not
    // reach OnLinkResponse; the RefreshPlayer call below picks up the resulting state.
    OnPlatformAccountLinkResponse().AddListener(Engine::Signal<GSResponse>::Callback::BindWeak(
        SharedAs<QelAuthenticationManager>(), &QelAuthenticationManager::OnLinkResponse));
    RefreshPlayer();
}

Engine::Task<> QelAuthenticationManager::LoadingTask()
{
    Engine::Ptr<Engine::Object> self = shared_from_this();
    const auto services = AGame::Service<Vesk::GameServices::GameServicesManager>();
    co_await PreparePlatformAdapter();
    // A successful attempt is the only way to break out, so start-up stays here for as long as all
    // attempts fail.
    while (true)
    {
        const double started = Engine::Time::unscaledTimeAsDouble();
        if (SessionTokenExists())
        {
            const GSResponse resumed = co_await AnonymousSignIn(Engine::GameServices::SignInOptions{false});
            if (resumed.Sucessfull())
                break;
        }
        // Reached both without a stored session and after one that failed to resume.
        const GSResponse platform = co_await SignInPlatform(Engine::GameServices::SignInOptions{true});
        if (platform.Sucessfull())
            break;
        const GSResponse anonymous = co_await AnonymousSignIn(Engine::GameServices::SignInOptions{true});
        if (anonymous.Sucessfull())
            break;
        if (services)
            co_await services->DisplayError(
                std::make_shared<Vesk::GameServices::Common::GSError>(anonymous.FailureReason().value_or("")),
                static_cast<float>(SIGN_IN_RETRY_SECONDS));
        // Without an error window DisplayError ends at once: the cycles keep their pace all the same.
        const double elapsed = Engine::Time::unscaledTimeAsDouble() - started;
        // Time spent on the attempts and the error window counts towards the pause: a cycle that
        // took 1.2 s waits another 1.8 s, one that took 3 s or more is followed at once.
        if (elapsed < SIGN_IN_RETRY_SECONDS)
            co_await Engine::Tasks::Delay(SIGN_IN_RETRY_SECONDS - elapsed, true);
    }
    co_await ShowNotifications();
}

void QelAuthenticationManager::OnLinkResponse(GSResponse response)
{
    // Success and failure are treated alike, because the player is read again from the service and
    // not from the response.
    static_cast<void>(response);
    RefreshPlayer();
}

void QelAuthenticationManager::RefreshPlayer()
{
    // A missing id is written as an empty string, which replaces the previous id in the crash key
    // too.
    SetPlayerID(PlayerId().value_or(""));
    SetPlayerName(PlayerName());
}

void QelAuthenticationManager::PopulateDependencies(DependencySet& dependencies)
{
    AuthenticationManager::PopulateDependencies(dependencies);
    dependencies.insert(typeid(Vesk::Networking::NetworkConnectivityManager));
}

void QelAuthenticationManager::OnDestroy()
{
    TerminatePlatformAdapter();
    AuthenticationManager::OnDestroy();
}

bool QelAuthenticationManager::TryToShowAccountLinkPopup(std::function<void()> onCompleted)
{
    // None of the paths that return false calls onCompleted, so the caller must carry on by itself
    // after a refusal.
    if (!m_GooglePlayGamesAdapter || IsLinkedToPlatform())
        return false;
    if (m_AccountLinkShowPopupCondition && !m_AccountLinkShowPopupCondition->Evaluate())
        return false;
    if (!m_AccountLinkWindowShownCount)
    {
        VDEBUG_LOG_ERROR(QelAuthHeader() + "No account link window count variable: the prompt is not shown");
        return false;
    }
    const int32_t count = m_AccountLinkWindowShownCount->GetValue();
    // With the default limit of 4, stored counts up to 3 may still show the prompt and a count of
    // 4 ends the invitations.
    if (count >= m_MaxAccountLinkPopupCount)
        return false;
    const auto timers = AGame::Service<Vesk::Timer::ITimerManager>();
    if (!timers)
        return false;
    // A negative stored count skips the cooldown.
    if (count >= 0 && timers->IsTimerRunning(PLATFORM_LINK_POPUP_CD_ID))
        return false;
    ShowAccountLinkPrompt(SharedAs<QelAuthenticationManager>(), std::move(onCompleted)).Forget();
    // The prompt is counted and the cooldown started without waiting for the player's answer. A
    // stored -1 becomes 0 here, so the next prompt is subject to the cooldown again.
    m_AccountLinkWindowShownCount->SetValue(count + 1);
    m_AccountLinkWindowShownCount->SaveValue();
    timers->CreateTimer(PLATFORM_LINK_POPUP_CD_ID, m_PlatformLinkAccountCD.Value());
    return true;
}

Engine::Task<bool> QelAuthenticationManager::DeleteAccountWithData()
{
    Engine::Ptr<Engine::Object> self = shared_from_this();
    std::exception_ptr failure;
    try
    {
        co_await Engine::GameServices::AuthenticationService::Current().DeleteAccountAsync();
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // Nothing local has been touched yet, so a failed deletion leaves the stored session and the
    // saves in place.
    if (failure)
    {
        VDEBUG_LOG_ERROR(QelAuthHeader() +
                         "Couldn't delete the account: " + Vesk::GameServices::Common::GSExceptionMessage(failure));
        co_return false;
    }
    // The account is gone: every local trace of it goes too, whatever fails on the way.
    bool deleted = true;
    try
    {
        Engine::GameServices::AuthenticationService::Current().SignOut(true);
    }
    catch (const std::exception& error)
    {
        VDEBUG_LOG_ERROR(QelAuthHeader() + "Couldn't sign out of the deleted account: " + error.what());
        deleted = false;
    }
    const std::vector<Vesk::Saving::Dirty::IDataStorageDirty*> storages =
        Vesk::Saving::Dirty::SavingManager::Instance()->DataStorages();
    for (Vesk::Saving::Dirty::IDataStorageDirty* storage : storages)
    {
        auto* dataStorage = dynamic_cast<Vesk::Saving::ADataStorage*>(storage);
        if (dataStorage == nullptr)
            continue;
        // Caught per storage so that the loop goes on: if the second of three throws, the third is
        // still deleted and the result is false.
        try
        {
            dataStorage->DeleteData();
        }
        catch (const std::exception& error)
        {
            VDEBUG_LOG_ERROR(QelAuthHeader() + "Couldn't delete the local data " + dataStorage->LogInfo() + ": " +
                             error.what());
            deleted = false;
        }
    }
    co_return deleted;
}

void QelAuthenticationManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AuthenticationManager::ReadFields(fields, context);
    context.ReadReference(fields, "_AccountLinkWindowShownCount", m_AccountLinkWindowShownCount);
    context.ReadPolymorphic(fields, "_AccountLinkShowPopupCondition", m_AccountLinkShowPopupCondition);
    Vesk::Utils::ReadAssetValue(fields, "_MaxAccountLinkPopupCount", m_MaxAccountLinkPopupCount, context);
    Vesk::Utils::ReadAssetValue(fields, "_PlatformLinkAccountCD", m_PlatformLinkAccountCD, context);
}

} // namespace Cogfront::Entities::Authentication
