#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/definitiontranslation/ADefinitionsTranslator.h"
#include "data/definitiontranslation/SavedDefinition.h"
#include "liveops/seasons/ASeasonModule.h"
#include "liveops/seasons/ISeasonUpdater.h"
#include "liveops/seasons/SeasonPresets.h"

namespace Vesk::Seasonality
{

/// An authored season: when it occurs ("_Presets") and its feature modules ("_ModulesTemplates"), copied into every
/// instance.
class SeasonDefinition : public Saving::DefinitionTranslation::SavedDefinition, public ISeasonUpdater
{
public:
    using ModulePtr = Engine::Ptr<ASeasonModule>;
    using ModulesDictionary = std::map<std::string, ModulePtr>;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    const std::vector<Engine::Ptr<ISeasonPreset>>& Presets() const { return m_Presets; }
    void SetPresets(std::vector<Engine::Ptr<ISeasonPreset>> presets) { m_Presets = std::move(presets); }
    const std::vector<ModulePtr>& ModulesTemplates() const { return m_ModulesTemplates; }
    void SetModulesTemplates(std::vector<ModulePtr> templates);

    /// The templates by unique ID (built once). Of two templates with one unique ID only the first is listed, and
    /// the definition's content error names both.
    const ModulesDictionary& ModulesTemplatesDictionary() const;
    /// Replaces the templates by the dictionary's values: a listed template gives way to the entry of its unique ID,
    /// templates left out of the dictionary stay, new entries are appended.
    void SetModulesTemplatesDictionary(const ModulesDictionary& dictionary);

    /// One new copy per template that is present, in template order, through the JSON form (a template that cannot
    /// be copied gives a null entry, logged).
    std::vector<ModulePtr> GetModuleInstances() const;
    /// The templates of class T passing `filter` (all without one).
    template <class T>
    std::vector<Engine::Ptr<T>>
    GetModuleTemplates(const std::function<bool(const Engine::Ptr<T>&)>& filter = nullptr) const
    {
        std::vector<Engine::Ptr<T>> result;
        for (const auto& moduleTemplate : m_ModulesTemplates)
            if (auto typed = std::dynamic_pointer_cast<T>(moduleTemplate); typed && (!filter || filter(typed)))
                result.push_back(std::move(typed));
        return result;
    }
    /// Every template's dependencies.
    void PopulateDependencies(ASeasonModule::DependencySet& dependencies) const;

    /// For every preset's prototype: refreshes the instance of its identifier, or adds a new one of this definition.
    void UpdateInstances(SeasonInstanceDictionary& instances, Engine::DateTime currentTime) override;

    /// Reads "_Enabled", "_Presets" and "_ModulesTemplates" (inline polymorphic lists).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    static void DescribeJson(Serialization::JsonDescription<SeasonDefinition>& json);

    /// Refreshes `instances` from `presets`, making new instances of `definition`; shared with the unique records of
    /// generators.
    static void UpdateInstancesFromPresets(SeasonInstanceDictionary& instances,
                                           const std::vector<Engine::Ptr<ISeasonPreset>>& presets,
                                           const SeasonGeneratorContext& context,
                                           const Engine::Ptr<SeasonDefinition>& definition);

private:
    bool m_Enabled = true;
    std::vector<Engine::Ptr<ISeasonPreset>> m_Presets;
    std::vector<ModulePtr> m_ModulesTemplates;
    mutable std::optional<ModulesDictionary> _modulesTemplatesDictionary;
};

/// Placeholder of a saved season definition ID that names no definition.
class InvalidatedSeasonDefinition final : public SeasonDefinition
{
};

/// The list of every season definition; saves refer to one by its save ID.
class SeasonDefinitionTranslator final
    : public Saving::DefinitionTranslation::ADefinitionsTranslator<SeasonDefinition, InvalidatedSeasonDefinition,
                                                                   SeasonDefinitionTranslator>
{
public:
    using DefinitionType = SeasonDefinition;
};

} // namespace Vesk::Seasonality
