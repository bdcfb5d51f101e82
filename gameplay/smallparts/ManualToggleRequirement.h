#pragma once

#include "progression/unlockables/ABoolRequirement.h"

namespace Cogfront
{

/// A requirement switched by hand: every write of EnabledValue announces a change.
class ManualToggleRequirement : public Vesk::Unlockables::ABoolRequirement
{
public:
    bool GetValue() override { return m_EnabledValue; }
    bool EnabledValue() const { return m_EnabledValue; }
    void SetEnabledValue(bool value)
    {
        m_EnabledValue = value;
        DispatchStateChanged();
    }

    /// Reads "_ActivationRule" and "_EnabledValue".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    bool m_EnabledValue = false;
};

} // namespace Cogfront
