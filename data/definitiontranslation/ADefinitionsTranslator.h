#pragma once

// The translators: providers of saved definitions that turn saved IDs back into definitions. A live definition wins,
// then a migration preset of a retired ID, then one placeholder per unknown ID, which keeps the ID so that saving it
// again writes the same ID back. `ADefinitionsTranslator<TDefinition>` does the work,
// `ADefinitionsTranslator<TDefinition, TTranslator>` is the base of a concrete translator (a global data object
// reached through Instance), and `ADefinitionsTranslator<TDefinition, TInvalidatedDefinition, TTranslator>` makes its
// placeholders of a concrete type, for an abstract TDefinition.

#include <concepts>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/logging/Debug.h"
#include "data/definitions/ADefinitionsProvider.h"
#include "data/definitiontranslation/DefinitionMigrationPreset.h"
#include "data/definitiontranslation/DefinitionTranslationException.h"
#include "data/definitiontranslation/DefinitionsConverter.h"
#include "data/definitiontranslation/IDefinitionsTranslator.h"
#include "data/definitiontranslation/ISavedDefinition.h"
#include "data/definitiontranslation/TranslatedTypeConverter.h"
#include "data/globaldata/GlobalDataInstance.h"
#include "platform/text/AsciiText.h"

namespace Vesk::Saving::DefinitionTranslation
{

/// A data asset type with a saved ID: what a translator lists.
template <class T>
concept SavedDefinitionAsset = std::derived_from<T, Engine::ScriptableObject> && std::derived_from<T, ISavedDefinition>;

template <SavedDefinitionAsset TDefinition>
class ADefinitionsTranslator<TDefinition> : public Data::ADefinitionsProvider<TDefinition>,
                                            public IDefinitionsTranslator<TDefinition>
{
    using Provider = Data::ADefinitionsProvider<TDefinition>;

public:
    using IDefinitionsTranslator<TDefinition>::TryAddMigrationPreset;

    /// Whether an empty or unknown saved ID fails (DefinitionTranslationException) instead of giving nothing or a
    /// placeholder (authored as "_ThrowTranslationException", default false).
    bool ThrowTranslationException() const { return m_ThrowTranslationException; }
    /// Sets it, for translators made in code (tools, tests).
    void SetThrowTranslationException(bool value) { m_ThrowTranslationException = value; }
    /// The migration presets, authored (as "_MigrationPresets") and added since, in order.
    std::vector<Engine::Ptr<const DefinitionMigrationPreset<TDefinition>>> MigrationPresets() const
    {
        std::lock_guard lock(_mutex);
        return {m_MigrationPresets.begin(), m_MigrationPresets.end()};
    }
    /// The placeholders made so far, one per unknown saved ID, in the order they were made.
    std::vector<Engine::Ptr<TDefinition>> InvalidatedDefinitions() const
    {
        std::lock_guard lock(_mutex);
        return _invalidatedDefinitions;
    }

    const std::vector<Engine::Ptr<TDefinition>>& Definitions() const override { return Provider::Definitions(); }

    /// The definition for a saved ID: nothing for an empty or blank one; else the first live listed definition with
    /// that saved ID; else the definition of the first preset of that retired ID whose definition lives; else (unless
    /// ThrowTranslationException) the one placeholder of that ID, made and logged on first need.
    Engine::Ptr<TDefinition> GetDefinition(const std::string& saveID) override
    {
        if (Engine::TrimAsciiWhiteSpace(saveID).empty())
        {
            if (m_ThrowTranslationException)
                Fail(this->LogHeader() + " Attempt to get definition with empty id!");
            return nullptr;
        }
        if (Engine::Ptr<TDefinition> live = _bySaveID.Find(Definitions(), saveID, &LogEmptyEntry))
            return live;
        if (Engine::Ptr<TDefinition> migrated = FindMigrated(saveID))
            return migrated;
        if (m_ThrowTranslationException)
            Fail(this->LogHeader() + "GetDefinition - definition with id '" + saveID + "' not found!");
        return Placeholder(saveID);
    }

    /// False when a preset of `id` exists already; else appends one for `definition` (not checked). Kept in memory.
    bool TryAddMigrationPreset(const std::string& id, const Engine::Ptr<TDefinition>& definition) override
    {
        std::lock_guard lock(_mutex);
        for (const auto& preset : m_MigrationPresets)
            if (preset && preset->OriginalID() == id)
                return false;
        m_MigrationPresets.push_back(std::make_shared<DefinitionMigrationPreset<TDefinition>>(id, definition));
        return true;
    }
    bool TryAddMigrationPreset(const std::string& id, const Engine::Ptr<Engine::ScriptableObject>& definition) override
    {
        auto typed = std::dynamic_pointer_cast<TDefinition>(definition);
        return typed != nullptr && TryAddMigrationPreset(id, typed);
    }

    /// The converter of this translator, made on first use; making it also attaches the text converter of
    /// `Ptr<TDefinition>` (TranslatedTypeConverter) to the type-conversion registry.
    std::shared_ptr<const DefinitionsConverter<TDefinition>> Converter() const
    {
        std::lock_guard lock(_mutex);
        if (!_converter)
        {
            auto self = std::const_pointer_cast<ADefinitionsTranslator>(
                this->template SharedAs<const ADefinitionsTranslator>());
            _converter = std::make_shared<const DefinitionsConverter<TDefinition>>(
                self, std::vector<std::type_index>{InvalidatedDefinitionType()});
            TranslatedTypeConverter<TDefinition>::Attach(self);
        }
        return _converter;
    }
    std::shared_ptr<const Serialization::JsonConverter> GetConverter() const override { return Converter(); }

    /// Reads the provider's fields, "_ThrowTranslationException" and "_MigrationPresets"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        Provider::ReadFields(fields, context);
        context.Read(fields, "_ThrowTranslationException", m_ThrowTranslationException);
        std::vector<Engine::Ptr<DefinitionMigrationPreset<TDefinition>>> presets;
        const bool read =
            context.ReadArray(fields, "_MigrationPresets", [&presets, &context](const Engine::Json& element, int) {
                if (element.is_null())
                {
                    presets.push_back(nullptr);
                    return;
                }
                auto preset = std::make_shared<DefinitionMigrationPreset<TDefinition>>();
                preset->ReadFields(element, context);
                presets.push_back(std::move(preset));
            });
        if (read)
        {
            std::lock_guard lock(_mutex);
            m_MigrationPresets = std::move(presets);
        }
    }

protected:
    /// The provider's behaviour, then the new definition's saved ID is the entry's name.
    void OnMissingDefinitionCreated(const std::string& itemID, const Engine::Json& jObject,
                                    Engine::Ptr<TDefinition> definition) override
    {
        Provider::OnMissingDefinitionCreated(itemID, jObject, definition);
        if (!definition)
            return;
        definition->SetSaveID(itemID);
        DefinitionsChanged();
    }

