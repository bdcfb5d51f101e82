/*
 * Ties a currency counter's visibility to its registration with the panel service, and plays the
 * counter's "not enough" animation. OnShow adds the counter to the panel and OnHide takes it out,
 * both looking the service up afresh and skipping the step if it is not alive. The panel calls
 * back into AnimateNotEnoughCurrency, which keeps its colour sequence in a member so that a later
 * flash, or OnDestroy, can kill it.
 */
#include "gameplay/currencies/GlobalCurrencyDisplay.h"

#include "core/globalmanager/AGame.h"
#include "gameplay/currencies/GlobalCurrencyPanel.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiTweens.h"
#include "utils/extensions/TweenShortcutExtensions.h"

namespace Cogfront
{

namespace
{

constexpr float kNotEnoughFlashSeconds = 0.3f;
constexpr float kNotEnoughFadeBackSeconds = 2.0f;
constexpr float kNotEnoughPunchSeconds = 1.5f;
// Only x is set, so the punch is purely horizontal.
const Engine::Vector3 kNotEnoughPunch{0.2f, 0.0f, 0.0f};

} // namespace

void GlobalCurrencyDisplay::AnimateNotEnoughCurrency()
{
    // The old sequence must go before the colours are read, otherwise two sequences would drive
    // the same image and text.
    StopAnimations();
    if (!Engine::IsAlive(m_CurrencyImage) || !Engine::IsAlive(m_CurrencyText))
        return;
    const auto self = SharedAs<Engine::Object>();
    // The colours to return to are those of now, reddish ones included when a flash is still fading.
    const Engine::Color imageColor = m_CurrencyImage->color();
    const Engine::Color textColor = m_CurrencyText->color();
    auto sequence = Engine::Tweens::NewSequence();
    sequence->Append(Engine::Tweens::DOColor(m_CurrencyImage, Engine::Color::red(), kNotEnoughFlashSeconds));
    sequence->Append(Engine::Tweens::DOColor(m_CurrencyImage, imageColor, kNotEnoughFadeBackSeconds));
    sequence->Insert(0.0f, Engine::Tweens::DOColor(m_CurrencyText, Engine::Color::red(), kNotEnoughFlashSeconds));
    // Append starts at the current end of the sequence. The image reddens from 0 to 0.3 s and
    // fades back until 2.3 s; the text reddens alongside it, stays red, and fades back from 2.3 to
    // 4.3 s.
    sequence->Append(Engine::Tweens::DOColor(m_CurrencyText, textColor, kNotEnoughFadeBackSeconds));
    sequence->SetId(self);
    for (const Engine::Ptr<Engine::Transform>& punched : {m_CurrencyImage->transform(), m_CurrencyText->transform()})
        Vesk::ExtensionMethods::TweenShortcutExtensions::TweenBlendablePunchPosition(punched, kNotEnoughPunch,
                                                                                     kNotEnoughPunchSeconds, 10, 1.0f)
            ->SetId(self);
    _notEnoughCurrencyTween = std::move(sequence);
}

void GlobalCurrencyDisplay::StopAnimations()
{
    // Null when no flash has been started or the last one was already stopped, so repeated calls
    // do no harm.
    if (_notEnoughCurrencyTween != nullptr)
        _notEnoughCurrencyTween->Kill(false);
    _notEnoughCurrencyTween.reset();
}

void GlobalCurrencyDisplay::SetChunksAddedAnimationPromise(const Engine::Ptr<DefinitionPromise>& promise)
{
    static_cast<void>(promise);
}

void GlobalCurrencyDisplay::SetChunksSpentAnimationPromise(const Engine::Ptr<DefinitionPromise>& promise)
{
    static_cast<void>(promise);
}

void GlobalCurrencyDisplay::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AViewBehaviour::ReadFields(fields, context);
    context.ReadReference(fields, "_CurrencyDefinition", m_CurrencyDefinition);
}

void GlobalCurrencyDisplay::OnShow()
{
    AViewBehaviour::OnShow();
    if (const auto panel = Vesk::Core::GlobalManager::AGame::Service<GlobalCurrencyPanel>(); Engine::IsAlive(panel))
        panel->RegisterDisplay(SharedAs<GlobalCurrencyDisplay>());
}

void GlobalCurrencyDisplay::OnHide()
{
    AViewBehaviour::OnHide();
    // The panel's list holds owning pointers, so this also drops the panel's share in the counter.
    if (const auto panel = Vesk::Core::GlobalManager::AGame::Service<GlobalCurrencyPanel>(); Engine::IsAlive(panel))
        panel->UnregisterDisplay(SharedAs<GlobalCurrencyDisplay>());
}

void GlobalCurrencyDisplay::OnDestroy()
{
    StopAnimations();
    AViewBehaviour::OnDestroy();
}

} // namespace Cogfront
