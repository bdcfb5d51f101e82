#pragma once

#include <memory>
#include <vector>

#include "ui/multiviews/AMultiViewComponent.h"
#include "ui/tweens/TweenAnimationField.h"

namespace Vesk::UI::MultiViews
{

/// The animation a preset member plays in the states it lists.
struct MultiViewTweenPreset
{
    std::vector<Engine::Ptr<MultiViewStateID>> m_ViewStates;
    Engine::Ptr<Tweens::TweenAnimationField> m_TweenAnimation = std::make_shared<Tweens::TweenAnimationField>();

    /// Reads "_ViewStates" and "_TweenAnimation".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);
};

/// Plays the animation of the first preset that lists the new state, else its disabled animation.
class MultiViewPresetTweenComponent : public AMultiViewComponent
{
public:
    std::vector<MultiViewTweenPreset>& Presets() { return m_Presets; }
    Tweens::TweenAnimationField& DisabledTweenAnimation() { return *m_DisabledTweenAnimation; }

    /// Reads "_Presets" and "_DisabledTweenAnimation"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnSetViewState(const Engine::Ptr<MultiViewStateID>& state, bool immediately) override;
    void OnDestroy() override;

private:
    std::vector<MultiViewTweenPreset> m_Presets;
    Engine::Ptr<Tweens::TweenAnimationField> m_DisabledTweenAnimation = std::make_shared<Tweens::TweenAnimationField>();
    Engine::Ptr<Tweens::TweenAnimationField> _currentAnim;
};

} // namespace Vesk::UI::MultiViews
