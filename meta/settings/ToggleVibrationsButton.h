#pragma once

#include "meta/settings/AToggleSettingButton.h"

namespace Vesk::DataStructures::Variables
{
template <class... T> class AVariable;
} // namespace Vesk::DataStructures::Variables

namespace Cogfront::Entities::View::Window::Scripts::Settings
{

/// The game's vibration switch over the variable the root object's vibration setting reads.
class ToggleVibrationsButton : public AToggleSettingButton, public Engine::IAssetFieldReader
{
public:
    using BoolVariable = Vesk::DataStructures::Variables::AVariable<bool>;

    /// The variable's value; false without one.
    bool GetState() override;
    /// Writes the variable (saved as its asset says).
    void SetState(bool value) override;

    void SetToggleVibrationsVariable(Engine::Ptr<BoolVariable> variable)
    {
        m_ToggleVibrationsVariable = std::move(variable);
    }

    /// Reads "_ToggleVibrationsVariable" (a reference).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<BoolVariable> m_ToggleVibrationsVariable;
};

} // namespace Cogfront::Entities::View::Window::Scripts::Settings
