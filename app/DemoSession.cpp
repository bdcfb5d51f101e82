/*
 * Plays a scripted walk through the currency system on a small screen built in code.
 * PlayDemoSession finds its currencies by ID, builds the screen over them, then grants a reward,
 * presses the offer button, spends energy and checks the save. Each step works on the wallet the
 * steps before it left, so their order decides the balances logged. The wallet is changed through
 * the manager or the offer button, and the displays are then read back to see whether they
 * followed. Without a manager or a whole-number 'gold' the session ends before anything is built.
 */
#include "app/DemoSession.h"

#include <algorithm>
#include <functional>
#include <string>

#include <fmt/format.h>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "currency/displays/CurrencyDisplay.h"
#include "currency/displays/GlobalCurrencyController.h"
#include "currency/displays/PurchaseWithCurrencyButton.h"
#include "currency/flyin/CurrencyChunk.h"
#include "currency/flyin/GlobalCurrencyChunksManager.h"
#include "currency/model/CurrencyAmount.h"
#include "currency/model/CurrencyDataStorage.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/model/ICurrencyManager.h"
#include "currency/regeneration/CurrencyDisplayRegen.h"
#include "gameplay/currencies/CurrencyGlobalData.h"
#include "platform/assets/Prefab.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichTextLabel.h"

