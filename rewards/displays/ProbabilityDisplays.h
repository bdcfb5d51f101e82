#pragma once

#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "presentation/localization/LocalizedString.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class LocalizeStringEvent;
class Text;
} // namespace Engine

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
}

namespace Vesk::Rewards::Display
{

class ABaseRewardDefinitionDisplay;
class RandomRewardDefinitionDisplay;

/// Shows the chance of the random definition display on its object while it is shown.
class AProbabilityDisplay : public View::AViewBehaviour
{
public:
    virtual void UpdateDisplay(RandomRewardDefinitionDisplay& rewardDefinitionDisplay) = 0;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void OnDisplayChanged(ABaseRewardDefinitionDisplay* sender);

    Engine::Weak<RandomRewardDefinitionDisplay> _listened;
};

/// The chance as a percentage with a point as decimal mark.
class ProbabilityNumericDisplay : public AProbabilityDisplay
{
public:
    Engine::Weak<Engine::Text> ProbabilityText;

    void UpdateDisplay(RandomRewardDefinitionDisplay& rewardDefinitionDisplay) override;
    void SetNormalizedProbability(float probability);
};

/// On while the definition has a chance.
class ProbabilityToggleDisplay : public AProbabilityDisplay
{
public:
    Engine::Weak<StateControls::Toggle::AToggleableBehaviour> ProbabilityToggle;

    void UpdateDisplay(RandomRewardDefinitionDisplay& rewardDefinitionDisplay) override;
};

class AProbabilityTranslator;

/// The chance as a localized word chosen by the translator.
class ProbabilityVerbalDisplay : public AProbabilityDisplay
{
public:
    Engine::Weak<Engine::LocalizeStringEvent> LocalizedProbability;
    Engine::Ptr<AProbabilityTranslator> ProbabilityTranslator;

    void UpdateDisplay(RandomRewardDefinitionDisplay& rewardDefinitionDisplay) override;
    void SetNormalizedProbability(float probability);
};

/// Chooses a localized word for a probability.
class AProbabilityTranslator : public Engine::ScriptableObject
{
public:
    virtual Engine::Ptr<Localization::LocalizedString> GetTermForProbability(float normalizedProbability) const = 0;
    std::string GetTranslationForProbability(float normalizedProbability) const;
};

struct ProbabilityInterval
{
    ProbabilityInterval() = default;
    ProbabilityInterval(float probabilityCeil, Engine::Ptr<Localization::LocalizedString> localizationTerm)
        : ProbabilityCeil(probabilityCeil), LocalizationTerm(std::move(localizationTerm))
    {
    }

    float ProbabilityCeil = 1.0f;
    Engine::Ptr<Localization::LocalizedString> LocalizationTerm;
};

/// The term of the first interval whose ceiling reaches the probability, else the default term.
class ProbabilityIntervalTranslator : public AProbabilityTranslator
{
public:
    Engine::Ptr<Localization::LocalizedString> DefaultTerm;
    std::vector<ProbabilityInterval> ProbabilityIntervals{ProbabilityInterval()};

    Engine::Ptr<Localization::LocalizedString> GetTermForProbability(float normalizedProbability) const override;
};

} // namespace Vesk::Rewards::Display
