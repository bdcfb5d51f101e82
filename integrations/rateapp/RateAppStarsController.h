#pragma once

#include <optional>
#include <vector>

#include "integrations/rateapp/ARateAppController.h"

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Vesk::RateApp
{

class RateStarController;

/// A rate window of stars: a star's click picks its rating; confirm sends it, decline gives none. Confirm can be
/// pressed only once a star is picked.
class RateAppStarsController : public ARateAppController
{
public:
    /// Dispatched with the rating (none on decline) once the answer is taken.
    Engine::Signal<std::optional<int>> RatingCompleted;

    int CurrentRating() const { return _currentRating; }
    void SetConfirmButtonState(Engine::Ptr<StateControls::Toggle::AToggleableBehaviour> state)
    {
        m_ConfirmButtonState = std::move(state);
    }
    void SetStars(std::vector<Engine::Ptr<RateStarController>> stars) { m_Stars = std::move(stars); }
    const std::vector<Engine::Ptr<RateStarController>>& Stars() const { return m_Stars; }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnRateClicked() override;
    void OnDeclineClicked() override;
    virtual void OnRateCompleted(std::optional<int> rating);

private:
    /// Stores the rating and switches on the stars below it.
    void SetRating(int rating);
    void OnStarClicked(int rating);
    void SetConfirmState(bool on);

    Engine::Ptr<StateControls::Toggle::AToggleableBehaviour> m_ConfirmButtonState;
    std::vector<Engine::Ptr<RateStarController>> m_Stars;
    int _currentRating = 0;
    // One listener per star, in star order; the ones given to buttons that were alive then.
    std::vector<Engine::Signal<>::Callback> _starListeners;
};

/// A star window that closes its window with the rating once answered.
class WindowRateAppStarsController : public RateAppStarsController
{
protected:
    void OnRateCompleted(std::optional<int> rating) override;
};

} // namespace Vesk::RateApp
