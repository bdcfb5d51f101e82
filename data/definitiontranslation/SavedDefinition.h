#pragma once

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
    void SetSaveID(std::string saveID) override { m_UniqueID = std::move(saveID); }
    /// "_UniqueID".
    const std::string& UniqueID() const override { return m_UniqueID; }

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

    /// The identifier (authored as "_UniqueID").
    std::string m_UniqueID;

private:
    bool _awake = false;
};

} // namespace Vesk::Saving::DefinitionTranslation
