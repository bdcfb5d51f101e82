/*
 * Turns a watched target's health into slider values, floored texts and a canvas group's alpha.
 * Initialize moves the change listener from the former target to the new one and draws once; later
 * changes arrive through OnHealthChanged, and UpdateHealth rereads both values from the target
 * rather than taking them from the signal. The target is held weakly, so it is locked again at
 * each use, and the listener comes off on a change of target and on destruction.
 */
#include "gameplay/worldui/HealthBarDisplay.h"

#include <cmath>

#include "core/extensions/MathExtensions.h"
#include "platform/text/NumberFormat.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Cogfront
{

HealthBarDisplay::~HealthBarDisplay() = default;

void HealthBarDisplay::Initialize(const Engine::Ptr<IDamageable>& target)
{
    // Must run before _target is overwritten, since it finds the former target through that field;
    // a null new target leaves the bar watching nothing.
    StopWatching();
    _target = target;
    if (target)
        target->CurrentHealth().ValueChanged().AddListener(
            Engine::Signal<float>::Callback::Bind(this, &HealthBarDisplay::OnHealthChanged));
    UpdateHealth();
}

void HealthBarDisplay::UpdateHealth()
{
    const Engine::Ptr<IDamageable> target = _target.lock();
    if (!target)
        return;
    const float health = target->CurrentHealth().Value();
    const float maxHealth = target->MaxHealth().CurrentValue();
    const float fraction = health / maxHealth;
    if (Engine::IsAlive(m_HealthBar))
        m_HealthBar->SetValue(fraction);
    if (Engine::IsAlive(m_DamageBar))
    {
        // Each change restarts the slide from _previousHealth, the fraction at which the last
        // completed slide ended. With 10 health, hits to 8 and then 5.5 before the slide ends put
        // this bar back at 1.0, from where it slides to 0.55.
        Engine::TweenManager::Kill(m_DamageBar.get(), false);
        m_DamageBar->SetValue(_previousHealth);
        const Engine::Weak<HealthBarDisplay> self = SharedAs<HealthBarDisplay>();
        Engine::Tweens::DOValue(m_DamageBar, fraction, m_DamageBarAnimationDuration)
            ->SetEase(m_DamageBarAnimationEase)
            .SetDelay(m_DamageBarAnimationDelay)
            .OnComplete([self, fraction] {
                // Runs only when a slide finishes, so a killed one leaves the starting fraction
                // alone; the weak capture keeps the tween from holding the display alive.
                if (const auto display = self.lock())
                    display->_previousHealth = fraction;
            });
    }
    if (Engine::IsAlive(m_HealthText))
        m_HealthText->SetText(Engine::ToInvariantString(std::floor(health)));
    if (Engine::IsAlive(m_MaxHealthText))
        m_MaxHealthText->SetText(Engine::ToInvariantString(std::floor(maxHealth)));
    if (Engine::IsAlive(m_CanvasGroup))
        m_CanvasGroup->SetAlpha(Vesk::Core::ExtensionMethods::MathExtensions::Approximately(health, maxHealth) ? 0.0f
                                                                                                               : 1.0f);
}

void HealthBarDisplay::OnHealthChanged(float newValue)
{
    (void)newValue;
    UpdateHealth();
}

void HealthBarDisplay::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadNonNegative(fields, "_DamageBarAnimationDuration", m_DamageBarAnimationDuration);
    context.ReadNonNegative(fields, "_DamageBarAnimationDelay", m_DamageBarAnimationDelay);
    context.Read(fields, "_DamageBarAnimationEase", m_DamageBarAnimationEase);
}

void HealthBarDisplay::OnDestroy()
{
    StopWatching();
    if (Engine::IsAlive(m_DamageBar))
        Engine::TweenManager::Kill(m_DamageBar.get(), false);
}

void HealthBarDisplay::StopWatching()
{
    if (const Engine::Ptr<IDamageable> previous = _target.lock())
        previous->CurrentHealth().ValueChanged().RemoveListener(
            Engine::Signal<float>::Callback::Bind(this, &HealthBarDisplay::OnHealthChanged));
    _target.reset();
}

} // namespace Cogfront
