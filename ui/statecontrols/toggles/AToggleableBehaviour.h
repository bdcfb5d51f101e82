#pragma once

#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::StateControls::Toggle
{

/// An on/off visual switch: the members decide what on and off look like.
class AToggleableBehaviour : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// The state set last.
    virtual bool State() const { return _state; }
    /// Stores the state and shows it (again, also when it is unchanged); `immediate` asks to skip animation.
    virtual void SetState(bool state, bool immediate = false);
    /// The authored note ("_Description").
    const std::string& Description() const { return m_Description; }

    /// Reads "_Description".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Shows the current state.
    virtual void UpdateState(bool immediate) = 0;

    std::string m_Description;
    bool _state = false;
};

} // namespace Vesk::StateControls::Toggle
