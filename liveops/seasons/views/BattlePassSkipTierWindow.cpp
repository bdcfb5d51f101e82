/*
 * Sets up the sale of one tier skip and takes its hooks off the purchase button afterwards.
 * Preparation checks the context, gives the button the pass's skip cost, a condition and a success
 * listener, and gathers the rewards of the next tier. A successful purchase then skips the tier
 * and closes the window. Preparing, closing and destroying all run the same cleanup, so it has to
 * tolerate being repeated.
 */
#include "liveops/seasons/views/BattlePassSkipTierWindow.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "liveops/seasons/views/BattlePassWindowContexts.h"
#include "platform/diagnostics/Exceptions.h"
#include "rewards/core/MultiRewardInstance.h"

namespace Vesk::Seasonality::Views
{

namespace
{
constexpr const char* MAX_TIER = "Battle Pass is already at max tier.";
}

void BattlePassSkipTierWindow::PrepareToOpenWindow(const Engine::Any& context)
{
    View::BaseWindowController::PrepareToOpenWindow(context);
    // Drops the listener of an earlier opening first; two listeners on the button would run the
    // skip twice for one payment.
    StopListening();
    // Cleared ahead of the checks, so a refused opening does not keep the pass of an earlier one.
    _module = nullptr;
    if (context.IsNull() || !context.Is<BattlePassWindowContext>())
        throw Engine::ArgumentException("Invalid context type.");
    const auto& windowContext = context.As<BattlePassWindowContext>();
    Engine::Ptr<SeasonalityManager> manager;
    Engine::Ptr<BattlePassSeasonModule> module;
    // The order matters: the module is dereferenced only after the lookup has filled it.
    if (!windowContext.BattlePassID || !Core::GlobalManager::AGame::TryGetService(manager) ||
        !manager->TryGetActiveUniqueModule<BattlePassSeasonModule>(windowContext.BattlePassID.get(), module) ||
        !module->Template())
        throw Engine::ArgumentException("Invalid BattlePassID.");
    if (module->CurrentTier() >= module->Template()->TotalTrackTiers())
        throw Engine::InvalidOperationException(MAX_TIER);
    _manager = manager;
    _module = module;
    if (Engine::IsAlive(_purchaseButton))
    {
        _purchaseButton->SetPurchaseCost(module->GetCurrentTierSkipCost());
        // The window owns the button and the button keeps this condition, so a strong pointer
        // would tie them in an ownership cycle. Once the window is gone the condition answers
        // false.
        const Engine::Weak<BattlePassSkipTierWindow> weakSelf = SharedAs<BattlePassSkipTierWindow>();
        _purchaseButton->SetPurchaseCondition([weakSelf] {
            const auto self = weakSelf.lock();
            return Engine::IsAlive(self) && self->CanSkipTier();
        });
        _purchaseButton->SignalOnPurchaseSuccess().AddListener(PurchaseHandler());
    }
    if (Engine::IsAlive(_tierRewards))
    {
        auto reached = Engine::MakeObject<Rewards::MultiRewardInstance>();
        for (const auto& record : module->Tracks())
        {
            const auto track = record ? record->TrackDefinition() : nullptr;
            if (!track || !module->IsTrackUnlocked(track.get()))
                continue;
            // A skip moves up one tier: at current tier 4 this collects index 5. A track without a
            // reward there adds nothing.
            if (auto reward = module->GetTierReward(module->CurrentTier() + 1, track.get()))
                reached->AddReward(std::move(reward));
        }
        _tierRewards->SetRewardInstance(reached);
    }
}

bool BattlePassSkipTierWindow::CanSkipTier() const
{
    if (_module && _module->Template() && _module->CurrentTier() < _module->Template()->TotalTiers() - 1)
        return true;
    VDEBUG_LOG_WARNING(Core::LogHeader::For<BattlePassSkipTierWindow>() + MAX_TIER + " Nothing was charged.");
    return false;
}

void BattlePassSkipTierWindow::OnPurchaseSuccess()
{
    if (_module)
        _module->TrySkipTier();
    CloseWindow();
}

void BattlePassSkipTierWindow::StopListening()
{
    if (!Engine::IsAlive(_purchaseButton))
        return;
    // The callback is built anew, so removal depends on it matching the added one by object and
    // method.
    _purchaseButton->SignalOnPurchaseSuccess().RemoveListener(PurchaseHandler());
    _purchaseButton->SetPurchaseCondition(nullptr);
}

void BattlePassSkipTierWindow::OnWindowClosed()
{
    View::BaseWindowController::OnWindowClosed();
    StopListening();
}

void BattlePassSkipTierWindow::OnDestroy()
{
    StopListening();
    View::BaseWindowController::OnDestroy();
}

} // namespace Vesk::Seasonality::Views
