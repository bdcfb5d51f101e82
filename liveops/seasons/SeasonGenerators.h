#pragma once

#include <cstdint>
#include <vector>

#include "data/definitions/ADefinitionsProvider.h"
#include "data/definitions/AUniqueDefinition.h"
#include "data/time/UTimeSpan.h"
#include "liveops/seasons/ISeasonUpdater.h"
#include "liveops/seasons/SeasonPresets.h"

namespace Vesk::Seasonality
{

class SeasonDefinition;

/// An authored season generator.
class ASeasonGenerator : public Data::AUniqueDefinition, public ISeasonUpdater
{
};

/// The list of every season generator.
class SeasonGeneratorProvider final : public Data::ADefinitionsProvider<ASeasonGenerator, SeasonGeneratorProvider>
{
};

/// One generation rule of a generator.
class ASeasonGeneratorRecord : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    virtual void UpdateInstances(SeasonInstanceDictionary& instances, const SeasonGeneratorContext& context) = 0;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Seasons of one definition ("_Definition") from its presets ("_Presets").
class UniqueSeasonGeneratorRecord final : public ASeasonGeneratorRecord
{
public:
    void SetDefinition(Engine::Ptr<SeasonDefinition> definition) { m_Definition = std::move(definition); }
    void SetPresets(std::vector<Engine::Ptr<ISeasonPreset>> presets) { m_Presets = std::move(presets); }
    void UpdateInstances(SeasonInstanceDictionary& instances, const SeasonGeneratorContext& context) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<SeasonDefinition> m_Definition;
    std::vector<Engine::Ptr<ISeasonPreset>> m_Presets;
};

/// Chooses the definition of a cycle by its index.
class AIndexDefinitionResolver : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    virtual bool TryGetDefinition(int64_t index, Engine::Ptr<SeasonDefinition>& definition) const = 0;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// The entry at the index modulo the count (taken into 0 .. count - 1 for negative indices too).
class SequenceDefinitionResolver final : public AIndexDefinitionResolver
{
public:
    void SetDefinitions(std::vector<Engine::Ptr<SeasonDefinition>> definitions)
    {
        m_Definitions = std::move(definitions);
    }
    bool TryGetDefinition(int64_t index, Engine::Ptr<SeasonDefinition>& definition) const override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::vector<Engine::Ptr<SeasonDefinition>> m_Definitions;
};

/// The first record of that index with a definition.
class SpecificDefinitionResolver final : public AIndexDefinitionResolver
{
public:
    struct Record
    {
        int32_t Index = 0;
        Engine::Ptr<SeasonDefinition> Definition;
    };
    void SetDefinitions(std::vector<Record> records) { m_Definitions = std::move(records); }
    bool TryGetDefinition(int64_t index, Engine::Ptr<SeasonDefinition>& definition) const override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::vector<Record> m_Definitions;
};

/// The first resolver, in order, that resolves the index.
class IndexMultiDefinitionResolver final : public AIndexDefinitionResolver
{
public:
    void SetResolvers(std::vector<Engine::Ptr<AIndexDefinitionResolver>> resolvers)
    {
        m_Resolvers = std::move(resolvers);
    }
    bool TryGetDefinition(int64_t index, Engine::Ptr<SeasonDefinition>& definition) const override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::vector<Engine::Ptr<AIndexDefinitionResolver>> m_Resolvers;
};

/// Indexed seasons whose definition the resolver ("_Resolver") picks by index; a running season keeps its own.
class IndexedSeasonGeneratorRecord final : public ASeasonGeneratorRecord
{
public:
    const Engine::Ptr<AIndexDefinitionResolver>& Resolver() const { return m_Resolver; }
    void SetResolver(Engine::Ptr<AIndexDefinitionResolver> resolver) { m_Resolver = std::move(resolver); }
    void SetPresets(std::vector<Engine::Ptr<IIndexedSeasonPreset>> presets) { m_Presets = std::move(presets); }
    void UpdateInstances(SeasonInstanceDictionary& instances, const SeasonGeneratorContext& context) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<AIndexDefinitionResolver> m_Resolver;
    std::vector<Engine::Ptr<IIndexedSeasonPreset>> m_Presets;
};

/// Runs its records in order, each with the padding "_AheadGeneration".
class SeasonGenerator final : public ASeasonGenerator
{
public:
    void SetAheadGeneration(Engine::TimeSpan padding) { m_AheadGeneration = padding; }
    void SetRecords(std::vector<Engine::Ptr<ASeasonGeneratorRecord>> records) { m_Records = std::move(records); }
    void UpdateInstances(SeasonInstanceDictionary& instances, Engine::DateTime currentTime) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    DataStructures::UTimeSpan m_AheadGeneration;
    std::vector<Engine::Ptr<ASeasonGeneratorRecord>> m_Records;
};

} // namespace Vesk::Seasonality
