/*
 * Keeps the settings of the IronSource components loadable while the network itself does nothing.
 * ReadFields fills each component from its asset data, but Initialize, the debugging calls and
 * SetConsent just log one common warning. Start goes through Initialize, so it ends in the same
 * warning. The consent step names ConsentManager as its dependency.
 */
#include "adverts/networks/IronSourceAds.h"

#include "adverts/consent/ConsentManager.h"
#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Adverts::IronSourceAds
{

std::optional<std::string> IronSourceAdverts::CustomUserID() const
{
    if (!m_CustomUserID)
        return std::nullopt;
    return m_CustomUserID->GetValue();
}

void IronSourceAdverts::Start()
{
    // With the switch on, starting the component logs the warning once; with it off, Start is
    // silent.
    if (m_InitializeOnStart)
        Initialize();
}

void IronSourceAdverts::Initialize() { VDEBUG_LOG_WARNING(DisabledWarning); }

void IronSourceAdverts::ShowMediationDebugger() { VDEBUG_LOG_WARNING(DisabledWarning); }

void IronSourceAdverts::ValidateIntegration() { VDEBUG_LOG_WARNING(DisabledWarning); }

void IronSourceAdverts::SetConsent(bool consent)
{
    // The cast marks the parameter as unused on purpose: the player's choice is neither stored nor
    // passed on here.
    static_cast<void>(consent);
    VDEBUG_LOG_WARNING(DisabledWarning);
}

void IronSourceAdverts::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // The base class reads its own fields from the same data, so this call keeps them from being
    // skipped by the override.
    AAdverts::ReadFields(fields, context);
    context.Read(fields, "_LoadIdsFromSettings", m_LoadIdsFromSettings);
    context.Read(fields, "_AndroidAppKey", m_AndroidAppKey);
    context.Read(fields, "_IOSAppKey", m_IOSAppKey);
    context.Read(fields, "_InitializeOnStart", m_InitializeOnStart);
    context.ReadReference(fields, "_CustomUserID", m_CustomUserID);
    context.Read(fields, "_ShouldTrackNetworkState", m_ShouldTrackNetworkState);
}

void IronSourceRewardedVideoAds::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_InitDelay", m_InitDelay);
}

void IronSourceInterstitialAds::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_AutoPreload", m_AutoPreload);
    context.Read(fields, "_AutoPreloadDelay", m_AutoPreloadDelay);
    context.Read(fields, "_TryLoadOnFailedShowRequest", m_TryLoadOnFailedShowRequest);
    context.Read(fields, "_ReloadAfterShown", m_ReloadAfterShown);
}

void IronSourceOfferWallAds::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_ClientSideCallbacks", m_ClientSideCallbacks);
    context.Read(fields, "_CustomWalletID", m_CustomWalletID);
}

Engine::Seq<std::type_index> IronSourceInitializeWithConsent::GetDependencies()
{
    // The dependency is given as a type, so no ConsentManager has to exist yet when this is
    // called. typeid needs the complete class, hence the include of its header.
    return Engine::Seq<std::type_index>::FromVector({std::type_index(typeid(Vesk::Consent::ConsentManager))});
}

} // namespace Vesk::Adverts::IronSourceAds
