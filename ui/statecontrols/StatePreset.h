#pragma once

#include <string>
#include <vector>

#include "platform/json/JsonFwd.h"
#include "ui/statecontrols/ListCopies.h"
#include "ui/statecontrols/ObjectStatePreset.h"

namespace Engine
{
class AssetLoadContext;
} // namespace Engine

namespace Vesk::StateControls::StateChange
{

/// An empty base of authored state presets.
class AStatePreset
{
public:
    virtual ~AStatePreset() = default;
};

/// The object presets of one state. Copies are deep.
class BaseStatePreset : public AStatePreset
{
public:
    BaseStatePreset() = default;
    /// A deep copy of `other`.
    BaseStatePreset(const BaseStatePreset& other) : ObjectPresets(ListCopies::CopyAll(other.ObjectPresets)) {}
    /// Becomes a deep copy of `other`.
    BaseStatePreset& operator=(const BaseStatePreset& other)
    {
        if (this != &other)
            ObjectPresets = ListCopies::CopyAll(other.ObjectPresets);
        return *this;
    }
    BaseStatePreset(BaseStatePreset&&) noexcept = default;
    BaseStatePreset& operator=(BaseStatePreset&&) noexcept = default;

    /// The object presets, in the order they are applied.
    std::vector<Engine::Ptr<ObjectStatePreset>> ObjectPresets;

    /// Applies each object preset in list order; a null entry logs "Object preset is null!" and the rest go on.
    virtual void Apply() const;
    /// Reads "ObjectPresets".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);
};

/// The object presets of the state named `StateID`.
class StatePreset : public BaseStatePreset
{
public:
    StatePreset() = default;
    /// An empty preset of the state `stateID`.
    explicit StatePreset(std::string stateID) : StateID(std::move(stateID)) {}

    /// The state's identifier (compared exactly, case-sensitive).
    std::string StateID;

    /// Reads "StateID" and "ObjectPresets".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);
};

} // namespace Vesk::StateControls::StateChange
