#pragma once

#include <cstdint>
#include <string>

#include "data/definitiontranslation/ASavedDefinition.h"
#include "data/serialization/JsonDescriptionFwd.h"

namespace Vesk::Saving::DefinitionTranslation
{

/// The usual saved definition: one authored identifier, "_UniqueID", that is both its unique ID and its saved ID.
class SavedDefinition : public ASavedDefinition
{
public:
    /// "_UniqueID".
    const std::string& SaveID() const override { return m_UniqueID; }
    /// Writes "_UniqueID".
    void SetSaveID(std::string saveID) override { SetUniqueID(std::move(saveID)); }
    /// "_UniqueID".
    const std::string& UniqueID() const override { return m_UniqueID; }
    /// A number that every write of the identifier replaces, never the same for two definitions (never 0): while it
    /// stays what a caller saw, so does the identifier it saw with it.
    uint64_t UniqueIDStamp() const { return _uniqueIDStamp; }

    /// Reads "_UniqueID"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    /// Runs the creation hook on the first enable, then the base's enable.
    void OnEnable() override;

    /// The JSON form, its authoring form: "_UniqueID". A subclass's description starts with
    /// `json.Base<SavedDefinition>()`.
    static void DescribeJson(Serialization::JsonDescription<SavedDefinition>& json);

protected:
    /// Runs once, when the asset is first loaded; empty here.
    virtual void Awake() {}

private:
    // Draws a stamp: one number after the other, whatever the thread (definitions load on any).
    static uint64_t NextUniqueIDStamp();
    void SetUniqueID(std::string uniqueID)
    {
        m_UniqueID = std::move(uniqueID);
        _uniqueIDStamp = NextUniqueIDStamp();
    }

    // The identifier (authored as "_UniqueID"): written only through SetUniqueID, which draws a new stamp.
    std::string m_UniqueID;
    uint64_t _uniqueIDStamp = NextUniqueIDStamp();
    bool _awake = false;
};

} // namespace Vesk::Saving::DefinitionTranslation
