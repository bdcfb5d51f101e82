#pragma once

#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Transform.h"
#include "platform/signals/Signal.h"
#include "rewards/core/IRewardDefinition.h"
#include "rewards/core/MultiRewardDefinition.h"
#include "rewards/displays/MinMaxDisplay.h"
#include "rewards/displays/RewardDisplayPresets.h"
#include "view/views/ParentViewBehaviour.h"

namespace Engine
{
class Text;
}

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
}

namespace Vesk::Rewards::Display
{

class ABaseRewardDefinitionDisplay;
class RewardDisplaysPool;
class RewardDefinitionDisplayPreset;

using RewardDefinitionDisplayPresetList = std::vector<Engine::Ptr<RewardDefinitionDisplayPreset>>;

/// A preset of reward definition displays.
class RewardDefinitionDisplayPreset : public ARewardDisplayPreset
{
public:
    Engine::Ptr<RewardDefinitionDisplayPresetList> ReplaceByDisplayPresets;
    Engine::Ptr<RewardDefinitionDisplayPresetList> AddDisplayPresets;
    Engine::Ptr<RewardDefinitionDisplayPresetList> RemoveDisplayPresets;

    Engine::Ptr<Engine::Transform> InstantiateForPool() override;
    /// Also reads the three preset lists (references; entries that name nothing are dropped).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    /// The template's display can show the definition.
    virtual bool CanDisplayRewardDefinition(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition) const;
    virtual Engine::Ptr<RewardDefinitionDisplayPresetList> GetDisplayPresetsForNestedDisplays(
        const Engine::Ptr<RewardDefinitionDisplayPresetList>& originalDisplayPresets) const;
    virtual Engine::Ptr<ABaseRewardDefinitionDisplay>
    GetRewardDefinitionDisplay(const Engine::Ptr<Engine::Transform>& parentTransform, bool worldPositionStays);
    virtual Engine::Ptr<ABaseRewardDefinitionDisplay>
    GetNewRewardDefinitionDisplay(const Engine::Ptr<Engine::Transform>& parentTransform, bool worldPositionStays);
    virtual Engine::Ptr<ABaseRewardDefinitionDisplay> GetRewardDefinitionDisplayInTemplate() const;
};

namespace RewardDefinitionDisplayPresetExtensions
{
Engine::Ptr<RewardDefinitionDisplayPreset>
GetDisplayPresetForDefinition(const Engine::Ptr<RewardDefinitionDisplayPresetList>& list,
                              const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition);
Engine::Ptr<ABaseRewardDefinitionDisplay>
GetDisplayForDefinition(const Engine::Ptr<RewardDefinitionDisplayPresetList>& list,
                        const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition,
                        const Engine::Ptr<Engine::Transform>& parentTransform, bool worldPositionStays);
} // namespace RewardDefinitionDisplayPresetExtensions

/// The authored list of definition display presets; order is priority.
class AvailableRewardDefinitionDisplays : public Engine::ScriptableObject
{
public:
    /// Reads "Displays" (references; entries that name nothing are dropped).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    Engine::Ptr<RewardDefinitionDisplayPresetList> Displays = Engine::MakeObject<RewardDefinitionDisplayPresetList>();
};

/// A view of one reward definition.
class ABaseRewardDefinitionDisplay : public View::ParentViewBehaviour
{
public:
    using DisplayChangedEvent = Engine::Signal<ABaseRewardDefinitionDisplay*>;

    /// Shows the definition, then raises OnDisplayChanged.
    void SetRewardDefinition(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition, float totalWeight);
    void DispatchDisplayChanged() { _onDisplayChanged.Dispatch(this); }

    virtual bool CanDisplay(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition) const = 0;
    virtual void ReleaseToPool();
    virtual void DisplayRewardDefinition(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition,
                                         float totalWeight) = 0;

    DisplayChangedEvent& OnDisplayChanged() { return _onDisplayChanged; }
    const Engine::Ptr<RewardDefinitionDisplayPreset>& DisplayPreset() const { return _displayPreset; }
    void SetDisplayPreset(Engine::Ptr<RewardDefinitionDisplayPreset> preset) { _displayPreset = std::move(preset); }

protected:
    void OnDestroy() override;

private:
    DisplayChangedEvent _onDisplayChanged;
    Engine::Ptr<RewardDefinitionDisplayPreset> _displayPreset;
};

/// A display that holds nested definition displays.
class IRewardDefinitionDisplayContainer
{
public:
    virtual ~IRewardDefinitionDisplayContainer() = default;
    virtual bool ShouldCreateInstance() const = 0;
    virtual void DisplayDefinition(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition,
                                   const Engine::Ptr<Engine::Transform>& parentTransform,
                                   const Engine::Ptr<RewardDefinitionDisplayPresetList>& availableDisplays,
                                   float totalWeight) = 0;
};

/// Shows a random definition's chance.
class RandomRewardDefinitionDisplay : public ABaseRewardDefinitionDisplay
{
public:
    Engine::Weak<Engine::Text> ProbabilityText;
    Engine::Weak<StateControls::Toggle::AToggleableBehaviour> ProbabilityToggle;

