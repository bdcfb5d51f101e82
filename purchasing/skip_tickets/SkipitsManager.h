#pragma once

#include <cstdint>
#include <typeindex>

#include "core/loader/IDependencyOwner.h"
#include "platform/assets/ScriptableObject.h"
#include "core/services/AService.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/model/Wallet.h"
#include "platform/object/EnumRange.h"
#include "platform/signals/Promise.h"
#include "platform/signals/Signal.h"
#include "purchasing/skip_tickets/SkipitsBubbleController.h"
#include "purchasing/skip_tickets/SkipitsConfig.h"

namespace Engine
{
class Prefab;
class Transform;
} // namespace Engine

namespace Vesk::CurrencySystem
{
class ICurrencyManager;
} // namespace Vesk::CurrencySystem

namespace Vesk::InfoBubbles
{
class InfoBubbleManager;
} // namespace Vesk::InfoBubbles

namespace Vesk::Skipits
{

/// What stands in for a rewarded video now.
enum class VideoWithSkipType : int32_t
{
    /// Only the video.
    Video = 0,
    /// A ticket is spent without asking.
    Skip = 1,
    /// The player chooses.
    VideoOrSkip = 2,
};

/// The type's name, which is also the name of the visual state it applies.
const char* VideoWithSkipTypeName(VideoWithSkipType type);

/// The skip-ticket service: tickets are an integer currency of the currency manager, one of which can be spent
/// instead of watching a rewarded video. Registers itself when created; the currency manager and the info bubble
/// manager must be registered by then.
class SkipitsManager final : public Core::AService<SkipitsManager>,
                             public Loader::IDependencyOwner,
                             public Engine::IAssetFieldReader
{
public:
    using Result = SkipitsBubbleController::Result;

    /// The ticket currency ("_Currency") and the choice bubble's template ("_InfoBubblePrefab").
    Engine::Ptr<CurrencySystem::CurrencyDefinitionInt> m_Currency;
    Engine::Ptr<Engine::Prefab> m_InfoBubblePrefab;

    /// The configuration of global data; none when global data holds none.
    static Engine::Ptr<SkipitsConfig> Config() { return SkipitsConfig::Instance(); }
    /// Tickets are switched on in the configuration.
    bool SkipitsEnabled() const;

    /// The ticket balance changed.
    Engine::Signal<>& OnSkipCurrencyChanged() { return _onSkipCurrencyChanged; }
    /// A ticket was spent to skip an advert.
    Engine::Signal<>& OnAdSkipped() { return _onAdSkipped; }

    /// The info bubble manager and the currency manager, in this order.
    Engine::Seq<std::type_index> GetDependencies() override;

    /// At least one ticket is held.
    bool IsSkipAvailable();
    /// Video unless tickets are on and one is held; then VideoOrSkip when the player chooses, else Skip.
    VideoWithSkipType CurrentSkipAvailable();
    /// Spends one ticket (saved at the end of the frame) and raises OnAdSkipped; false when none was held.
    bool TryToSpendSkipit();
    /// Gives back one ticket whose skip granted nothing.
    void ReturnSkipit();
    /// Shows the choice bubble beside the target; the promise is fulfilled once, with the answer, or with Nothing at
    /// once when no choice bubble could be shown.
    Engine::Ptr<Engine::Promise<Result>> ShowInfoBubbleWithSkipOption(const Engine::Ptr<Engine::Transform>& target);

    /// Reads "_Currency" and "_InfoBubblePrefab" (references).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Registers, then takes the currency manager (following its changes) and the info bubble manager.
    void Awake() override;
    /// Stops following the currency manager and unregisters.
    void OnDestroy() override;

private:
    void OnCurrencyChanged(CurrencySystem::ACurrencyPocket<>* pocket, const CurrencySystem::ICurrencyChange* change);
    CurrencySystem::Wallet::ChangeSignal::Callback CurrencyListener();

    Engine::Signal<> _onSkipCurrencyChanged;
    Engine::Signal<> _onAdSkipped;
    Engine::Weak<CurrencySystem::ICurrencyManager> _currencyManager;
    Engine::Weak<InfoBubbles::InfoBubbleManager> _infoBubbleManager;
};

} // namespace Vesk::Skipits

template <> struct Engine::EnumRange<Vesk::Skipits::VideoWithSkipType>
{
    static constexpr auto First = Vesk::Skipits::VideoWithSkipType::Video,
                          Last = Vesk::Skipits::VideoWithSkipType::VideoOrSkip;
};
