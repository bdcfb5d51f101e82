/*
 * Connects the offer-wall SDK with the player's consent and then runs an offer wall with two
 * placements. A connection is started by TapjoyAdverts or by TapjoyInitializeWithConsent; on
 * success HandleConnectSuccess passes consent, arms purchase tracking, initialises the wall and
 * only then raises OnInitialized. Both the network and the wall hold their own SDK subscription
 * and give it up on destruction. SDK events pass through OnMainThread, so handlers run on the main
 * thread and only while their component lives. A balance answer leaves by two ways: the currency
 * signal and the task from GetCurrencyUpdate.
 */
#include "adverts/networks/TapjoyAds.h"

#include <fmt/format.h>

#include "adverts/consent/ConsentManager.h"
#include "adverts/core/IAds.h"
#include "adverts/networks/LazySignals.h"
#include "adverts/networks/MainThreadCallbacks.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/text/NumberParse.h"

namespace Vesk::Adverts::TapjoyAds
{

namespace
{

Engine::IOfferWallSdk& TapjoySdk() { return Engine::OfferWallSdk::Current(); }

// One installer serves all TapjoyAdverts. The local static is built on first use, so another
// module may set it during its own static initialisation; until then it is empty.
TapjoyAdverts::IAPListenerInstaller& TapjoyIAPListenerInstaller()
{
    static TapjoyAdverts::IAPListenerInstaller installer;
    return installer;
}

/// Consent as the network takes it: the game's personalised-ads answer and the platform's GDPR answer.
void PassTapjoyConsent(TapjoyAdverts& network)
{
    // Both arguments are bool, so swapping them would still compile: consent comes first, GDPR
    // second.
    network.SetConsent(Vesk::Consent::ConsentManager::PersonalizedAdsConsentReceived(),
                       Vesk::Consent::ConsentManager::IsSubjectToGDPR());
}

// Null when no IAds service is registered, so callers must test the answer.
Engine::Ptr<IAds> TapjoyRegisteredAds()
{
    Engine::Ptr<IAds> ads;
    return Vesk::Core::GlobalManager::AGame::TryGetService<IAds>(ads) ? ads : nullptr;
}

} // namespace

// ---- the network ----

std::optional<std::string> TapjoyAdverts::CustomUserID() const
{
    if (!m_CustomUserID)
        return std::nullopt;
    return m_CustomUserID->GetValue();
}

// The installer is consulted only inside HandleConnectSuccess: one set after a network has
// connected does not arm that network.
void TapjoyAdverts::SetIAPListenerInstaller(IAPListenerInstaller installer)
{
    TapjoyIAPListenerInstaller() = std::move(installer);
}

// Subscribes here, before Start may connect, so that the outcome of the connection finds its
// handlers in place. The handlers hold a weak pointer, so the subscription does not keep the
// component alive.
void TapjoyAdverts::Awake()
{
    AAdverts::Awake();
    std::weak_ptr<TapjoyAdverts> self = SharedAs<TapjoyAdverts>();
    Engine::OfferWallSdkEvents events;
    events.ConnectSucceeded = OnMainThread<>(self, [](TapjoyAdverts& network) { network.HandleConnectSuccess(); });
    // A failure is only logged. IsInitialized stays false, so a later success is still handled in
    // full.
    events.ConnectFailed =
        OnMainThread<int, std::string>(self, [](TapjoyAdverts&, int code, const std::string& message) {
            VDEBUG_LOG_ERROR(fmt::format("[{0}] Initialize failed ({1}): {2}", "TapjoyAdverts", code, message));
        });
    events.ConnectWarning =
        OnMainThread<int, std::string>(self, [](TapjoyAdverts&, int code, const std::string& message) {
            VDEBUG_LOG_WARNING(fmt::format("[{0}] Initialize warning ({1}): {2}", "TapjoyAdverts", code, message));
        });
    events.SetUserIdFailed =
        OnMainThread<int, std::string>(self, [](TapjoyAdverts&, int code, const std::string& message) {
            VDEBUG_LOG_WARNING(fmt::format("[{0}] Unable to set UserID ({1}): {2}", "TapjoyAdverts", code, message));
        });
    _subscription = TapjoySdk().Subscribe(std::move(events));
}

void TapjoyAdverts::Start()
{
    if (m_InitializeOnStart)
        Initialize();
    // Checked after Initialize, so a connection completed within that call is handled at once;
    // with m_InitializeOnStart off, this picks up a connection made elsewhere.
    if (TapjoySdk().IsConnected())
        HandleConnectSuccess();
}

void TapjoyAdverts::OnDestroy()
{
    AAdverts::OnDestroy();
    TapjoySdk().Unsubscribe(_subscription);
    _subscription = 0;
    // Lets go of the object the installer returned, which is meant to live as long as the network.
    _purchaseTracking.reset();
}

void TapjoyAdverts::Initialize()
{
    // Set before Connect so that a success handled from then on knows the user id already went
    // along with the connection.
    _initializeCalled = true;
    TapjoySdk().Connect(m_AndroidAppKey, CustomUserID());
}

void TapjoyAdverts::SetUserID(const std::string& userID)
{
    if (!userID.empty())
        TapjoySdk().SetUserId(userID);
}

// Unlike the two-argument overload, this one also opts out of the advertising id on refusal, and
// it leaves the GDPR and consent-age settings untouched.
void TapjoyAdverts::SetConsent(bool consent)
{
    if (!consent)
        TapjoySdk().OptOutAdvertisingId(true);
    TapjoySdk().SetUserConsent(consent);
}

void TapjoyAdverts::SetConsent(bool consent, bool isSubjectToGDPR)
{
    TapjoySdk().SetUserConsent(consent);
    TapjoySdk().SetSubjectToGdpr(isSubjectToGDPR);
    TapjoySdk().SetBelowConsentAge(false);
}

void TapjoyAdverts::TrackPurchase(const std::string& isoCurrencyCode, double price)
{
    TapjoySdk().TrackPurchase(isoCurrencyCode, price);
}

void TapjoyAdverts::HandleConnectSuccess()
{
    // The start-up handles an SDK connected already, and the connect event may follow it: connect only once.
    if (IsInitialized)
        return;
    // Reached with the flag unset when something else connected the SDK, which then never got this
    // component's user id.
    if (!_initializeCalled)
        if (const auto userID = CustomUserID())
            SetUserID(*userID);
    // Consent goes out before the offer wall below starts requesting content.
    PassTapjoyConsent(*this);
    // The last test matters because calling an empty std::function throws.
    if (m_TrackIAPs && Vesk::Consent::ConsentManager::PersonalizedAdsConsentReceived() && TapjoyIAPListenerInstaller())
        _purchaseTracking = TapjoyIAPListenerInstaller()(SharedAs<TapjoyAdverts>());
    // The cast gives null when there is no offer wall or it is of another type, and the step is
    // skipped.
    if (auto offerWall = std::dynamic_pointer_cast<TapjoyOfferWallAds>(OfferWall()))
        offerWall->Initialize();
    // Set before the signal, so listeners already see an initialised network.
    IsInitialized = true;
    OnInitialized.Dispatch();
}

void TapjoyAdverts::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AAdverts::ReadFields(fields, context);
    context.Read(fields, "_AndroidAppKey", m_AndroidAppKey);
    context.Read(fields, "_IOSAppKey", m_IOSAppKey);
    context.Read(fields, "_TrackIAPs", m_TrackIAPs);
    context.Read(fields, "_InitializeOnStart", m_InitializeOnStart);
    // Only the reference is read here; the id itself is fetched anew by each CustomUserID call.
    context.ReadReference(fields, "_CustomUserID", m_CustomUserID);
}

