#pragma once

#include <functional>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Transform.h"
#include "platform/signals/Signal.h"
#include "rewards/core/IRewardDefinition.h"
#include "rewards/core/IRewardInstance.h"
#include "rewards/core/MultiRewardInstance.h"
#include "rewards/displays/RewardDisplayPresets.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Button;
}

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
}

namespace Vesk::Rewards::Display
{

class ABaseRewardInstanceDisplay;
class RewardDisplaysPool;
class RewardInstanceDisplayPreset;

using RewardInstanceDisplayPresetList = std::vector<Engine::Ptr<RewardInstanceDisplayPreset>>;
/// Called with (instance, display) for every display placed.
using RewardInstanceDisplayAssigned =
    std::function<void(const Engine::Ptr<Interface::IRewardInstance>&, const Engine::Ptr<ABaseRewardInstanceDisplay>&)>;

/// A preset of reward instance displays.
class RewardInstanceDisplayPreset : public ARewardDisplayPreset
{
public:
    Engine::Ptr<RewardInstanceDisplayPresetList> ReplaceByDisplayPresets;
    Engine::Ptr<RewardInstanceDisplayPresetList> AddDisplayPresets;
    Engine::Ptr<RewardInstanceDisplayPresetList> RemoveDisplayPresets;

    /// The template's display can show the instance (asked on the template, nothing is made).
    bool CanDisplayRewardInstance(const Engine::Ptr<Interface::IRewardInstance>& instance) const;

    Engine::Ptr<Engine::Transform> InstantiateForPool() override;
    /// Also reads the three preset lists (references; entries that name nothing are dropped).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    virtual Engine::Ptr<RewardInstanceDisplayPresetList> GetDisplayPresetsForNestedDisplays(
        const Engine::Ptr<RewardInstanceDisplayPresetList>& originalDisplayPresets) const;
    /// From the pool when pooled, else (or when the pool gave nothing) a new display.
    virtual Engine::Ptr<ABaseRewardInstanceDisplay>
    GetRewardInstanceDisplay(const Engine::Ptr<Engine::Transform>& parentTransform, bool worldPositionStays);
    /// A new display from the template, told its preset.
    virtual Engine::Ptr<ABaseRewardInstanceDisplay>
    GetNewRewardInstanceDisplay(const Engine::Ptr<Engine::Transform>& parentTransform, bool worldPositionStays);
    virtual Engine::Ptr<ABaseRewardInstanceDisplay> GetRewardInstanceDisplayInTemplate() const;
};

namespace RewardInstanceDisplayPresetExtensions
{
/// The first preset of the list that can show the instance; none for no list or no match.
Engine::Ptr<RewardInstanceDisplayPreset>
GetDisplayPresetForInstance(const Engine::Ptr<RewardInstanceDisplayPresetList>& list,
                            const Engine::Ptr<Interface::IRewardInstance>& instance);
/// That preset's display under the parent, or none.
Engine::Ptr<ABaseRewardInstanceDisplay> GetDisplayForInstance(const Engine::Ptr<RewardInstanceDisplayPresetList>& list,
                                                              const Engine::Ptr<Interface::IRewardInstance>& instance,
                                                              const Engine::Ptr<Engine::Transform>& parentTransform,
                                                              bool worldPositionStays);
} // namespace RewardInstanceDisplayPresetExtensions

/// The authored list of instance display presets; order is priority.
class AvailableRewardInstanceDisplays : public Engine::ScriptableObject
{
public:
    /// Reads "Displays" (references; entries that name nothing are dropped).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    Engine::Ptr<RewardInstanceDisplayPresetList> Displays = Engine::MakeObject<RewardInstanceDisplayPresetList>();

    Engine::Ptr<RewardInstanceDisplayPreset>
    GetDisplayPresetForInstance(const Engine::Ptr<Interface::IRewardInstance>& instance) const;
    Engine::Ptr<ABaseRewardInstanceDisplay>
    GetDisplayForInstance(const Engine::Ptr<Interface::IRewardInstance>& instance) const;
};

/// A view of one reward instance.
class ABaseRewardInstanceDisplay : public View::AViewBehaviour
{
public:
    using DisplayChangedEvent = Engine::Signal<ABaseRewardInstanceDisplay*>;

    /// Shows the instance, its claimed state and the child displays that can show it, then raises OnDisplayChanged.
    void SetRewardInstance(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance);

    virtual bool CanDisplay(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) const = 0;
    /// Back to the registered pool, else the component is destroyed.
    virtual void ReleaseToPool();
    virtual void DisplayRewardInstance(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) = 0;

    DisplayChangedEvent& OnDisplayChanged() { return _onDisplayChanged; }
    const Engine::Ptr<RewardInstanceDisplayPreset>& Preset() const { return _preset; }
    void SetPreset(Engine::Ptr<RewardInstanceDisplayPreset> preset) { _preset = std::move(preset); }

    Engine::Weak<StateControls::Toggle::AToggleableBehaviour> m_IsInstanceClaimedToggle;
    std::vector<Engine::Weak<ABaseRewardInstanceDisplay>> m_ChildDisplays;

private:
    DisplayChangedEvent _onDisplayChanged;
    Engine::Ptr<RewardInstanceDisplayPreset> _preset;
};

