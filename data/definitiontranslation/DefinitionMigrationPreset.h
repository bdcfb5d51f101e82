#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Saving::DefinitionTranslation
{

/// A retired saved ID and the definition that now answers for it. Authored inside a translator as
/// {"_OriginalID": "<retired ID>", "_Definition": {"$ref": "<definition>"}}. Two presets are equal when their
/// original IDs are.
template <class TDefinition> class DefinitionMigrationPreset final : public Engine::IAssetFieldReader
{
public:
    /// An empty preset, as the translator's file makes it.
    DefinitionMigrationPreset() = default;
    /// A preset of `originalID` for `definition`.
    DefinitionMigrationPreset(std::string originalID, Engine::Ptr<TDefinition> definition)
        : m_OriginalID(std::move(originalID)), m_Definition(std::move(definition))
    {
    }

    /// The retired saved ID.
    const std::string& OriginalID() const { return m_OriginalID; }
    /// The definition that answers for it.
    const Engine::Ptr<TDefinition>& Definition() const { return m_Definition; }

    /// Equal original IDs (exact text).
    bool operator==(const DefinitionMigrationPreset& other) const { return m_OriginalID == other.m_OriginalID; }
    /// The hash of the original ID (0 for none).
    std::size_t GetHashCode() const { return m_OriginalID.empty() ? 0 : std::hash<std::string>{}(m_OriginalID); }

    /// Reads "_OriginalID" and "_Definition".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        context.Read(fields, "_OriginalID", m_OriginalID);
        context.ReadReference(fields, "_Definition", m_Definition);
    }

private:
    std::string m_OriginalID;
    Engine::Ptr<TDefinition> m_Definition;
};

} // namespace Vesk::Saving::DefinitionTranslation
