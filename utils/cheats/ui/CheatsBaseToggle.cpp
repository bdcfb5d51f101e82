/*
 * Keeps a panel element's selection in its toggle's on state, with no copy of its own. Changes
 * arrive either through SetIsSelected or from the toggle's listener, and both paths refresh the
 * check mark, raise the event and then call the subclass hook. Without a live toggle the element
 * reads as unselected.
 */
#include "utils/cheats/ui/CheatsBaseToggle.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "utils/extensions/GraphicExtensionMethods.h"

namespace Vesk::Debugging::Cheats::UI
{

namespace
{
using ToggleHandler = Engine::Delegate<void(bool)>;
} // namespace

void CheatsBaseToggle::Awake()
{
    ShowToggle(_selectionModeEnabled);
    if (auto toggle = m_SelectionModeToggle.lock(); Engine::IsAlive(toggle))
        toggle->onValueChanged().AddListener(ToggleHandler::Bind(this, &CheatsBaseToggle::OnToggleChanged));
    // The flag starts false, in which case this returns early; the ShowToggle call above does the
    // hiding.
    SetSelectionModeEnabled(false);
}

void CheatsBaseToggle::Start()
{
    if (auto toggle = m_SelectionModeToggle.lock(); Engine::IsAlive(toggle))
        toggle->SetIsOnWithoutNotify(false);
    RefreshCheckMark();
}

void CheatsBaseToggle::OnDestroy()
{
    if (auto toggle = m_SelectionModeToggle.lock())
        toggle->onValueChanged().RemoveListener(ToggleHandler::Bind(this, &CheatsBaseToggle::OnToggleChanged));
}

void CheatsBaseToggle::SetSelectionModeEnabled(bool value)
{
    if (value == _selectionModeEnabled)
        return;
    _selectionModeEnabled = value;
    ShowToggle(value);
    HandleSelectionModeChange(value);
    // The mark's brightness depends on the mode as well as the selection.
    RefreshCheckMark();
}

bool CheatsBaseToggle::IsSelected() const
{
    auto toggle = m_SelectionModeToggle.lock();
    return Engine::IsAlive(toggle) && toggle->isOn();
}

void CheatsBaseToggle::SetIsSelected(bool value)
{
    if (auto toggle = m_SelectionModeToggle.lock(); Engine::IsAlive(toggle))
        toggle->SetIsOnWithoutNotify(value);
    RefreshCheckMark();
    OnToggleChangeEvent.Dispatch(std::static_pointer_cast<CheatsBaseToggle>(shared_from_this()));
    HandleSelectionChange(IsSelected());
}

void CheatsBaseToggle::OnToggleChanged(bool isOn)
{
    RefreshCheckMark();
    OnToggleChangeEvent.Dispatch(std::static_pointer_cast<CheatsBaseToggle>(shared_from_this()));
    HandleSelectionChange(isOn);
}

void CheatsBaseToggle::ShowToggle(bool visible)
{
    if (auto toggle = m_SelectionModeToggle.lock(); Engine::IsAlive(toggle))
        toggle->gameObject()->SetActive(visible);
}

void CheatsBaseToggle::RefreshCheckMark()
{
    auto toggle = m_SelectionModeToggle.lock();
    if (!Engine::IsAlive(toggle))
        return;
    auto checkMark = toggle->graphic();
    if (!Engine::IsAlive(checkMark))
        return;
    // Off gives 0 in either mode; on gives 1 in selection mode and 0.2 outside it.
    float alpha = !toggle->isOn() ? 0.0f : (_selectionModeEnabled ? 1.0f : 0.2f);
    Vesk::ExtensionMethods::GraphicExtensionMethods::SetAlpha(checkMark, alpha);
}

} // namespace Vesk::Debugging::Cheats::UI