/// A display that holds nested displays.
class IRewardInstanceDisplayContainer
{
public:
    virtual ~IRewardInstanceDisplayContainer() = default;
    /// The container needs its own display object.
    virtual bool ShouldCreateInstance() const = 0;
    virtual void DisplayInstance(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                                 const Engine::Ptr<Engine::Transform>& parentTransform,
                                 const Engine::Ptr<RewardInstanceDisplayPresetList>& availableDisplays,
                                 const RewardInstanceDisplayAssigned& displayAssignedCallback) = 0;
};

/// The container display of multi rewards, and the placing of reward trees.
class MultiRewardInstanceDisplay : public ABaseRewardInstanceDisplay, public IRewardInstanceDisplayContainer
{
public:
    /// Where the children go (optional).
    Engine::Weak<Engine::Transform> m_CustomParentTransform;

    bool CanDisplay(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) const override;
    void ReleaseToPool() override;
    void DisplayRewardInstance(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) override;
    bool ShouldCreateInstance() const override;
    void DisplayInstance(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                         const Engine::Ptr<Engine::Transform>& parentTransform,
                         const Engine::Ptr<RewardInstanceDisplayPresetList>& availableDisplays,
                         const RewardInstanceDisplayAssigned& displayAssignedCallback) override;
    virtual void DisplaySubInstance(const Engine::Ptr<Interface::IRewardInstance>& subRewardInstance,
                                    const Engine::Ptr<Engine::Transform>& parentContainer,
                                    const Engine::Ptr<RewardInstanceDisplayPresetList>& availableDisplays,
                                    const RewardInstanceDisplayAssigned& displayAssignedCallback);
    /// A hook for subclasses.
    virtual void DisplayRewardInstance(const Engine::Ptr<Rewards::MultiRewardInstance>& rewardInstance,
                                       float totalWeight);

    /// Places the instance's display tree under parentContainer; false when nothing could be shown.
    static bool DisplayRewardInstance(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                                      const Engine::Ptr<Engine::Transform>& parentContainer,
                                      const Engine::Ptr<RewardInstanceDisplayPresetList>& availableDisplays,
                                      const RewardInstanceDisplayAssigned& displayAssignedCallback);
    /// Releases the displays of the parent's children, last child first.
    static void ReleaseToPool(const Engine::Ptr<Engine::Transform>& parentTransform);
};

/// A display that sends "RewardDisplayClicked" with its instance up the view tree when its button is clicked.
class RewardInstanceButtonDisplay : public ABaseRewardInstanceDisplay
{
public:
    static constexpr const char* REWARD_DISPLAY_CLICKED_EVENT = "RewardDisplayClicked";

    Engine::Weak<Engine::Button> m_Button;

    bool CanDisplay(const Engine::Ptr<Interface::IRewardInstance>& /*rewardInstance*/) const override { return true; }
    void DisplayRewardInstance(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) override
    {
        _currentRewardInstance = rewardInstance;
    }

protected:
    void OnShow() override;

private:
    void OnClicked();

    Engine::Ptr<Interface::IRewardInstance> _currentRewardInstance;
};

/// Shows one reward instance.
class IRewardInstanceDisplay
{
public:
    virtual ~IRewardInstanceDisplay() = default;
    virtual void SetRewardInstance(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) = 0;
    virtual void Hide() = 0;
};

/// A scene component that shows reward instances; cleaned when its object is destroyed.
class ARewardInstanceDisplayController : public Engine::MonoBehaviour, public IRewardInstanceDisplay
{
public:
    virtual void CleanDisplay() = 0;

protected:
    void OnDestroy() override { CleanDisplay(); }
};

/// Places display trees under its parent from its available presets.
class RewardInstanceDisplayController : public ARewardInstanceDisplayController
{
public:
    using DisplayAssignedEvent =
        Engine::Signal<Engine::Ptr<Interface::IRewardInstance>, Engine::Ptr<ABaseRewardInstanceDisplay>>;

    Engine::Ptr<AvailableRewardInstanceDisplays> m_AvailableDisplays;
    Engine::Weak<Engine::Transform> m_ParentTransform;

    void SetRewardInstance(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) override;
    /// Releases the displays, keeping the other children.
    void Hide() override;
    /// Releases the displays, then destroys every child left.
    void CleanDisplay() override;

    /// Raised once for every display placed.
    DisplayAssignedEvent& OnDisplayAssignedEvent() { return _onDisplayAssigned; }

private:
    DisplayAssignedEvent _onDisplayAssigned;
};

/// A controller that fills fixed displays from a reward's parts.
class AListRewardInstanceDisplayController : public ARewardInstanceDisplayController
{
public:
    void SetRewardInstance(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) override;
    virtual bool TryDisplayReward(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance);

protected:
    bool TryDisplayMultiReward(const Engine::Ptr<Interface::IRewardInstance>& multiRewardInstance);
};

/// An authoring tool: shows a listed instance, or an instance of a listed definition, in the controller on its object.
class RewardInstanceDisplayTester : public Engine::MonoBehaviour
{
public:
    std::vector<Engine::Ptr<Interface::IRewardInstance>> rewardInstances;
    std::vector<Engine::Ptr<Interface::IRewardDefinition>> rewardDefinitions;

    void TestReward(int index);
    void TestRewardFromDefinition(int index);
};

} // namespace Vesk::Rewards::Display
