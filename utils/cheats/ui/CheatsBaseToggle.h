#pragma once

#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"
#include "platform/ui/Toggle.h"

#include <utility>

namespace Vesk::Debugging::Cheats::UI
{

/// An element of the cheats panel that can be selected in selection mode: its toggle shows only in that mode, and
/// its check mark is bright when selected in selection mode, dim outside it, hidden when not selected.
class CheatsBaseToggle : public Engine::MonoBehaviour
{
public:
    /// The selection toggle (editor-set "_SelectionModeToggle").
    const Engine::Weak<Engine::Toggle>& SelectionModeToggle() const { return m_SelectionModeToggle; }
    /// Sets `SelectionModeToggle`.
    void SetSelectionModeToggle(Engine::Weak<Engine::Toggle> value) { m_SelectionModeToggle = std::move(value); }
    /// Raised with this component whenever the selection changes.
    Engine::Signal<Engine::Ptr<CheatsBaseToggle>> OnToggleChangeEvent;

    /// Whether selection mode is on.
    bool SelectionModeEnabled() const { return _selectionModeEnabled; }
    /// Switches selection mode, showing or hiding the toggle.
    void SetSelectionModeEnabled(bool value);
    /// Whether the element is selected.
    bool IsSelected() const;
    /// Selects or deselects the element.
    void SetIsSelected(bool value);

protected:
    /// Shows or hides the toggle, listens to it, then switches selection mode off.
    void Awake() override;
    /// Deselects.
    void Start() override;
    /// Stops listening to the toggle.
    void OnDestroy() override;
    /// Selection mode changed (nothing here).
    virtual void HandleSelectionModeChange(bool) {}
    /// The selection changed (nothing here).
    virtual void HandleSelectionChange(bool) {}

private:
    void OnToggleChanged(bool isOn);
    void ShowToggle(bool visible);
    void RefreshCheckMark();

    bool _selectionModeEnabled = false;
    Engine::Weak<Engine::Toggle> m_SelectionModeToggle;
};

/// The toggle that shows the panel's options.
class CheatsToggleOptionsButton : public CheatsBaseToggle
{
};

} // namespace Vesk::Debugging::Cheats::UI