    bool CanDisplay(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition) const override;
    /// The chance by random mode; another mode throws ArgumentOutOfRangeException.
    void DisplayRewardDefinition(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition,
                                 float totalWeight) override;

    bool IsRandomTurnedOff() const { return _isRandomTurnedOff; }
    float NormalizedProbability() const { return _normalizedProbability; }
    /// Stores the probability and raises OnDisplayChanged.
    void SetNormalizedProbability(float probability);

    /// The value with at most two decimals, a blank and a percent sign.
    static std::string GetPercentageFormat(float value);

private:
    float _normalizedProbability = 1.0f;
    bool _isRandomTurnedOff = false;
};

/// Shows a random-amount definition's chance and amount range.
class RandomAmountRewardDefinitionDisplay : public RandomRewardDefinitionDisplay
{
public:
    FloatMinMaxDisplay Display;

    bool CanDisplay(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition) const override;
    void DisplayRewardDefinition(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition,
                                 float totalWeight) override;
};

/// The container display of multi definitions: weighted children grouped apart, with their shares.
class MultiRewardDefinitionDisplay : public RandomAmountRewardDefinitionDisplay,
                                     public IRewardDefinitionDisplayContainer
{
public:
    Engine::Weak<Engine::Transform> CustomMainTransform;
    Engine::Weak<Engine::Transform> CustomWeightedTransform;
    Engine::Weak<StateControls::Toggle::AToggleableBehaviour> WeightedContainerToggle;
    bool UseNestedWeights = false;
    /// Template of the divider put between weighted children (optional).
    Engine::Ptr<Engine::GameObject> WeightedDivider;

    bool CanDisplay(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition) const override;
    void DisplayRewardDefinition(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition,
                                 float totalWeight) override;
    void ReleaseToPool() override;
    bool ShouldCreateInstance() const override;
    void DisplayDefinition(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition,
                           const Engine::Ptr<Engine::Transform>& parentTransform,
                           const Engine::Ptr<RewardDefinitionDisplayPresetList>& availableDisplays,
                           float totalWeight) override;
    virtual Engine::Ptr<Engine::Transform>
    GetParentTransformForReward(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition) const;
    virtual Engine::Ptr<Engine::Transform>
    GetWeightedTransformForReward(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition) const;
    virtual void DisplayWeightedRewards(const std::vector<Engine::Ptr<Interface::IRewardDefinition>>& weightedRewards,
                                        const Engine::Ptr<RewardDefinitionDisplayPresetList>& availableDisplays,
                                        const Engine::Ptr<Engine::Transform>& parentContainer, float totalWeight);
    virtual void DisplaySubDefinition(const Engine::Ptr<Interface::IRewardDefinition>& subRewardDefinition,
                                      const Engine::Ptr<Engine::Transform>& parentContainer,
                                      const Engine::Ptr<RewardDefinitionDisplayPresetList>& availableDisplays,
                                      float totalWeight);
    /// A hook for subclasses.
    virtual void DisplayRewardDefinition(const Engine::Ptr<MultiRewardDefinition>& rewardDefinition, float totalWeight);

    /// Places the definition's display tree under parentContainer; false when it is left out.
    static bool DisplayRewardDefinition(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition,
                                        const Engine::Ptr<Engine::Transform>& parentContainer,
                                        const Engine::Ptr<RewardDefinitionDisplayPresetList>& availableDisplays,
                                        float totalWeight);
    /// Releases the definition displays of the parent's children, last child first.
    static void ReleaseToPool(const Engine::Ptr<Engine::Transform>& parentTransform);
};

/// A scene component that shows reward definitions.
class ARewardDefinitionDisplayController : public Engine::MonoBehaviour
{
public:
    virtual void SetRewardDefinition(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition) = 0;
    virtual void Hide() = 0;
    virtual void CleanDisplay() = 0;
};

/// Places definition display trees under its parent from its available presets.
class RewardDefinitionDisplayController : public ARewardDefinitionDisplayController
{
public:
    Engine::Ptr<AvailableRewardDefinitionDisplays> m_availableDisplays;
    Engine::Weak<Engine::Transform> parentTransform;

    void SetRewardDefinition(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition) override;
    void Hide() override { CleanDisplay(); }
    /// Releases the displays, then destroys every child left.
    void CleanDisplay() override;
};

/// Shows a definition in one fixed display.
class SingleRDDisplayController : public ARewardDefinitionDisplayController
{
public:
    Engine::Weak<ABaseRewardDefinitionDisplay> RewardDefinitionDisplay;

    void SetRewardDefinition(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition) override;
    void Hide() override;
    void CleanDisplay() override {}
};

/// An authoring tool: shows a listed definition in the controller on its object.
class RewardDefinitionDisplayTester : public Engine::MonoBehaviour
{
public:
    std::vector<Engine::Ptr<Interface::IRewardDefinition>> rewardDefinitions;

    void TestReward(int index);
};

} // namespace Vesk::Rewards::Display
