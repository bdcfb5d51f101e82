#pragma once

// The definition providers: data assets that list every definition of one kind and find them by unique ID. The
// untyped face `ADefinitionsProvider<>` serves the tools and the remote-data import,
// `ADefinitionsProvider<TDefinition>` holds the list, and `ADefinitionsProvider<TDefinition, TProvider>` is the base of
// a concrete provider, a global data object reached through its static Instance.

#include <algorithm>
#include <concepts>
#include <functional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/collections/CollectionLookups.h"
#include "core/definitions/EnhancedScriptableObject.h"
#include "core/definitions/IUniqueDefinition.h"
#include "core/logging/LogHeader.h"
#include "data/definitions/AUniqueDefinition.h"
#include "data/definitions/DefinitionImport.h"
#include "data/definitions/DefinitionIndex.h"
#include "data/globaldata/GlobalDataInstance.h"
#include "data/json/JsonAssetUtils.h"
#include "data/serialization/JsonSerializer.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/sequence/Seq.h"

namespace Vesk::Data
{

/// A data asset type with a unique ID: what a provider lists.
template <class T>
concept UniqueDefinitionAsset =
    std::derived_from<T, Engine::ScriptableObject> && std::derived_from<T, IUniqueDefinition>;

template <class... Ts> class ADefinitionsProvider;

/// The untyped face of every provider, through which the tools and the remote-data import handle providers of many
/// kinds.
template <> class ADefinitionsProvider<> : public Core::Data::EnhancedScriptableObject
{
public:
    /// The definition type the provider lists.
    virtual std::type_index GetDefinitionType() const = 0;
    /// True when the list holds this very asset.
    virtual bool ContainsDefinition(const Engine::Ptr<Engine::ScriptableObject>& definition) const = 0;
    /// True when a listed live definition has this ID (exact text).
    virtual bool ContainsDefinition(const std::string& uniqueID) const = 0;
    /// The list itself, walked as it stands on each walk (while the provider lives).
    virtual Engine::Seq<Engine::Ptr<Engine::ScriptableObject>> GetAllDefinitions() const = 0;
    /// All definitions as one JSON object keyed by ID.
    virtual Engine::Json ExportDefinitions(const Serialization::JsonSerializer& serializer) = 0;
    /// Creates and lists an empty definition for each entry whose ID is unknown.
    virtual void CreateMissingDefinitions(const Engine::Json& itemCollectionJObject,
                                          const Serialization::JsonSerializer& serializer) = 0;
    /// Overwrites the fields of listed definitions from the entries named by their IDs.
    virtual void PopulateDefinitions(const Engine::Json& itemCollectionJObject,
                                     const Serialization::JsonSerializer& serializer) = 0;
    /// Adds one definition; false when it is of another type or already listed.
    virtual bool AddDefinition(const Engine::Ptr<Engine::ScriptableObject>& definition) = 0;
    /// Removes one definition; false when it is of another type or not listed.
    virtual bool RemoveDefinition(const Engine::Ptr<Engine::ScriptableObject>& definition) = 0;
    /// Whether every asset of the type is expected to be listed (read by the authoring tools).
    virtual bool RequireAllDefinitions() const = 0;
};

/// A provider of definitions of type TDefinition, in authored order. Lookups by ID answer the first live definition in
/// list order with that ID (exact text), as a scan of the list would, through an index of the list.
template <UniqueDefinitionAsset TDefinition> class ADefinitionsProvider<TDefinition> : public ADefinitionsProvider<>
{
public:
    /// The definition type listed.
    using DefinitionType = TDefinition;
    /// Chooses definitions.
    using Filter = std::function<bool(const Engine::Ptr<TDefinition>& definition)>;

    /// The definitions (authored as "_Definitions": references to the definition assets).
    const std::vector<Engine::Ptr<TDefinition>>& Definitions() const { return m_Definitions; }
    /// Replaces the list, for providers made in code (tools, tests).
    void SetDefinitions(std::vector<Engine::Ptr<TDefinition>> definitions)
    {
        m_Definitions = std::move(definitions);
        DefinitionsChanged();
    }
    /// Folders in which the authoring tools look for definitions (authored as "_FolderPathFilters"; not read here).
    const std::vector<std::string>& FolderPathFilters() const { return m_FolderPathFilters; }
    /// "[" + the provider's class name + "] ".
    std::string LogHeader() const { return Core::LogHeader::Of(*this); }

    std::type_index GetDefinitionType() const override { return typeid(TDefinition); }
    Engine::Seq<Engine::Ptr<Engine::ScriptableObject>> GetAllDefinitions() const override
    {
        return Engine::Seq<Engine::Ptr<Engine::ScriptableObject>>::FromView(m_Definitions);
    }

    /// True when the list holds this very definition.
    bool ContainsDefinition(const Engine::Ptr<TDefinition>& definition) const
    {
        return definition && std::find(m_Definitions.begin(), m_Definitions.end(), definition) != m_Definitions.end();
    }
    /// ContainsDefinition of a definition of a derived type.
    template <class TSpecific>
    requires(std::derived_from<TSpecific, TDefinition> && !std::same_as<TSpecific, TDefinition>)
    bool ContainsDefinition(const Engine::Ptr<TSpecific>& definition) const
    {
        return ContainsDefinition(Engine::Ptr<TDefinition>(definition));
    }
    bool ContainsDefinition(const Engine::Ptr<Engine::ScriptableObject>& definition) const override
    {
        return ContainsDefinition(std::dynamic_pointer_cast<TDefinition>(definition));
    }
    bool ContainsDefinition(const std::string& uniqueID) const override
    {
        Engine::Ptr<TDefinition> found;
        return TryGetDefinition(uniqueID, found);
    }

    /// A new list of the definitions that pass `filter` (all when it is empty), in list order.
    std::vector<Engine::Ptr<TDefinition>> GetDefinitions(const Filter& filter = nullptr) const
    {
        return GetDefinitions<TDefinition>(filter);
    }
    /// A new list of the definitions of the more specific type TSpecific that pass `filter`, in list order.
    template <std::derived_from<TDefinition> TSpecific>
    std::vector<Engine::Ptr<TSpecific>>
    GetDefinitions(const std::function<bool(const Engine::Ptr<TSpecific>&)>& filter = nullptr) const
    {
        std::vector<Engine::Ptr<TSpecific>> result;
        for (const Engine::Ptr<TDefinition>& definition : m_Definitions)
            if (auto specific = std::dynamic_pointer_cast<TSpecific>(definition);
                specific && (!filter || filter(specific)))
                result.push_back(std::move(specific));
        return result;
    }

    /// True with the first live definition in list order whose UniqueID is `uniqueID`; false with null otherwise.
    bool TryGetDefinition(const std::string& uniqueID, Engine::Ptr<TDefinition>& resultDefinition) const
    {
        resultDefinition = _byUniqueID.Find(m_Definitions, uniqueID);
        return resultDefinition != nullptr;
    }
    /// True with the first live definition in list order that passes `predicate`; false with null otherwise.
    bool TryGetDefinition(const Filter& predicate, Engine::Ptr<TDefinition>& resultDefinition) const
    {
        const auto livePasses = [&predicate](const Engine::Ptr<TDefinition>& definition) {
            return Engine::IsAlive(definition) && predicate(definition);
        };
        if (!predicate)
        {
            resultDefinition = nullptr;
            return false;
        }
        return Core::Utils::CollectionUtils::TryGetFirst(m_Definitions, livePasses, resultDefinition);
    }
    /// The definition TryGetDefinition finds, or null. Translators look up saved IDs here.
    virtual Engine::Ptr<TDefinition> GetDefinition(const std::string& uniqueID)
    {
        Engine::Ptr<TDefinition> found;
        TryGetDefinition(uniqueID, found);
        return found;
    }

    /// Appends the definition; false when it is null or already listed (IDs are not looked at).
    virtual bool AddDefinition(const Engine::Ptr<TDefinition>& definition)
    {
        if (!definition || ContainsDefinition(definition))
            return false;
        m_Definitions.push_back(definition);
        DefinitionsChanged();
        return true;
    }
    /// AddDefinition of a definition of a derived type.
    template <class TSpecific>
    requires(std::derived_from<TSpecific, TDefinition> && !std::same_as<TSpecific, TDefinition>)
    bool AddDefinition(const Engine::Ptr<TSpecific>& definition)
    {
        return AddDefinition(Engine::Ptr<TDefinition>(definition));
    }
    bool AddDefinition(const Engine::Ptr<Engine::ScriptableObject>& definition) override
    {
        auto typed = std::dynamic_pointer_cast<TDefinition>(definition);
        return typed != nullptr && AddDefinition(typed);
    }

    /// Removes the first occurrence of the definition; true when one was removed.
    bool RemoveDefinition(const Engine::Ptr<TDefinition>& definition)
    {
        const auto found =
            definition ? std::find(m_Definitions.begin(), m_Definitions.end(), definition) : m_Definitions.end();
        if (found == m_Definitions.end())
            return false;
        m_Definitions.erase(found);
        DefinitionsChanged();
        return true;
    }
    /// RemoveDefinition of a definition of a derived type.
    template <class TSpecific>
    requires(std::derived_from<TSpecific, TDefinition> && !std::same_as<TSpecific, TDefinition>)
    bool RemoveDefinition(const Engine::Ptr<TSpecific>& definition)
    {
        return RemoveDefinition(Engine::Ptr<TDefinition>(definition));
    }
    bool RemoveDefinition(const Engine::Ptr<Engine::ScriptableObject>& definition) override
    {
        auto typed = std::dynamic_pointer_cast<TDefinition>(definition);
        return typed != nullptr && RemoveDefinition(typed);
    }

    /// One member per live definition, named by its ID, holding its fields written against TDefinition (a derived
    /// definition carries its "$type"); of two definitions with one ID the later one's fields are kept.
    Engine::Json ExportDefinitions(const Serialization::JsonSerializer& serializer) override
    {
        const Utils::TryGetAssetKeyDelegate<TDefinition> byUniqueID = [](const Engine::Ptr<TDefinition>& definition,
                                                                         std::string& key) {
            key = definition->UniqueID();
            return true;
        };
        return Utils::JsonAssetUtils::SerializeAssets<TDefinition>(serializer, m_Definitions, byUniqueID,
                                                                   typeid(TDefinition));
    }

    /// Overwrites the fields of each listed definition whose ID names an entry holding a JSON object; fields the entry
    /// does not name keep their values, and no definition's ID changes. Entries are taken within the bounds of
    /// `DefinitionImport` (others are logged and left out).
    void PopulateDefinitions(const Engine::Json& itemCollectionJObject,
                             const Serialization::JsonSerializer& serializer) override
    {
        const Engine::Json accepted = DefinitionImport::AcceptedEntries(itemCollectionJObject, LogHeader());
        const Utils::TryGetAssetDelegate<TDefinition> byUniqueID = [this](const std::string& uniqueID,
                                                                          Engine::Ptr<TDefinition>& definition) {
            return TryGetDefinition(uniqueID, definition);
        };
        Utils::JsonAssetUtils::PopulateAssets<TDefinition>(serializer, accepted, byUniqueID);
        // A populated field may be an identifier of the index.
        DefinitionsChanged();
    }

    /// Creates an empty definition (of the registered type the entry's "$type" names, else TDefinition) for each entry
    /// holding a JSON object whose ID no listed definition has, and hands it to OnMissingDefinitionCreated. Its fields
    /// are filled by a following PopulateDefinitions. Entries are taken within the bounds of `DefinitionImport`.
    void CreateMissingDefinitions(const Engine::Json& itemCollectionJObject,
                                  const Serialization::JsonSerializer& serializer) override
    {
        const Engine::Json accepted = DefinitionImport::AcceptedEntries(itemCollectionJObject, LogHeader());
        Utils::JsonAssetUtils::CreateMissingAssets<TDefinition>(
            serializer, accepted, [this](const std::string& uniqueID) { return ContainsDefinition(uniqueID); },
            [this](const std::string& itemID, const Engine::Json& jObject, Engine::Ptr<TDefinition> definition) {
                OnMissingDefinitionCreated(itemID, jObject, std::move(definition));
            });
    }

    bool RequireAllDefinitions() const override { return m_RequireAllDefinitions; }

    /// Reads "_Definitions" (empty references stay as empty entries, which lookups skip), "_RequireAllDefinitions"
    /// and "_FolderPathFilters"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        ADefinitionsProvider<>::ReadFields(fields, context);
        context.ReadReferenceList(fields, "_Definitions", m_Definitions);
        context.Read(fields, "_RequireAllDefinitions", m_RequireAllDefinitions);
        context.Read(fields, "_FolderPathFilters", m_FolderPathFilters);
        DefinitionsChanged();
    }

protected:
    /// Lists a definition made by CreateMissingDefinitions (nothing for null) and gives it the entry's name as its
    /// ID, so that a following PopulateDefinitions finds it.
    virtual void OnMissingDefinitionCreated(const std::string& itemID, const Engine::Json& jObject,
                                            Engine::Ptr<TDefinition> definition)
    {
        (void)jObject;
        if (!definition)
            return;
        if (auto unique = std::dynamic_pointer_cast<AUniqueDefinition>(definition))
            unique->SetUniqueID(itemID);
        AddDefinition(definition);
    }

