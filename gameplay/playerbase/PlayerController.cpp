/*
 * Keeps the lives of the player's base and passes their changes on to a display and a hit
 * feedback. An entity entering the destroy area leads to OnEntityEntered, Damage and
 * SetCurrentLives, which raise the hit, lives and death signals in that order. The display and the
 * feedback only listen to those signals. Each class keeps the delegate it subscribed with, so that
 * it can remove the same one later.
 */
#include "gameplay/playerbase/PlayerController.h"

#include <algorithm>
#include <string>

#include "gameplay/battle/BattleEntityAreaDetector.h"
#include "gameplay/battle/BattleInterfaces.h"
#include "gameplay/globaldata/GameplayGlobalData.h"
#include "platform/camerashake/CameraImpulseSource.h"
#include "platform/json/Json.h"
#include "platform/ui/Text.h"
#include "ui/tweens/TweenAnimationController.h"

namespace Cogfront
{

PlayerController::PlayerController()
    : _entered(Engine::Delegate<void(Engine::Ptr<IBattleEntity>)>::Bind(this, &PlayerController::OnEntityEntered))
{
}

PlayerController::~PlayerController() = default;

// Stops watching the old area but does not yet watch the new one; that begins with Initialize.
void PlayerController::SetDestroyArea(Engine::Ptr<BattleEntityAreaDetector> area)
{
    if (Engine::IsAlive(m_BattleEntityDestroyAreaDetector))
        m_BattleEntityDestroyAreaDetector->EntityEntered().RemoveListener(_entered);
    m_BattleEntityDestroyAreaDetector = std::move(area);
}

void PlayerController::Initialize()
{
    SetCurrentLives(m_BaseLives);
    if (Engine::IsAlive(m_BattleEntityDestroyAreaDetector))
        m_BattleEntityDestroyAreaDetector->EntityEntered().AddListener(_entered);
}

void PlayerController::SetCurrentLives(int32_t lives)
{
    _currentLives = std::max(0, lives);
    _onLivesChanged.Dispatch(_currentLives);
    // No earlier death is remembered: each call that ends at 0 tells OnDied, including an
    // Initialize with no base lives.
    if (_currentLives < 1)
        _onDied.Dispatch();
}

void PlayerController::Damage(int32_t damage)
{
    // Told before the lives change, so a listener reading CurrentLives() here still sees the count
    // from before the hit.
    _onTakeDamage.Dispatch();
    // The difference may go below zero: 2 lives less 5 gives -3, which is stored as 0.
    SetCurrentLives(_currentLives - damage);
}

void PlayerController::OnEntityEntered(Engine::Ptr<IBattleEntity> entity)
{
    // Entities that are filtered out are not terminated either; they pass through the area
    // unharmed.
    if (entity == nullptr || entity->Team() == GameplayGlobalData::PLAYER_TEAM || !entity->DamagesBase())
        return;
    Damage(1);
    entity->Terminate();
}

void PlayerController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadNonNegative(fields, "_BaseLives", m_BaseLives);
}

// Clearing the area also removes the delegate, which is bound to this object and must not be
// called after it is gone.
void PlayerController::OnDestroy() { SetDestroyArea(nullptr); }

void PlayerLivesDisplay::Initialize(const Engine::Ptr<PlayerController>& playerController)
{
    // Without this, a display moved to another base would go on showing the old one's changes too.
    if (const auto previous = _playerController.lock())
        previous->OnLivesChanged().RemoveListener(_changed);
    _playerController = playerController;
    // With no living base the text keeps whatever it showed last.
    if (!Engine::IsAlive(playerController))
        return;
    if (!_changed)
        _changed = Engine::Delegate<void(int32_t)>::Bind(this, &PlayerLivesDisplay::Show);
    playerController->OnLivesChanged().AddListener(_changed);
    // The signal reports only later changes, so the current count has to be fetched once.
    Show(playerController->CurrentLives());
}

void PlayerLivesDisplay::Show(int32_t lives)
{
    if (Engine::IsAlive(m_LivesText))
        m_LivesText->SetText(std::to_string(lives));
}

void PlayerLivesDisplay::OnDestroy()
{
    if (const auto controller = _playerController.lock())
        controller->OnLivesChanged().RemoveListener(_changed);
}

void PlayerTakeDamageFeedback::SetSceneReferences(Engine::Ptr<PlayerController> playerController,
                                                  Engine::Ptr<Vesk::Tweens::TweenAnimationController> animation,
                                                  Engine::Ptr<Engine::CameraImpulseSource> impulseSource)
{
    m_PlayerController = std::move(playerController);
    m_TweenAnimationController = std::move(animation);
    m_ImpulseSource = std::move(impulseSource);
}

// Subscribes once, to the controller known at this moment; one set later would not be listened to.
void PlayerTakeDamageFeedback::Awake()
{
    _hit = Engine::Delegate<void()>::Bind(this, &PlayerTakeDamageFeedback::OnHit);
    if (Engine::IsAlive(m_PlayerController))
        m_PlayerController->OnTakeDamage().AddListener(_hit);
}

void PlayerTakeDamageFeedback::OnDestroy()
{
    if (Engine::IsAlive(m_PlayerController))
        m_PlayerController->OnTakeDamage().RemoveListener(_hit);
}

void PlayerTakeDamageFeedback::OnHit()
{
    if (Engine::IsAlive(m_TweenAnimationController))
    {
        // Ends a run still in progress, so that hits in quick succession each play the animation
        // from its start.
        m_TweenAnimationController->Kill(true);
        m_TweenAnimationController->Play();
    }
    if (Engine::IsAlive(m_ImpulseSource))
        m_ImpulseSource->GenerateImpulse();
}

} // namespace Cogfront
