#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/object/EnumRange.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Engine
{

class Graphic;

/// Base of UI controls that take input. A selectable is in one of five states, worked out from what the pointer
/// and the event system do to it: Disabled while it cannot be used (its own switch off, or a canvas group above it
/// not interactable), else Pressed while the primary pointer is held on it, Selected while it is the event system's
/// selection, Highlighted while a pointer is over it, Normal otherwise. Each change of state calls
/// `DoStateTransition`, the hook subclasses override; enabling runs it at once for the current state. The toolkit's
/// own transition tints `targetGraphic` with `colors`.
class Selectable : public UIBehaviour,
                   public IAssetFieldReader,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler
{
public:
    /// The visual states of a selectable.
    enum class SelectionState
    {
        Normal = 0,
        Highlighted = 1,
        Pressed = 2,
        Selected = 3,
        Disabled = 4,
    };
    /// How the toolkit shows a state.
    enum class Transition
    {
        /// Nothing is shown.
        None = 0,
        /// `targetGraphic` is tinted with the state's colour of `colors`.
        ColorTint = 1,
    };

    /// The control's own switch.
    bool interactable() const { return _interactable; }
    /// Sets the control's own switch.
    void SetInteractable(bool value);
    /// True when the control can be used: its own switch on and every canvas group above it interactable.
    bool IsInteractable() const;
    /// The state the control shows.
    SelectionState currentSelectionState() const { return _state; }

    /// How the toolkit shows a state (default colour tint).
    Transition transition() const { return _transition; }
    /// Sets how the toolkit shows a state.
    void SetTransition(Transition transition) { _transition = transition; }
    /// The tints of the colour transition.
    const ColorBlock& colors() const { return _colors; }
    /// Sets the tints.
    void SetColors(const ColorBlock& colors) { _colors = colors; }
    /// The graphic the colour transition tints; null when none.
    Ptr<Graphic> targetGraphic() const { return _targetGraphic.lock(); }
    /// Sets the tinted graphic (held weakly).
    void SetTargetGraphic(const Ptr<Graphic>& graphic) { _targetGraphic = graphic; }

    /// Makes this control the event system's selection.
    virtual void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    /// Reads "interactable" and "transition".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

protected:
    /// Shows `state`; `instant` skips any fade. The toolkit's colour tint here.
    virtual void DoStateTransition(SelectionState state, bool instant);
    /// True while a pointer is over the control.
    bool IsHighlighted() const { return _isPointerInside; }
    /// True while the primary pointer is held on the control.
    bool IsPressed() const { return _isPointerDown; }
    /// Works out the state and calls `DoStateTransition` when it changed.
    void EvaluateAndTransitionToSelectionState();

    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasGroupChanged() override;
    void OnTransformParentChanged() override;

private:
    SelectionState EvaluateState() const;
    void RefreshGroupsAllowInteraction();

    Weak<Graphic> _targetGraphic;
    ColorBlock _colors;
    Transition _transition = Transition::ColorTint;
    SelectionState _state = SelectionState::Normal;
    bool _interactable = true;
    bool _groupsAllowInteraction = true;
    bool _isPointerInside = false;
    bool _isPointerDown = false;
    bool _hasSelection = false;
};

} // namespace Engine

template <> struct Engine::EnumRange<Engine::Selectable::Transition>
{
    static constexpr Engine::Selectable::Transition First = Engine::Selectable::Transition::None;
    static constexpr Engine::Selectable::Transition Last = Engine::Selectable::Transition::ColorTint;
};