    /// The list changed or an identifier of a listed definition did: lookups index the list again.
    virtual void DefinitionsChanged() { _byUniqueID.Invalidate(); }

private:
    static const std::string& UniqueIDOf(const TDefinition& definition) { return definition.UniqueID(); }

    std::vector<Engine::Ptr<TDefinition>> m_Definitions;
    bool m_RequireAllDefinitions = true;
    std::vector<std::string> m_FolderPathFilters;
    DefinitionIndex<TDefinition> _byUniqueID{&UniqueIDOf};
};

/// The base of a concrete provider TProvider (the class itself), a global data object reached through Instance.
template <UniqueDefinitionAsset TDefinition, class TProvider>
class ADefinitionsProvider<TDefinition, TProvider> : public ADefinitionsProvider<TDefinition>
{
public:
    /// The direct base of TProvider, for its registration.
    using ProviderBase = ADefinitionsProvider<TDefinition, TProvider>;

    /// The provider global data registers under TProvider. Kept once found; an empty answer, or a kept provider that
    /// has since been unloaded, is asked for again next time.
    static Engine::Ptr<TProvider> Instance() { return GlobalDataInstance<TProvider>::Get(); }
    /// True when Instance is a live provider.
    static bool HasInstance() { return GlobalDataInstance<TProvider>::HasInstance(); }
};

} // namespace Vesk::Data
