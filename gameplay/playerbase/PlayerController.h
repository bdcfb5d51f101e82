#pragma once

#include <cstdint>

#include "platform/assets/AssetLoadContext.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Delegate.h"
#include "platform/signals/Signal.h"

namespace Engine
{
class CameraImpulseSource;
class Text;
} // namespace Engine

namespace Vesk::Tweens
{
class TweenAnimationController;
} // namespace Vesk::Tweens

namespace Cogfront
{

class BattleEntityAreaDetector;
class IBattleEntity;

/// The player's base at the end of the battlefield: each enemy allowed to damage it that enters its destroy area
/// costs a life and is terminated there; with no life left the base dies, which loses the battle.
class PlayerController : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    PlayerController();
    ~PlayerController() override;

    /// "_BaseLives": the lives at the start of a level.
    int32_t BaseLives() const { return m_BaseLives; }
    void SetBaseLives(int32_t lives) { m_BaseLives = lives; }
    /// "_BattleEntityDestroyAreaDetector": the base's area.
    void SetDestroyArea(Engine::Ptr<BattleEntityAreaDetector> area);

    /// Once per level: the base lives, then the destroy area is watched.
    void Initialize();
    int32_t CurrentLives() const { return _currentLives; }
    /// Stores the lives (never below 0), tells `OnLivesChanged` and, below 1, `OnDied`.
    void SetCurrentLives(int32_t lives);
    /// Tells `OnTakeDamage`, then takes `damage` lives.
    void Damage(int32_t damage);

    Engine::Signal<int32_t>& OnLivesChanged() { return _onLivesChanged; }
    Engine::Signal<>& OnTakeDamage() { return _onTakeDamage; }
    Engine::Signal<>& OnDied() { return _onDied; }

    /// Reads "_BaseLives" (not negative).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnDestroy() override;

private:
    void OnEntityEntered(Engine::Ptr<IBattleEntity> entity);

    int32_t m_BaseLives = 3;
    Engine::Ptr<BattleEntityAreaDetector> m_BattleEntityDestroyAreaDetector;
    int32_t _currentLives = 0;
    Engine::Signal<int32_t> _onLivesChanged;
    Engine::Signal<> _onTakeDamage;
    Engine::Signal<> _onDied;
    Engine::Delegate<void(Engine::Ptr<IBattleEntity>)> _entered;
};

/// Shows the base's lives.
class PlayerLivesDisplay : public Engine::MonoBehaviour
{
public:
    /// "_LivesText".
    void SetLivesText(Engine::Ptr<Engine::Text> text) { m_LivesText = std::move(text); }
    /// Follows `playerController`'s lives from now on, showing the current ones at once.
    void Initialize(const Engine::Ptr<PlayerController>& playerController);

protected:
    void OnDestroy() override;

private:
    void Show(int32_t lives);

    Engine::Ptr<Engine::Text> m_LivesText;
    Engine::Weak<PlayerController> _playerController;
    Engine::Delegate<void(int32_t)> _changed;
};

/// The base's hit feedback: the hit animation from its start and a camera impulse at every hit.
class PlayerTakeDamageFeedback : public Engine::MonoBehaviour
{
public:
    /// "_PlayerController", "_TweenAnimationController" and the impulse source; set before the component wakes.
    void SetSceneReferences(Engine::Ptr<PlayerController> playerController,
                            Engine::Ptr<Vesk::Tweens::TweenAnimationController> animation,
                            Engine::Ptr<Engine::CameraImpulseSource> impulseSource);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnHit();

    Engine::Ptr<PlayerController> m_PlayerController;
    Engine::Ptr<Vesk::Tweens::TweenAnimationController> m_TweenAnimationController;
    Engine::Ptr<Engine::CameraImpulseSource> m_ImpulseSource;
    Engine::Delegate<void()> _hit;
};

} // namespace Cogfront