    /// A new in-memory placeholder of `saveID`: a TDefinition on which Invalidate(saveID) was called. Runs under the
    /// translator's lock (one placeholder per ID), so an override must not look definitions up.
    virtual Engine::Ptr<TDefinition> CreateInvalidatedDefinition(const std::string& saveID)
    {
        if constexpr (std::is_abstract_v<TDefinition> || !std::is_default_constructible_v<TDefinition>)
            throw Engine::InvalidOperationException(this->LogHeader() + "Cannot make a placeholder of abstract type '" +
                                                    Engine::TypeName<TDefinition>() +
                                                    "': give the translator a type of placeholders.");
        else
        {
            auto placeholder = Engine::MakeObject<TDefinition>();
            placeholder->Invalidate(saveID);
            return placeholder;
        }
    }
    /// The class of the placeholders, which the converter writes as saved IDs too.
    virtual std::type_index InvalidatedDefinitionType() const { return typeid(TDefinition); }

    void DefinitionsChanged() override
    {
        Provider::DefinitionsChanged();
        _bySaveID.Invalidate();
    }

private:
    static const std::string& SaveIDOf(const TDefinition& definition) { return definition.SaveID(); }
    static void LogEmptyEntry(std::size_t)
    {
        VDEBUG_LOG_ERROR("Definition is null in ADefinitionsTranslator<" + Engine::TypeName<TDefinition>() + ">");
    }
    [[noreturn]] static void Fail(const std::string& message)
    {
        VDEBUG_LOG_ERROR(message);
        throw DefinitionTranslationException(message);
    }

