/*
 * Adds the skip option to the advert display as a second visual state. Base show, balance changes
 * and offer changes all end in the overridden UpdateState(bool), which reads the option from the
 * ticket service. The service must therefore be cached before the base show runs.
 */
#include "purchasing/skip_tickets/AdvertDisplayWithSkip.h"

#include "core/extensions/MonoBehaviourExtensions.h"
#include "core/globalmanager/AGame.h"
#include "purchasing/skip_tickets/SkipitsManager.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"

namespace Vesk::Skipits::View
{

void AdvertDisplayWithSkip::UpdateState(bool ready)
{
    AdvertDisplay::UpdateState(ready);
    const auto visual = m_SkipitState.lock();
    const auto skipits = _skipitsManager.lock();
    // Without the service the visual keeps its last state.
    if (Engine::IsAlive(visual) && skipits)
        visual->ApplyState(std::string(VideoWithSkipTypeName(skipits->CurrentSkipAvailable())));
}

void AdvertDisplayWithSkip::OnShow()
{
    Engine::Ptr<SkipitsManager> skipits = _skipitsManager.lock();
    if (!skipits && Core::GlobalManager::AGame::TryGetService(skipits))
        _skipitsManager = skipits;
    if (skipits)
        skipits->OnSkipCurrencyChanged().AddListener(
            Engine::Signal<>::Callback::Bind(this, &AdvertDisplayWithSkip::OnSkipCurrencyChanged));
    // Comes last because the base show computes the state, which already needs _skipitsManager
    // here.
    AdvertDisplay::OnShow();
}

void AdvertDisplayWithSkip::OnHide()
{
    AdvertDisplay::OnHide();
    if (const auto skipits = _skipitsManager.lock())
        skipits->OnSkipCurrencyChanged().RemoveListener(
            Engine::Signal<>::Callback::Bind(this, &AdvertDisplayWithSkip::OnSkipCurrencyChanged));
}

void AdvertDisplayWithSkip::OnSkipCurrencyChanged()
{
    // The balance changes inside a purchase; the display reads it once that has settled.
    const Engine::Weak<AdvertDisplayWithSkip> self = SharedAs<AdvertDisplayWithSkip>();
    Core::ExtensionMethods::MonoBehaviourExtensions::InvokeNextFrame(SharedAs<Engine::MonoBehaviour>(), [self] {
        // The display may be destroyed before the next frame. The overload without arguments works
        // out the video's readiness afresh and then reaches the override.
        if (const auto display = self.lock(); Engine::IsAlive(display))
            display->UpdateState();
    });
}

} // namespace Vesk::Skipits::View