namespace Cogfront
{

namespace
{

using namespace Vesk::CurrencySystem;
using Engine::GameObject;
using Engine::Ptr;
using Vesk::Saving::Dirty::DirtyFlag;

// The reward alone does not cover the offer: a wallet loaded with 0 gold holds 25 after it, short
// of the 40 asked, and takes the refusal branch. One loaded with 100 holds 125 and is left with
// 85.
constexpr int32_t kReward = 25;
constexpr int32_t kOfferPrice = 40;
constexpr int32_t kEnergyUse = 1;
// Two seconds of frames: a fly-in of the default settings lands well within.
constexpr int kFlyInFrameLimit = 120;

// Names the game's three currencies as global data holds them, and whether the wallet has a pocket for each.
void LogGameCurrencies(ICurrencyManager& manager)
{
    // Asked first because the three currencies below are read from that instance. The session
    // itself goes on without it, since it finds its currencies by ID in the manager.
    if (!CurrencyGlobalData::HasInstance())
    {
        VDEBUG_LOG_WARNING(Vesk::Core::LogHeader::Make("Cogfront") + "Global data holds no currency data of the game");
        return;
    }
    // Tells two gaps apart: "none" when global data names no currency, and the ID with "(not in
    // the wallet)" when it names one for which the manager has no pocket.
    const auto describe = [&manager](const CurrencyGlobalData::DefinitionPtr& currency) {
        if (currency == nullptr)
            return std::string("none");
        return "'" + currency->UniqueID() + "'" + (manager.GetCurrencyPocket(currency) ? "" : " (not in the wallet)");
    };
    VDEBUG_LOG(Vesk::Core::LogHeader::Make("Cogfront") +
               fmt::format("The game's currencies: run coins {}, soft currency {}, gems {}",
                           describe(CurrencyGlobalData::RunCoins()), describe(CurrencyGlobalData::SoftCurrency()),
                           describe(CurrencyGlobalData::Gems())));
}

// The search ends at the first definition with this ID. If that one is not a whole-number currency
// the cast gives null, so callers see a wrong kind just as they see a missing currency.
Ptr<CurrencyDefinitionInt> FindCurrency(ICurrencyManager& manager, const std::string& uniqueID)
{
    for (const auto& definition : manager.CurrencyDefinitions())
        if (definition && definition->UniqueID() == uniqueID)
            return std::dynamic_pointer_cast<CurrencyDefinitionInt>(definition);
    return nullptr;
}

// A missing currency and a missing pocket both count as 0, so callers need no check of their own
// before they print or compare.
int32_t Balance(ICurrencyManager& manager, const Ptr<CurrencyDefinitionInt>& currency)
{
    if (!currency)
        return 0;
    auto pocket = manager.GetCurrencyPocket<int32_t>(currency);
    return pocket ? pocket->Value() : 0;
}

// A display of one currency's global pocket, its value in a label of its own.
template <class D>
Ptr<D> MakeDisplay(const std::string& name, const Ptr<CurrencyDefinitionInt>& currency,
                   const Ptr<Engine::Transform>& parent)
{
    // The object stays inactive while its parts are added. By the time it is activated the display
    // has its label and the controller its currency, so nothing that runs on activation meets a
    // half-built display.
    auto object = GameObject::Create(name, parent);
    object->SetActive(false);
    object->AddComponent<Engine::RectTransform>();
    auto display = object->AddComponent<D>();
    display->ValueText().SetField(object->AddComponent<Engine::RichTextLabel>());
    display->ValueText().SetIsToggled(true);
    // The controller sits on the same object as the display; it is the only part given the
    // currency, the display itself gets just the label.
    object->AddComponent<View::GlobalCurrencyController>()->CurrencyDefinition(currency);
    object->SetActive(true);
    return display;
}

// The display does not own its label, so the label is locked first; one that is gone gives an
// empty text.
std::string Shown(const Ptr<View::CurrencyDisplay>& display)
{
    auto label = display->ValueText().Field().lock();
    return label ? label->text() : std::string();
}

// The amount a display shows, or -1 without one.
int32_t ShownValue(const Ptr<View::CurrencyDisplay>& display)
{
    // CurrentAmount is cast to the whole-number form, so an amount of another number type also
    // gives -1. A balance of 0 or more can therefore not match a display that has nothing to show
    // yet.
    auto amount = std::dynamic_pointer_cast<ICurrencyAmount<int32_t>>(display->CurrentAmount());
    return amount ? amount->Value() : -1;
}

// A flying chunk: an icon and the amount it carries.
Ptr<Engine::Prefab> ChunkTemplate(const std::string& name)
{
    // The filler adds every part under the root it is handed and points the chunk at them. The
    // icon is on the root itself, the amount on a child object.
    return Engine::Prefab::FromFiller(name, [](const Ptr<GameObject>& root) {
        root->AddComponent<Engine::RectTransform>();
        auto chunk = root->AddComponent<Vesk::CurrencyFlyIn::CurrencyChunk>();
        chunk->icon = root->AddComponent<Engine::Image>();
        auto label = GameObject::Create("Label", root->transform());
        label->AddComponent<Engine::RectTransform>();
        chunk->valueText = label->AddComponent<Engine::RichTextLabel>();
    });
}

// Energy is null when the content has no 'energy' currency, and the other members are filled by
// BuildMainScreen. Root is the parent of all the objects behind them.
struct MainScreen
{
    Ptr<GameObject> Root;
    Ptr<View::CurrencyDisplay> Gold;
    Ptr<CurrencyDisplayRegen> Energy;
    Ptr<Vesk::CurrencyFlyIn::GlobalCurrencyChunksManager> GoldFlyIn;
    Ptr<Engine::Button> OfferButton;
    Ptr<View::PurchaseWithCurrencyButton> Offer;
};

// The gold display has to come first, as the fly-in takes its transform as target. `gold` must not
// be null; `energy` may be.
MainScreen BuildMainScreen(const Ptr<CurrencyDefinitionInt>& gold, const Ptr<CurrencyDefinitionInt>& energy)
{
    MainScreen screen;
    screen.Root = GameObject::Create("MainScreen");
    screen.Root->AddComponent<Engine::RectTransform>();
    const Ptr<Engine::Transform> parent = screen.Root->transform();
    screen.Gold = MakeDisplay<View::CurrencyDisplay>("GoldDisplay", gold, parent);
    // The reward is animated from the origin, so the display is set apart from it to give the
    // chunks a way to fly: to (300, 600) that is about 671 units.
    screen.Gold->transform()->SetPosition({300.0f, 600.0f, 0.0f});
    if (energy)
        screen.Energy = MakeDisplay<CurrencyDisplayRegen>("EnergyDisplay", energy, parent);

    auto flyIn = GameObject::Create("GoldFlyIn", parent);
    // Inactive until the pools, templates, target and currency are all set, for the same reason as
    // in MakeDisplay.
    flyIn->SetActive(false);
    flyIn->AddComponent<Engine::RectTransform>();
    screen.GoldFlyIn = flyIn->AddComponent<Vesk::CurrencyFlyIn::GlobalCurrencyChunksManager>();
    // Gains and losses have a pool ID and a template each, so the two kinds of chunk are kept
    // apart.
    screen.GoldFlyIn->AdditionPoolUniqueID = "gold-gain";
    screen.GoldFlyIn->AdditionChunkTemplate = ChunkTemplate("GoldGain");
    screen.GoldFlyIn->SubtractionPoolUniqueID = "gold-loss";
    screen.GoldFlyIn->SubtractionChunkTemplate = ChunkTemplate("GoldLoss");
    screen.GoldFlyIn->TweenTarget = screen.Gold->transform();
    screen.GoldFlyIn->SetCurrencyDefinition(gold);
    flyIn->SetActive(true);

    auto offer = GameObject::Create("Offer", parent);
    offer->SetActive(false);
    offer->AddComponent<Engine::RectTransform>();
    screen.OfferButton = offer->AddComponent<Engine::Button>();
    screen.Offer = offer->AddComponent<View::PurchaseWithCurrencyButton>();
    // Button and price are both in place before the offer is activated below, so it does not start
    // without a price.
    screen.Offer->SetPurchaseButton(screen.OfferButton);
    screen.Offer->SetPurchaseCost(CurrencyAmount<>::CreateNew<int32_t>(gold, kOfferPrice));
    offer->SetActive(true);
    return screen;
}

// Gold and gems come from the wallet, energy from the text its display shows. Currencies the
// content lacks are left out: with 65 gold, 10 gems and no energy the text is "65 gold, 10 gems".
std::string Balances(ICurrencyManager& manager, const Ptr<CurrencyDefinitionInt>& gold,
                     const Ptr<CurrencyDefinitionInt>& gems, const MainScreen& screen)
{
    std::string text = fmt::format("{} gold", Balance(manager, gold));
    if (gems)
        text += fmt::format(", {} gems", Balance(manager, gems));
    if (screen.Energy)
        text += fmt::format(", {} energy", Shown(screen.Energy));
    return text;
}

} // namespace

// `report` is written only when the final save check fails. The early returns leave it as it came,
// so a session that was not played does not count as a failed save.
Engine::Task<> PlayDemoSession(std::shared_ptr<SessionReport> report)
{
    Ptr<ICurrencyManager> manager;
    if (!Vesk::Core::GlobalManager::AGame::TryGetService<ICurrencyManager>(manager))
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::Make("Cogfront") +
                         "No currency manager after start-up: no session played");
        co_return;
    }
    const Ptr<CurrencyDefinitionInt> gold = FindCurrency(*manager, "gold");
    const Ptr<CurrencyDefinitionInt> gems = FindCurrency(*manager, "gems");
    const Ptr<CurrencyDefinitionInt> energy = FindCurrency(*manager, "energy");
    if (!gold)
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::Make("Cogfront") +
                         "The currency manager holds no whole-number currency 'gold': no session played");
        co_return;
    }
    LogGameCurrencies(*manager);
    const MainScreen screen = BuildMainScreen(gold, energy);
    VDEBUG_LOG(Vesk::Core::LogHeader::Make("Cogfront") +
               fmt::format("Balances loaded: {}", Balances(*manager, gold, gems, screen)));

    // The reward flies in from the middle of the screen; the display counts up as its chunks land.
    manager->AddCurrencySilent<int32_t>(gold, kReward, DirtyFlag::OnEndOfFrame).Animate(Engine::Vector3{});
    // Read after the reward was added, so this is the number the display has to reach.
    const int32_t balance = Balance(*manager, gold);
    VDEBUG_LOG(Vesk::Core::LogHeader::Make("Cogfront") +
               fmt::format("Reward: +{} gold (balance {})", kReward, balance));
    int frames = 0;
    // A check that finds the balance shown stops before the count, so `frames` holds the failed
    // checks only. The 120th failed check still waits; the 121st makes 121 > 120 and gives up. The
    // captured locals live in this coroutine's frame, which lasts through the wait.
    std::function<bool()> landed = [&] { return ShownValue(screen.Gold) == balance || ++frames > kFlyInFrameLimit; };
    Engine::Task<> flyIn = Engine::Tasks::WaitUntil(landed);
    co_await flyIn;
    // The wait ends on a match as well as on the limit, so the display is read again to tell which
    // it was.
    if (ShownValue(screen.Gold) == balance)
        VDEBUG_LOG(Vesk::Core::LogHeader::Make("Cogfront") +
                   fmt::format("Gold display shows {} after the fly-in ({} frames)", Shown(screen.Gold), frames));
    else
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::Make("Cogfront") +
                         fmt::format("Gold display shows {} instead of {} after {} frames", Shown(screen.Gold), balance,
                                     kFlyInFrameLimit));

    // The flag is read right after Press, so a purchase counts only if its success is signalled
    // before Press returns.
    bool bought = false;
    screen.Offer->SignalOnPurchaseSuccess().AddListener(Engine::Signal<>::Callback([&bought] { bought = true; }));
    screen.OfferButton->Press();
    if (bought)
        VDEBUG_LOG(Vesk::Core::LogHeader::Make("Cogfront") +
                   fmt::format("Purchase: -{} gold (balance {}, display shows {})", kOfferPrice,
                               Balance(*manager, gold), Shown(screen.Gold)));
    else
        VDEBUG_LOG(Vesk::Core::LogHeader::Make("Cogfront") +
                   fmt::format("Purchase refused: {} gold needed, {} held", kOfferPrice, Balance(*manager, gold)));

    // BuildMainScreen makes the energy display under this same condition, so screen.Energy is set
    // wherever it is read here.
    if (energy)
    {
        if (manager->TrySpendCurrency(*CurrencyAmount<>::CreateNew<int32_t>(energy, kEnergyUse),
                                      DirtyFlag::OnEndOfFrame))
            VDEBUG_LOG(Vesk::Core::LogHeader::Make("Cogfront") +
                       fmt::format("Used {} energy ({} left, refilling)", kEnergyUse, Shown(screen.Energy)));
        else
            VDEBUG_LOG(Vesk::Core::LogHeader::Make("Cogfront") +
                       fmt::format("Not enough energy: {} needed, {} held", kEnergyUse, Shown(screen.Energy)));
    }

    // The changes were marked for the end of the frame: the next frame begins after the write.
    Engine::Task<> written = Engine::Tasks::NextFrame();
    co_await written;
    // A storage no longer dirty one frame later has been written. A missing storage counts as not
    // saved.
    const auto storage = manager->GetCurrencyDataStorage();
    if (storage && !storage->IsDirty())
        VDEBUG_LOG(Vesk::Core::LogHeader::Make("Cogfront") +
                   fmt::format("Balances saved: {}", Balances(*manager, gold, gems, screen)));
    else
    {
        VDEBUG_LOG_ERROR(
            Vesk::Core::LogHeader::Make("Cogfront") +
            fmt::format("Balances not saved at the end of the frame: {}", Balances(*manager, gold, gems, screen)));
        report->LastSaveFailed = true;
    }
}

} // namespace Cogfront