    Engine::Ptr<TDefinition> FindMigrated(const std::string& saveID) const
    {
        std::lock_guard lock(_mutex);
        for (const auto& preset : m_MigrationPresets)
            if (preset && preset->OriginalID() == saveID && Engine::IsAlive(preset->Definition()))
                return preset->Definition();
        return nullptr;
    }

    Engine::Ptr<TDefinition> Placeholder(const std::string& saveID)
    {
        // Looked up and made under one lock: two threads reading the same unknown ID share one placeholder.
        std::lock_guard lock(_mutex);
        if (const auto made = _invalidatedBySaveID.find(saveID); made != _invalidatedBySaveID.end())
            return made->second;
        VDEBUG_LOG_ERROR(this->LogHeader() + "GetDefinition - definition with id '" + saveID +
                         "' not found. - Creating Invalidated instance");
        Engine::Ptr<TDefinition> placeholder = CreateInvalidatedDefinition(saveID);
        if (placeholder)
        {
            _invalidatedDefinitions.push_back(placeholder);
            _invalidatedBySaveID.emplace(saveID, placeholder);
        }
        return placeholder;
    }

    bool m_ThrowTranslationException = false;
    std::vector<Engine::Ptr<DefinitionMigrationPreset<TDefinition>>> m_MigrationPresets;
    Data::DefinitionIndex<TDefinition> _bySaveID{&SaveIDOf};
    // Guards the presets, the placeholders and the converter: lookups run on serializing threads too.
    mutable std::mutex _mutex;
    std::vector<Engine::Ptr<TDefinition>> _invalidatedDefinitions;
    std::unordered_map<std::string, Engine::Ptr<TDefinition>> _invalidatedBySaveID;
    mutable std::shared_ptr<const DefinitionsConverter<TDefinition>> _converter;
};

/// The base of a concrete translator TTranslator (the class itself), a global data object reached through Instance.
template <SavedDefinitionAsset TDefinition, class TTranslator>
class ADefinitionsTranslator<TDefinition, TTranslator> : public ADefinitionsTranslator<TDefinition>
{
public:
    /// The direct base of TTranslator, for its registration.
    using TranslatorBase = ADefinitionsTranslator<TDefinition, TTranslator>;

    /// The translator global data registers under TTranslator; kept once found, asked for again while none is.
    static Engine::Ptr<TTranslator> Instance() { return Data::GlobalDataInstance<TTranslator>::Get(); }
    /// True when Instance is a live translator.
    static bool HasInstance() { return Data::GlobalDataInstance<TTranslator>::HasInstance(); }
};

/// A concrete translator whose placeholders are TInvalidatedDefinition, for a TDefinition that cannot be made.
template <SavedDefinitionAsset TDefinition, std::derived_from<TDefinition> TInvalidatedDefinition, class TTranslator>
class ADefinitionsTranslator<TDefinition, TInvalidatedDefinition, TTranslator>
    : public ADefinitionsTranslator<TDefinition, TTranslator>
{
public:
    /// The direct base of TTranslator, for its registration.
    using TranslatorBase = ADefinitionsTranslator<TDefinition, TInvalidatedDefinition, TTranslator>;
    /// The class of the placeholders.
    using InvalidatedDefinition = TInvalidatedDefinition;

protected:
    Engine::Ptr<TDefinition> CreateInvalidatedDefinition(const std::string& saveID) override
    {
        auto placeholder = Engine::MakeObject<TInvalidatedDefinition>();
        placeholder->Invalidate(saveID);
        return placeholder;
    }
    std::type_index InvalidatedDefinitionType() const override { return typeid(TInvalidatedDefinition); }
};

} // namespace Vesk::Saving::DefinitionTranslation
