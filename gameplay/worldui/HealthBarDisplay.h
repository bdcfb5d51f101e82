#pragma once

#include "gameplay/battle/BattleInterfaces.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/tween/Ease.h"

namespace Engine
{
class CanvasGroup;
class Slider;
class Text;
} // namespace Engine

namespace Cogfront
{

/// Shows a target's health as a bar, with a delayed damage bar sliding behind it; hidden while the target is at
/// full health.
class HealthBarDisplay : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    ~HealthBarDisplay() override;

    /// Every part but the health bar may be missing.
    Engine::Ptr<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ptr<Engine::Slider> m_HealthBar;
    Engine::Ptr<Engine::Text> m_HealthText;
    Engine::Ptr<Engine::Text> m_MaxHealthText;
    Engine::Ptr<Engine::Slider> m_DamageBar;
    float m_DamageBarAnimationDuration = 0.5f;
    float m_DamageBarAnimationDelay = 0.5f;
    Engine::Ease m_DamageBarAnimationEase = Engine::Ease::InOutCubic;

    /// The unit shown, or none.
    Engine::Ptr<IDamageable> Target() const { return _target.lock(); }

    /// Shows `target` from now on (and no longer the one before).
    virtual void Initialize(const Engine::Ptr<IDamageable>& target);
    /// Shows the target's current health.
    virtual void UpdateHealth();
    void OnHealthChanged(float newValue);

    /// Reads "_DamageBarAnimationDuration", "_DamageBarAnimationDelay" and "_DamageBarAnimationEase"; the parts are
    /// set by the owner.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnDestroy() override;

private:
    void StopWatching();

    // Across the tree: the unit belongs to the battlefield.
    Engine::Weak<IDamageable> _target;
    float _previousHealth = 1.0f;
};

} // namespace Cogfront
