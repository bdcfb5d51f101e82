/*
 * Switches a multi-view master to a fixed target state when the button on the same object is
 * clicked. Awake finds the button and adds the listener, and OnDestroy takes it off again.
 */
#include "ui/multiviews/ChangeMultiViewStateButton.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::UI::MultiViews
{

Engine::Ptr<MultiViewDefinition> ChangeMultiViewStateButton::Definition() const
{
    return m_MasterController != nullptr ? m_MasterController->Definition() : nullptr;
}

void ChangeMultiViewStateButton::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_TargetState", m_TargetState);
    context.Read(fields, "_ChangeImmediately", m_ChangeImmediately);
}

Engine::Button::ButtonClickedEvent::Callback ChangeMultiViewStateButton::Listener()
{
    // The weak binding keeps the button's event from owning this component; OnDestroy needs an
    // equal callback to remove the one Awake added.
    return Engine::Button::ButtonClickedEvent::Callback::BindWeak(SharedAs<ChangeMultiViewStateButton>(),
                                                                  &ChangeMultiViewStateButton::OnClick);
}

void ChangeMultiViewStateButton::Awake()
{
    const auto button = GetComponent<Engine::Button>();
    if (!Engine::IsAlive(button.get()))
        return;
    button->onClick().AddListener(Listener());
    // Remembered only after subscribing, so without a live button _button stays empty and
    // OnDestroy has nothing to remove.
    _button = button;
}

void ChangeMultiViewStateButton::OnDestroy()
{
    if (const auto button = _button.lock(); Engine::IsAlive(button.get()))
        button->onClick().RemoveListener(Listener());
    _button.reset();
}

void ChangeMultiViewStateButton::OnClick()
{
    // Checked at click time, because the master may be unset or destroyed by then; the click then
    // does nothing.
    if (Engine::IsAlive(m_MasterController.get()))
        m_MasterController->SetState(m_TargetState, m_ChangeImmediately);
}

} // namespace Vesk::UI::MultiViews