// ---- the consent start-up ----

Engine::Seq<std::type_index> TapjoyInitializeWithConsent::GetDependencies()
{
    // The other two methods read the consent manager's answers through PassTapjoyConsent, hence
    // the dependency.
    return Engine::Seq<std::type_index>::FromVector({std::type_index(typeid(Vesk::Consent::ConsentManager))});
}

void TapjoyInitializeWithConsent::Awake()
{
    // HandleConnectSuccess passes consent again, so an answer that changes before the connection
    // succeeds still reaches the SDK.
    if (auto network = GetComponent<TapjoyAdverts>())
        PassTapjoyConsent(*network);
}

void TapjoyInitializeWithConsent::Start()
{
    if (auto network = GetComponent<TapjoyAdverts>(); network && !network->IsInitialized)
        network->Initialize();
}

// ---- the offer wall ----

void TapjoyOfferWallAds::Initialize()
{
    // A second run would overwrite the subscription number, and the first subscription could no
    // longer be removed.
    if (_initialized)
        return;
    std::weak_ptr<TapjoyOfferWallAds> self = SharedAs<TapjoyOfferWallAds>();
    Engine::OfferWallSdkEvents events;
    events.RequestFailed = OnMainThread<std::string, std::string>(
        self, [](TapjoyOfferWallAds& wall, const std::string&, const std::string& error) {
            VDEBUG_LOG_WARNING("[TapjoyOfferWallAds] Offer wall '" + wall._currentPlacementID +
                               "' Placement request failed! Error: " + error);
        });
    events.ContentReady = OnMainThread<std::string>(
        self, [](TapjoyOfferWallAds& wall, const std::string& placement) { wall.HandleContentReady(placement); });
    events.ContentShown = OnMainThread<std::string>(
        self, [](TapjoyOfferWallAds& wall, const std::string&) { wall.HandleContentShown(); });
    events.ContentDismissed = OnMainThread<std::string>(
        self, [](TapjoyOfferWallAds& wall, const std::string& placement) { wall.HandleContentDismissed(placement); });
    events.BalanceReceived = OnMainThread<std::string, std::int64_t>(
        self, [](TapjoyOfferWallAds& wall, const std::string& currencyName, std::int64_t balance) {
            wall.HandleBalance(currencyName, balance);
        });
    events.BalanceFailed = OnMainThread<std::string>(
        self, [](TapjoyOfferWallAds& wall, const std::string& error) { wall.HandleBalanceFailed(error); });
    // Subscribed before any content is requested, so an early answer is not missed.
    _subscription = TapjoySdk().Subscribe(std::move(events));
    _placement = TapjoySdk().CreatePlacement(m_PlacementID);
    _messagePlacement = TapjoySdk().CreatePlacement(m_MessagePlacementID);
    // Content may be ready inside the request: the part counts as initialised by then.
    _initialized = true;
    Load();
}

