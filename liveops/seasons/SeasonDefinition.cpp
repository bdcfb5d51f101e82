/*
 * Turns an authored season into live instances and lets its module templates be overridden through
 * JSON. Presets yield prototypes, and each prototype either refreshes the instance with its
 * identifier or adds a new one tied to the definition. Modules for an instance are copies of the
 * templates, made by writing each to JSON and reading it back. The template list is the source of
 * truth; the dictionary by unique ID is a cache built from it on demand, so a change to the list
 * has to reset the cache.
 */
#include "liveops/seasons/SeasonDefinition.h"

#include <exception>
#include <set>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "data/saving/AJsonDataStorage.h"
#include "data/serialization/JsonDescription.h"
#include "data/serialization/JsonSerializer.h"
#include "liveops/seasons/SeasonInstance.h"

namespace Vesk::Seasonality
{

using Core::LogHeader;

namespace
{

// A copy of the template of its own class through the save serializer's JSON form, so references to definitions
// stay shared; none (logged) when it cannot be made.
Engine::Ptr<ASeasonModule> CopySeasonModule(const Engine::Ptr<ASeasonModule>& moduleTemplate,
                                            const std::string& definitionID)
{
    try
    {
        const auto serializer = Saving::AJsonDataStorage::GlobalJsonSerializer();
        Serialization::JsonCallOptions options;
        // The list holds base class pointers, so the runtime type is named for the read to produce
        // the template's own class.
        options.DeclaredType = Serialization::Detail::RuntimeTypeOf(*moduleTemplate);
        auto copy = serializer->FromJson<Engine::Ptr<ASeasonModule>>(serializer->ToJson(moduleTemplate), options);
        if (copy)
            copy->ShareReferencesOf(*moduleTemplate);
        return copy;
    }
    catch (const std::exception& exception)
    {
        // The error stops here, so one template that fails does not prevent the others from being
        // copied.
        VDEBUG_LOG_ERROR(LogHeader::For<SeasonDefinition>() + "Cannot copy module template '" +
                         moduleTemplate->UniqueID() + "' of season definition '" + definitionID +
                         "': " + exception.what());
        return nullptr;
    }
}

} // namespace

void SeasonDefinition::SetModulesTemplates(std::vector<ModulePtr> templates)
{
    m_ModulesTemplates = std::move(templates);
    // The cache was built from the old list; the next lookup rebuilds it.
    _modulesTemplatesDictionary.reset();
}

const SeasonDefinition::ModulesDictionary& SeasonDefinition::ModulesTemplatesDictionary() const
{
    // The returned reference points into the cache, so it must not be kept across a change of the
    // templates.
    if (_modulesTemplatesDictionary)
        return *_modulesTemplatesDictionary;
    ModulesDictionary dictionary;
    for (const auto& moduleTemplate : m_ModulesTemplates)
    {
        if (!moduleTemplate)
            continue;
        const std::string uniqueID = moduleTemplate->UniqueID();
        // emplace leaves an existing key alone, which is why the first template of a repeated ID
        // wins.
        if (!dictionary.emplace(uniqueID, moduleTemplate).second)
            VDEBUG_LOG_ERROR(LogHeader::For<SeasonDefinition>() + "Season definition '" + UniqueID() +
                             "' has two module templates with the UniqueID '" + uniqueID +
                             "': only the first one is exported and overridden");
    }
    _modulesTemplatesDictionary = std::move(dictionary);
    return *_modulesTemplatesDictionary;
}

// Works in two passes, with `placed` holding the IDs already used. With templates A, B and a
// second A, and a dictionary of A to X and C to Y, the result is X, B, the second A, Y: X takes
// the first A's place, B has no entry, the second A finds its ID used, and Y is appended.
void SeasonDefinition::SetModulesTemplatesDictionary(const ModulesDictionary& dictionary)
{
    std::set<std::string> placed;
    std::vector<ModulePtr> templates;
    for (const auto& moduleTemplate : m_ModulesTemplates)
    {
        if (!moduleTemplate)
        {
            // Empty slots are carried over, so the existing templates keep their positions.
            templates.push_back(moduleTemplate);
            continue;
        }
        const std::string uniqueID = moduleTemplate->UniqueID();
        const auto entry = dictionary.find(uniqueID);
        // A later template of a repeated ID is not in the dictionary: it stays as it is.
        if (entry != dictionary.end() && placed.insert(uniqueID).second)
            templates.push_back(entry->second);
        else
            templates.push_back(moduleTemplate);
    }
    // The dictionary is an ordered map, so new entries are appended sorted by unique ID.
    for (const auto& [uniqueID, moduleTemplate] : dictionary)
        if (placed.insert(uniqueID).second)
            templates.push_back(moduleTemplate);
    SetModulesTemplates(std::move(templates));
}

// Empty templates are skipped but failed copies are not, so the result can hold null entries and
// its positions may differ from those of the template list.
std::vector<SeasonDefinition::ModulePtr> SeasonDefinition::GetModuleInstances() const
{
    std::vector<ModulePtr> modules;
    modules.reserve(m_ModulesTemplates.size());
    for (const auto& moduleTemplate : m_ModulesTemplates)
        if (moduleTemplate)
            modules.push_back(CopySeasonModule(moduleTemplate, UniqueID()));
    return modules;
}

void SeasonDefinition::PopulateDependencies(ASeasonModule::DependencySet& dependencies) const
{
    for (const auto& moduleTemplate : m_ModulesTemplates)
        if (moduleTemplate)
            moduleTemplate->PopulateDependencies(dependencies);
}

void SeasonDefinition::UpdateInstancesFromPresets(SeasonInstanceDictionary& instances,
                                                  const std::vector<Engine::Ptr<ISeasonPreset>>& presets,
                                                  const SeasonGeneratorContext& context,
                                                  const Engine::Ptr<SeasonDefinition>& definition)
{
    for (const auto& preset : presets)
    {
        if (!preset)
            continue;
        for (const SeasonPrototype& prototype : preset->GeneratePrototypes(context))
        {
            // The lookup is repeated for each prototype, so when two presets produce the same
            // identifier the second refreshes the instance added by the first.
            if (const auto existing = instances.Find(prototype.ID()))
                existing->TryRefreshFromPrototype(prototype);
            else
                instances.TryAdd(prototype.ID(), Engine::MakeObject<SeasonInstance>(prototype, definition));
        }
    }
}

void SeasonDefinition::UpdateInstances(SeasonInstanceDictionary& instances, Engine::DateTime currentTime)
{
    // Passes a shared pointer to this definition, which the new instances are built with.
    UpdateInstancesFromPresets(instances, m_Presets, SeasonGeneratorContext(currentTime), SharedAs<SeasonDefinition>());
}

void SeasonDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    SavedDefinition::ReadFields(fields, context);
    context.Read(fields, "_Enabled", m_Enabled);
    context.ReadPolymorphicList(fields, "_Presets", m_Presets);
    // Read in place: releasing the asset resets the templates there.
    if (context.ReadPolymorphicList(fields, "_ModulesTemplates", m_ModulesTemplates))
        _modulesTemplatesDictionary.reset();
}

void SeasonDefinition::DescribeJson(Serialization::JsonDescription<SeasonDefinition>& json)
{
    json.Base<SavedDefinition>();
    json.Member("_Enabled", &SeasonDefinition::m_Enabled);
    // In JSON the templates are a dictionary by unique ID, not a list. Reading goes through the
    // merging setter, so an override that names one module leaves the other templates in place.
    json.Property(
        "_ModulesTemplates", [](const SeasonDefinition& definition) { return definition.ModulesTemplatesDictionary(); },
        [](SeasonDefinition& definition, const ModulesDictionary& dictionary) {
            definition.SetModulesTemplatesDictionary(dictionary);
        });
}

} // namespace Vesk::Seasonality
