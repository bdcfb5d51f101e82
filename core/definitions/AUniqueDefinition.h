#pragma once

#include <string>

#include "core/definitions/EnhancedScriptableObject.h"
#include "core/definitions/IUniqueDefinition.h"

// The data module's base of identified definitions, kept here (as IUniqueDefinition is) so that the core's own
// definitions, the loader's setup, groups and items, share it with every later definition.
namespace Vesk::Data
{

/// Base of authored definitions that carry a unique ID (load setups, screens, windows and the like).
class AUniqueDefinition : public Vesk::Core::Data::EnhancedScriptableObject, public IUniqueDefinition
{
public:
    /// The definition's identifier (authored as "_UniqueID").
    const std::string& UniqueID() const override { return m_UniqueID; }
    /// Sets the identifier, for definitions made in code (tools and tests).
    void SetUniqueID(std::string uniqueID) { m_UniqueID = std::move(uniqueID); }

    /// Reads "_UniqueID"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    /// Runs the creation hook on the first enable, then the base's enable.
    void OnEnable() override;

protected:
    /// Runs once, when the asset is first loaded; empty here.
    virtual void Awake() {}

    /// The identifier (authored as "_UniqueID").
    std::string m_UniqueID;

private:
    bool _awake = false;
};

} // namespace Vesk::Data