// The flag is tested as well because OnDestroy clears it but leaves the placement pointers set.
bool TapjoyOfferWallAds::IsLoaded() { return _initialized && _placement && _placement->IsContentReady(); }

bool TapjoyOfferWallAds::IsMessageVariantLoaded() { return _initialized && IsMessageVariantReady(); }

bool TapjoyOfferWallAds::IsMessageVariantReady() { return _messagePlacement && _messagePlacement->IsContentReady(); }

// The tag is ignored. Before Initialize both placements are null and the call does nothing.
void TapjoyOfferWallAds::Load(const AdTag&)
{
    if (_placement)
        _placement->RequestContent();
    if (_messagePlacement)
        _messagePlacement->RequestContent();
}

// True means the content was asked to show; _isVisible changes only when the SDK reports it shown.
bool TapjoyOfferWallAds::ShowMessageVariantIfReady(const std::string& placementID)
{
    if (!IsMessageVariantLoaded() || _isVisible)
        return false;
    _currentPlacementID = placementID;
    _messagePlacement->ShowContent();
    return true;
}

// The message variant goes first: with both placements ready, only the message is shown. While
// either is visible, both attempts are refused.
bool TapjoyOfferWallAds::ShowIfReady(const std::string& placementID)
{
    if (ShowMessageVariantIfReady(placementID))
        return true;
    if (!IsLoaded() || _isVisible)
        return false;
    // This is the caller's id, not the SDK placement name in m_PlacementID; it is cleared on
    // dismissal.
    _currentPlacementID = placementID;
    _placement->ShowContent();
    return true;
}

// With two calls before an answer, both tasks complete on the first balance; the second balance
// finds nothing pending and only raises the currency signal.
Engine::Task<CurrencyUpdates> TapjoyOfferWallAds::GetCurrencyUpdate()
{
    if (!_currencyUpdatePromise)
        _currencyUpdatePromise.emplace();
    // The answer may come inside the request and clear the pending one: take its task first.
    Engine::Task<CurrencyUpdates> task = _currencyUpdatePromise->Task();
    TapjoySdk().RequestBalance();
    return task;
}

Engine::Signal<bool>& TapjoyOfferWallAds::OnLoadedChangeSignal() { return LazySignal(_onLoadedChange); }
Engine::Signal<bool>& TapjoyOfferWallAds::OnVisibleChangeSignal() { return LazySignal(_onVisibleChange); }
Engine::Signal<CurrencyUpdates, std::string>& TapjoyOfferWallAds::OnOfferWallCurrencyChangeSignal()
{
    return LazySignal(_onCurrencyChange);
}

void TapjoyOfferWallAds::SetVisible(bool visible)
{
    // Stored before the signal, so a listener that asks IsVisible gets the new value.
    _isVisible = visible;
    RaiseLazySignal(_onVisibleChange, visible);
}

