#pragma once

#include "purchasing/offers/views/AdvertDisplay.h"

namespace Vesk::Skipits
{
class SkipitsManager;
} // namespace Vesk::Skipits

namespace Vesk::Skipits::View
{

/// The advert price with the current skip option (Video, Skip, VideoOrSkip) shown on a multi-state visual; it
/// follows the ticket balance, a frame after each change.
class AdvertDisplayWithSkip final : public UniversalOffers::View::AdvertDisplay
{
public:
    /// The visual of the skip option; may be missing.
    Engine::Weak<StateControls::StateChange::AMultiStateBehaviour> m_SkipitState;

    /// The base update, then the skip option.
    void UpdateState(bool ready) override;
    using AdvertDisplay::UpdateState;

protected:
    /// Takes the skip-ticket service once and follows its balance, then the base show.
    void OnShow() override;
    /// The base hide, then stops following the balance.
    void OnHide() override;

private:
    void OnSkipCurrencyChanged();

    Engine::Weak<SkipitsManager> _skipitsManager;
};

} // namespace Vesk::Skipits::View
