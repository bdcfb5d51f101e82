#pragma once

#include <string>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/gears/GearControllerFwd.h"
#include "gameplay/gears/IGear.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/sequence/Seq.h"
#include "platform/signals/Signal.h"
#include "progression/modifiers/IModifierReceiver.h"

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Vesk::VisualPresets
{
class VisualPresetDisplay;
} // namespace Vesk::VisualPresets

namespace Cogfront
{

class ABaseGearDefinition;

/// The component on every gear object: its slot, its merge highlight, its switching on and off, and its place in the
/// modifier framework. The kind of a gear is known without casts through `AsTransmissionGear`, `AsSpeedModifier`
/// and `AsSourceGear`, which the searches over the grid ask for every slot.
template <>
class ABaseGearController<void>
    : public Engine::MonoBehaviour, public virtual IGear, public virtual Vesk::Modifiers::IModifierReceiver
{
public:
    using ReceiverPtr = Engine::Ptr<Vesk::Modifiers::IModifierReceiver>;

    /// The definition the gear was made from, or none.
    virtual Engine::Ptr<ABaseGearDefinition> BaseGearDefinition() const = 0;
    Engine::Ptr<ASlotController> CurrentSlot() const override { return _currentSlot.lock(); }
    /// Keeps the slot the gear was placed in.
    virtual void SetCurrentSlot(const Engine::Ptr<ASlotController>& slot);
    /// Switches the gear's own behaviour on (battle, or a source at level start).
    virtual void EnableBehaviour() = 0;
    /// Switches it off (build phase).
    virtual void DisableBehaviour() = 0;
    /// Told when a connected gear changed; nothing in the base.
    virtual void OnConnectedGearUpdated() {}
    /// Hands the gear to its drag controller; the kinds then take the definition.
    virtual void Initialize(const Engine::Ptr<ABaseGearDefinition>& gearDefinition);
    /// Sets the merge highlight (when present) to `state` when it differs.
    virtual void SetHighlightedMerge(bool state);
    /// The gear's modifiable variables: none in the base.
    Engine::Seq<Vesk::Modifiers::AModifiableVariable*> GetAllModifiableVariables() override;
    /// Receivers inside the gear that the factory registers with it: none in the base.
    virtual Engine::Seq<ReceiverPtr> GetChildModifierReceivers();

    /// Dispatched with the gear when its object is destroyed.
    Engine::Signal<Engine::Ptr<ABaseGearController<>>>& OnGearDestroyedSignal() { return _onGearDestroyedSignal; }
    /// "_MergeHighlight" (optional).
    void SetMergeHighlight(Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> highlight);

    /// This gear as a transmission gear, or none.
    ITransmissionGear* AsTransmissionGear() const { return _transmissionGear; }
    /// This gear as a speed-modifying gear, or none.
    IModifyGearSpeed* AsSpeedModifier() const { return _speedModifier; }
    /// This gear as a source gear, or none.
    SourceGearController* AsSourceGear() const { return _sourceGear; }

protected:
    void OnDestroy() override;
    /// Set once by each kind's constructor.
    void SetKind(ITransmissionGear* transmission, IModifyGearSpeed* speedModifier, SourceGearController* source)
    {
        _transmissionGear = transmission;
        _speedModifier = speedModifier;
        _sourceGear = source;
    }

private:
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_MergeHighlight;
    Engine::Weak<ASlotController> _currentSlot;
    Engine::Signal<Engine::Ptr<ABaseGearController<>>> _onGearDestroyedSignal;
    ITransmissionGear* _transmissionGear = nullptr;
    IModifyGearSpeed* _speedModifier = nullptr;
    SourceGearController* _sourceGear = nullptr;
};

namespace GearControllerDetail
{
/// Logs "Gear definition {0} is not of type {1}".
void LogWrongDefinition(const Engine::Ptr<ABaseGearDefinition>& gearDefinition, const std::string& expectedType);
/// Applies the definition's look to the display (when both exist).
void ApplyLook(const Engine::Ptr<Vesk::VisualPresets::VisualPresetDisplay>& display,
               const Engine::Ptr<ABaseGearDefinition>& gearDefinition);
/// Sets the preview toggle (when present).
void TogglePreview(const Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour>& toggle, bool state);
} // namespace GearControllerDetail

/// The base of one kind of gear, holding its typed definition, its look and its build-phase preview look.
template <class TGearDefinition> class ABaseGearController : public ABaseGearController<>
{
public:
    /// The typed definition, or none.
    const Engine::Ptr<TGearDefinition>& GearDefinition() const { return _gearDefinition; }
    Engine::Ptr<ABaseGearDefinition> BaseGearDefinition() const override { return _gearDefinition; }
    /// True while the behaviour is switched on.
    bool IsBehaviourEnabled() const { return _isBehaviourEnabled; }

    /// "_VisualSwitcherBundle" and "_PreviewToggle" (each optional).
    void SetViews(Engine::Ptr<Vesk::VisualPresets::VisualPresetDisplay> visualSwitcherBundle,
                  Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> previewToggle)
    {
        m_VisualSwitcherBundle = std::move(visualSwitcherBundle);
        m_PreviewToggle = std::move(previewToggle);
    }

    /// The base's initialisation, then the definition when it is of this kind (with its look); otherwise the error
    /// "Gear definition {0} is not of type {1}" and no definition.
    void Initialize(const Engine::Ptr<ABaseGearDefinition>& gearDefinition) override
    {
        ABaseGearController<>::Initialize(gearDefinition);
        if (auto typed = std::dynamic_pointer_cast<TGearDefinition>(gearDefinition))
        {
            InitializeInternal(typed);
            GearControllerDetail::ApplyLook(m_VisualSwitcherBundle, gearDefinition);
        }
        else
            GearControllerDetail::LogWrongDefinition(gearDefinition, Engine::TypeName<TGearDefinition>());
    }
    /// `IsBehaviourEnabled` on, then the preview look hidden.
    void EnableBehaviour() override
    {
        _isBehaviourEnabled = true;
        TogglePreview(false);
    }
    /// `IsBehaviourEnabled` off, then the preview look shown.
    void DisableBehaviour() override
    {
        _isBehaviourEnabled = false;
        TogglePreview(true);
    }

protected:
    /// Keeps the definition; each kind extends it.
    virtual void InitializeInternal(const Engine::Ptr<TGearDefinition>& gearDefinition)
    {
        _gearDefinition = gearDefinition;
    }
    /// Shows or hides the build-phase look.
    void TogglePreview(bool state) const { GearControllerDetail::TogglePreview(m_PreviewToggle, state); }

private:
    Engine::Ptr<Vesk::VisualPresets::VisualPresetDisplay> m_VisualSwitcherBundle;
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_PreviewToggle;
    bool _isBehaviourEnabled = false;
    Engine::Ptr<TGearDefinition> _gearDefinition;
};

} // namespace Cogfront