void TapjoyOfferWallAds::HandleContentShown() { SetVisible(true); }

void TapjoyOfferWallAds::HandleContentDismissed(const std::string& placement)
{
    _currentPlacementID.clear();
    SetVisible(false);
    // Reports the loaded state left after the showing, before Load requests fresh content. When
    // the message variant was dismissed, the name does not match and nothing is raised.
    HandleContentReady(placement);
    Load();
    if (!m_CheckRewardsOnClose)
        return;
    if (auto ads = TapjoyRegisteredAds())
        // The answer travels as a currency report; a failed request was logged where it failed.
        ads->GetOfferWallCurrencyUpdate().Forget();
}

void TapjoyOfferWallAds::HandleContentReady(const std::string& placement)
{
    if (placement == m_PlacementID)
        RaiseLazySignal(_onLoadedChange, IsLoaded());
}

void TapjoyOfferWallAds::HandleBalance(const std::string& currencyName, std::int64_t balance)
{
    // The SDK gives a balance and no difference, so both numbers carry it: a balance of 40 is
    // passed as 40 and 40.
    const CurrencyUpdates updates{OfferWallCurrencyUpdate(currencyName, balance, balance)};
    RaiseLazySignal(_onCurrencyChange, updates, m_CustomWalletID);
    if (auto pending = std::move(_currencyUpdatePromise))
    {
        // A moved-from optional still holds a value, so it must be reset, or
        // IsCurrencyUpdateRequested would stay true. It comes before the result is set, so that
        // code resumed by the task can start a new request.
        _currencyUpdatePromise.reset();
        pending->TrySetResult(updates);
    }
}

// Fails the pending task only; the currency signal is not raised. The reset precedes the exception
// for the same reason as in HandleBalance.
void TapjoyOfferWallAds::HandleBalanceFailed(const std::string& error)
{
    if (auto pending = std::move(_currencyUpdatePromise))
    {
        _currencyUpdatePromise.reset();
        pending->TrySetException(Engine::InvalidOperationException(error));
    }
}

CurrencyUpdates TapjoyOfferWallAds::ProcessCurrencies(const std::map<std::string, std::string>& currencies)
{
    OfferWallCurrencyUpdate update("credits");
    // Each key is paired with the field it fills, so both share one check. A missing key leaves
    // its field as constructed, but "credits" of "5" with "totalCredits" of "x" returns an empty
    // list, although the 5 was already parsed.
    for (const auto& [key, field] : {std::pair<const char*, std::int64_t*>{"credits", &update.Change},
                                     std::pair<const char*, std::int64_t*>{"totalCredits", &update.Total}})
    {
        const auto found = currencies.find(key);
        if (found == currencies.end())
            continue;
        if (!Engine::TryParseLong(found->second, *field))
        {
            // The texts come from the network: a bad one must not escape into the SDK's callback.
            VDEBUG_LOG_ERROR(fmt::format("[TapjoyOfferWallAds] Currency entry \"{}\" is not a whole number: \"{}\"; "
                                         "the currency update is left out",
                                         key, found->second));
            return {};
        }
    }
    return {update};
}

std::string TapjoyOfferWallAds::PrintCurrencyUpdates(const CurrencyUpdates& updates)
{
    std::string text = "[";
    for (std::size_t i = 0; i < updates.size(); ++i)
    {
        // The comma goes before every entry but the first, so an empty list prints "[]".
        if (i > 0)
            text += ",";
        text += fmt::format("{}-Change:{} Total:{}", updates[i].CurrencyID, updates[i].Change, updates[i].Total);
    }
    return text + "]";
}

void TapjoyOfferWallAds::OnDestroy()
{
    // Once dropped, the signals are null and a later raise does nothing.
    DropLazySignal(_onLoadedChange);
    DropLazySignal(_onVisibleChange);
    DropLazySignal(_onCurrencyChange);
    TapjoySdk().Unsubscribe(_subscription);
    _subscription = 0;
    _initialized = false;
}

void TapjoyOfferWallAds::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Initialize hands both placement names to the SDK once, so they have to be read before it
    // runs.
    context.Read(fields, "_PlacementID", m_PlacementID);
    context.Read(fields, "_MessagePlacementID", m_MessagePlacementID);
    context.Read(fields, "_CustomWalletID", m_CustomWalletID);
    context.Read(fields, "_CheckRewardsOnClose", m_CheckRewardsOnClose);
}

} // namespace Vesk::Adverts::TapjoyAds
