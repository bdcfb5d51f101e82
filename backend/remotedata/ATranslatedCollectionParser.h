#pragma once

#include <string>
#include <vector>

#include "backend/remotedata/ACollectionParser.h"
#include "data/globaldata/GlobalData.h"

namespace Vesk::RemoteData
{

/// A collection parser over the definitions of a translator (the global data asset of type TTranslator): a
/// definition's key is its save identifier.
template <class TBundle, class TDefinition, class TTranslator>
class ATranslatedCollectionParser : public ACollectionParser<TBundle, TDefinition>
{
public:
    /// Whether the first pass creates the definitions the translator is missing.
    bool m_CreateMissing = false;

    /// The translator; null while global data has none.
    static Engine::Ptr<TTranslator> Translator() { return Data::GlobalData::Get<TTranslator>(); }

    /// Reads "_DataEntryKey" and "_CreateMissing".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        ACollectionParser<TBundle, TDefinition>::ReadFields(fields, context);
        context.Read(fields, "_CreateMissing", m_CreateMissing);
    }

protected:
    bool TryGetDefinition(const std::string& key, Engine::Ptr<TDefinition>& definition) const override
    {
        definition = nullptr;
        const Engine::Ptr<TTranslator> translator = Translator();
        if (!translator)
            return false;
        return translator->TryGetDefinition(
            [&key](const Engine::Ptr<TDefinition>& candidate) { return candidate->SaveID() == key; }, definition);
    }
    std::vector<Engine::Ptr<TDefinition>> GetDefinitions() const override
    {
        const Engine::Ptr<TTranslator> translator = Translator();
        return translator ? translator->Definitions() : std::vector<Engine::Ptr<TDefinition>>{};
    }
    bool TryGetDefinitionKey(const Engine::Ptr<TDefinition>& definition, std::string& key) const override
    {
        key = definition ? definition->SaveID() : std::string();
        return !key.empty();
    }

    /// Claims the key and, when asked to, lets the translator create the definitions it is missing; an error is
    /// logged and the entry skipped.
    void ImportPreprocessPass(TBundle& bundle, const Serialization::JsonSerializer& serializer) override
    {
        const std::string* text = this->FindEntry(bundle, this->m_DataEntryKey);
        if (text == nullptr)
            return;
        bundle.ConsumedKeys().insert(this->m_DataEntryKey);
        const Engine::Ptr<TTranslator> translator = Translator();
        if (!m_CreateMissing || !translator)
            return;
        try
        {
            Engine::Json json;
            if (RemoteDataUtils::TryParseEntryObject(this->LogHeader(), this->m_DataEntryKey, *text, json))
                translator->CreateMissingDefinitions(json, serializer);
        }
        catch (const std::exception& exception)
        {
            VDEBUG_LOG_EXCEPTION(exception);
        }
    }
};

} // namespace Vesk::RemoteData
