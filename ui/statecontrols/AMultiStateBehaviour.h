#pragma once

#include <any>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/reflection/TypeConverterRegistry.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::StateControls::StateChange
{

/// A component with named visual states: setting its current state applies what that state changes.
class AMultiStateBehaviour : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// The state set last ("_CurrentState").
    const std::string& CurrentState() const { return m_CurrentState; }
    /// Stores the state and applies it (again, also when it is the current one).
    void SetCurrentState(std::string stateID);

    /// Stores `stateID` as the current state; true. Subclasses apply the state and answer whether it was known.
    virtual bool ApplyState(const std::string& stateID);
    /// Applies the state named as the enumeration value (its registered text converter gives the name).
    template <class E>
    requires std::is_enum_v<E>
    bool ApplyState(E stateID)
    {
        return ApplyState(Engine::TypeConverterRegistry::Global().ConvertToInvariantString(std::any(stateID)));
    }
    /// The identifiers of the states it knows, in list order.
    virtual std::vector<std::string> GetAvailableStates() const = 0;

    /// Reads "_CurrentState".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Applies the authored state once (an unset one is left alone: there is nothing to apply).
    void Awake() override;

    std::string m_CurrentState;
};

} // namespace Vesk::StateControls::StateChange
