/*
 * Connects the share window's widgets to ShareGameManager and settles the outcome when the window
 * closes. A click on share starts the manager's share, whose result is stored in _result and may
 * close the window. OnWindowClosed then reads _result to grant the reward or report an ignored
 * share, and clears it. Widgets are optional, and the manager is held weakly and checked at each
 * use.
 */
#include "meta/share/ShareGameWindowController.h"

#include "core/globalmanager/AGame.h"
#include "meta/share/ShareGameConfig.h"
#include "meta/share/ShareGameManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "rewards/displays/RewardDefinitionDisplays.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Cogfront
{

void ShareGameWindowController::Awake()
{
    WindowController::Awake();
    const auto manager = Vesk::Core::GlobalManager::AGame::Service<ShareGameManager>();
    _shareGameManager = manager;
    if (Engine::IsAlive(manager) && manager->Config() != nullptr && m_QRCodeImage != nullptr &&
        manager->Config()->m_QRCodeSprite != nullptr)
        m_QRCodeImage->SetSprite(manager->Config()->m_QRCodeSprite);
    const auto self = SharedAs<ShareGameWindowController>();
    // Both callbacks are kept as members because OnDestroy has to hand the same ones to
    // RemoveListener.
    _onShareClicked = Engine::Signal<>::Callback::BindWeak(self, &ShareGameWindowController::OnShareClicked);
    _onCloseClicked = Engine::Signal<>::Callback::BindWeak(self, &ShareGameWindowController::OnCloseClicked);
    if (m_ShareButton != nullptr)
        m_ShareButton->onClick().AddListener(_onShareClicked);
    if (m_CloseButton != nullptr)
        m_CloseButton->onClick().AddListener(_onCloseClicked);
}

void ShareGameWindowController::OnDestroy()
{
    if (m_ShareButton != nullptr)
        m_ShareButton->onClick().RemoveListener(_onShareClicked);
    if (m_CloseButton != nullptr)
        m_CloseButton->onClick().RemoveListener(_onCloseClicked);
    WindowController::OnDestroy();
}

void ShareGameWindowController::OnShow()
{
    WindowController::OnShow();
    // Read at each show rather than in Awake, since the reward may have been granted since the
    // last opening.
    const auto manager = _shareGameManager.lock();
    if (!Engine::IsAlive(manager))
        return;
    if (m_ToggleRewardAvailable != nullptr)
        m_ToggleRewardAvailable->SetState(manager->IsRewardAvailable());
    if (m_RewardDisplay != nullptr && manager->Config() != nullptr && manager->Config()->m_ShareReward != nullptr)
        m_RewardDisplay->SetRewardDefinition(manager->Config()->m_ShareReward, 1.0f);
}

void ShareGameWindowController::OnShareClicked()
{
    const auto manager = _shareGameManager.lock();
    if (!Engine::IsAlive(manager))
        return;
    // The share sheet can answer after this window is destroyed; the weak pointer turns such an
    // answer into a no-op.
    const Engine::Weak<ShareGameWindowController> weak = SharedAs<ShareGameWindowController>();
    manager->Share(transform(), [weak](ShareGameResult result) {
        if (const auto self = weak.lock(); Engine::IsAlive(self))
            self->OnShareResult(result);
    });
}

void ShareGameWindowController::OnShareResult(ShareGameResult result)
{
    // A report after the window closed belongs to no opening.
    if (Detail() == nullptr)
        return;
    // Must be stored before CloseWindow, because OnWindowClosed decides on the reward from it.
    // Canceled (5) is not below 3, so the window stays open and a later share overwrites the
    // value.
    _result = result;
    if (ShouldAutoCloseWindow(result))
        CloseWindow();
}

void ShareGameWindowController::OnCloseClicked() { CloseWindow(); }

void ShareGameWindowController::OnWindowClosed()
{
    WindowController::OnWindowClosed();
    if (const auto manager = _shareGameManager.lock(); Engine::IsAlive(manager))
    {
        // Canceled and SharedWithoutReward pass neither test: nothing is granted, and the share
        // does not count as ignored.
        if (_result.has_value() && ShouldGrantReward(*_result))
            manager->TryGrantReward();
        if (!_result.has_value() || *_result == ShareGameResult::Ignored)
            manager->ReportIgnored();
    }
    // Cleared even without a manager, so the next opening cannot grant or report on an old result.
    _result.reset();
}

} // namespace Cogfront
