/*
 * Decides whether a ticket can replace an advert video, spends or returns that ticket, and asks
 * the player through a bubble. Currency and bubble services are taken once in Awake and held
 * weakly, so each use checks that they still exist. Changes of the ticket currency are filtered
 * out of the general currency signal and passed on to the displays and handlers that follow them.
 */
#include "purchasing/skip_tickets/SkipitsManager.h"

#include <memory>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "currency/model/CurrencyAmount.h"
#include "currency/model/ICurrencyManager.h"
#include "platform/assets/AssetLoadContext.h"
#include "presentation/infobubbles/InfoBubbleManager.h"

namespace Vesk::Skipits
{

using Core::GlobalManager::AGame;
using Saving::Dirty::DirtyFlag;

const char* VideoWithSkipTypeName(VideoWithSkipType type)
{
    switch (type)
    {
    case VideoWithSkipType::Skip:
        return "Skip";
    case VideoWithSkipType::VideoOrSkip:
        return "VideoOrSkip";
    case VideoWithSkipType::Video:
        break;
    }
    return "Video";
}

bool SkipitsManager::SkipitsEnabled() const
{
    // A missing config counts as switched off.
    const auto config = Config();
    return config && config->EnableSkipits();
}

Engine::Seq<std::type_index> SkipitsManager::GetDependencies()
{
    // Awake looks both services up a single time and never retries, so they have to be registered
    // before this one wakes.
    return Engine::Seq<std::type_index>::FromVector({std::type_index(typeid(InfoBubbles::InfoBubbleManager)),
                                                     std::type_index(typeid(CurrencySystem::ICurrencyManager))});
}

bool SkipitsManager::IsSkipAvailable()
{
    const auto currencies = _currencyManager.lock();
    // Looks only at the balance, for at least one ticket; the switch is tested separately by
    // CurrentSkipAvailable.
    return currencies && m_Currency && currencies->HasEnoughCurrency<int32_t>(m_Currency, 1);
}

VideoWithSkipType SkipitsManager::CurrentSkipAvailable()
{
    if (!SkipitsEnabled() || !IsSkipAvailable())
        return VideoWithSkipType::Video;
    // Config() can be used unchecked because SkipitsEnabled() has just found it. With tickets on
    // and a balance of 3, picking gives VideoOrSkip and no picking gives Skip; a balance of 0
    // gives Video either way.
    return Config()->EnablePickingBetweenSkipAndVideo() ? VideoWithSkipType::VideoOrSkip : VideoWithSkipType::Skip;
}

// Does not test the switch itself; callers decide by CurrentSkipAvailable first.
bool SkipitsManager::TryToSpendSkipit()
{
    const auto currencies = _currencyManager.lock();
    if (!currencies || !m_Currency)
        return false;
    const auto ticket = CurrencySystem::CurrencyAmount<>::CreateNew<int32_t>(m_Currency, 1);
    if (!currencies->TrySpendCurrency(*ticket, DirtyFlag::OnEndOfFrame))
        return false;
    // Raised only after the payment went through, so listeners never count a refused ticket.
    _onAdSkipped.Dispatch();
    return true;
}

void SkipitsManager::ReturnSkipit()
{
    // Adds one ticket without checking that one was spent, so it must be called at most once per
    // successful TryToSpendSkipit.
    if (const auto currencies = _currencyManager.lock(); currencies && m_Currency)
        currencies->AddCurrency<int32_t>(m_Currency, 1, DirtyFlag::OnEndOfFrame);
}

Engine::Ptr<Engine::Promise<SkipitsManager::Result>>
SkipitsManager::ShowInfoBubbleWithSkipOption(const Engine::Ptr<Engine::Transform>& target)
{
    auto promise = std::make_shared<Engine::Promise<Result>>();
    const auto bubbles = _infoBubbleManager.lock();
    // The amount shown must stay equal to the 1 that TryToSpendSkipit takes.
    const auto definition = Engine::MakeObject<SkipitsBubbleDefinition>(
        m_InfoBubblePrefab, CurrencySystem::CurrencyAmount<>::CreateNew<int32_t>(m_Currency, 1));
    // The cast also gives null when no bubble came up or when it is of another controller type, so
    // those cases share the path of a missing bubble manager.
    const auto shown = bubbles ? std::dynamic_pointer_cast<SkipitsBubbleController>(bubbles->ShowBubble(
                                     definition, target, InfoBubbles::InfoBubblePlacement::TopMiddle))
                               : nullptr;
    if (!shown)
    {
        // The caller still gets a promise and hears Nothing, which ends its purchase instead of
        // leaving it pending.
        promise->Dispatch(Result::Nothing);
        return promise;
    }
    // The bubble keeps the promise until it answers (its reset for the pool drops the listener); only the first
    // answer settles it.
    shown->OnSelectedType().AddListener([promise](Result result) { promise->Dispatch(result); });
    return promise;
}

void SkipitsManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_Currency", m_Currency);
    context.ReadReference(fields, "_InfoBubblePrefab", m_InfoBubblePrefab);
}

void SkipitsManager::Awake()
{
    AService::Awake();
    Engine::Ptr<CurrencySystem::ICurrencyManager> currencies;
    if (AGame::TryGetService(currencies))
    {
        _currencyManager = currencies;
        // The signal is returned as a pointer and may be null, here and in OnDestroy.
        if (auto* changes = currencies->SignalOnCurrencyChange())
            changes->AddListener(CurrencyListener());
    }
    else
        VDEBUG_LOG_ERROR(Core::LogHeader::For<SkipitsManager>() + "No currency manager - no ticket can be spent");
    Engine::Ptr<InfoBubbles::InfoBubbleManager> bubbles;
    if (AGame::TryGetService(bubbles))
        _infoBubbleManager = bubbles;
    else
        VDEBUG_LOG_ERROR(Core::LogHeader::For<SkipitsManager>() + "No info bubble manager - no choice can be shown");
}

void SkipitsManager::OnDestroy()
{
    if (const auto currencies = _currencyManager.lock();
        currencies && AGame::IsServiceRegisteredWith<CurrencySystem::ICurrencyManager>(currencies))
        if (auto* changes = currencies->SignalOnCurrencyChange())
            changes->RemoveListener(CurrencyListener());
    AService::OnDestroy();
}

void SkipitsManager::OnCurrencyChanged(CurrencySystem::ACurrencyPocket<>* pocket,
                                       const CurrencySystem::ICurrencyChange*)
{
    // Compares the definition by identity, so a change in another currency's pocket raises
    // nothing.
    if (pocket && m_Currency && pocket->Definition() == m_Currency)
        _onSkipCurrencyChanged.Dispatch();
}

CurrencySystem::Wallet::ChangeSignal::Callback SkipitsManager::CurrencyListener()
{
    // Awake and OnDestroy both go through this, which keeps the added and the removed callback the
    // same.
    return CurrencySystem::Wallet::ChangeSignal::Callback::Bind(this, &SkipitsManager::OnCurrencyChanged);
}

} // namespace Vesk::Skipits
