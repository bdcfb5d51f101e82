/*
 * Keeps the vibration switch's state in a bool variable rather than in the button, so a value
 * changed elsewhere is what the next read returns.
 */
#include "meta/settings/ToggleVibrationsButton.h"

#include "data/variables/AVariable.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront::Entities::View::Window::Scripts::Settings
{

bool ToggleVibrationsButton::GetState()
{
    return m_ToggleVibrationsVariable != nullptr && m_ToggleVibrationsVariable->GetValue();
}

void ToggleVibrationsButton::SetState(bool value)
{
    // Without a variable the write is dropped, matching the false that GetState gives.
    if (m_ToggleVibrationsVariable != nullptr)
        m_ToggleVibrationsVariable->SetValue(value);
}

void ToggleVibrationsButton::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_ToggleVibrationsVariable", m_ToggleVibrationsVariable);
}

} // namespace Cogfront::Entities::View::Window::Scripts::Settings
