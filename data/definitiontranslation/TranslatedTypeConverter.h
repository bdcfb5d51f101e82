#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "core/logging/Debug.h"
#include "data/globaldata/GlobalData.h"
#include "platform/object/TypeName.h"
#include "platform/reflection/TypeConverterRegistry.h"

namespace Vesk::Saving::DefinitionTranslation
{

template <class... Ts> class ADefinitionsTranslator;

/// The text converter of references to definitions of type TDef (`Ptr<TDef>`) in the type-conversion registry: a
/// definition as its saved ID and a saved ID as its definition, through the translator with its migration and
/// placeholders. This is what lets definitions key a JSON object: a dictionary keyed by definitions is written with
/// their saved IDs as member names and read back through the translator. (Include ADefinitionsTranslator.h to use it.)
template <class TDef> class TranslatedTypeConverter
{
public:
    /// The translator: the one kept while it lives (the translator that attached the converter, or one found
    /// before); else the object global data registers under `ADefinitionsTranslator<TDef>`, which is then kept.
    /// Null, with the error "Could not find translator for type <TDef>", when there is none.
    static Engine::Ptr<ADefinitionsTranslator<TDef>> DefinitionTranslator()
    {
        {
            std::lock_guard lock(Mutex());
            if (auto cached = _definitionTranslator.lock(); Engine::IsAlive(cached))
                return cached;
        }
        auto found = std::dynamic_pointer_cast<ADefinitionsTranslator<TDef>>(
            Data::GlobalData::Get(typeid(ADefinitionsTranslator<TDef>)));
        if (!Engine::IsAlive(found))
        {
            VDEBUG_LOG_ERROR("Could not find translator for type " + Engine::TypeName<TDef>());
            return nullptr;
        }
        std::lock_guard lock(Mutex());
        _definitionTranslator = found;
        return found;
    }

    /// Attaches the converter to `Ptr<TDef>` in the global type-conversion registry and keeps `translator`.
    static void Attach(const Engine::Ptr<ADefinitionsTranslator<TDef>>& translator)
    {
        {
            std::lock_guard lock(Mutex());
            _definitionTranslator = translator;
        }
        Engine::TypeConverterRegistry::Global().Add<Engine::Ptr<TDef>>(&ConvertToString, &ConvertFromString);
    }

    /// The definition's saved ID; empty for none or a deleted one.
    static std::string ConvertToString(const Engine::Ptr<TDef>& definition)
    {
        return Engine::IsAlive(definition) ? definition->SaveID() : std::string();
    }
    /// The translator's GetDefinition of the text; null without a translator.
    static Engine::Ptr<TDef> ConvertFromString(std::string_view text)
    {
        const auto translator = DefinitionTranslator();
        return translator ? translator->GetDefinition(std::string(text)) : nullptr;
    }

private:
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    // Weak: the registry's converter outlives every translator.
    static inline Engine::Weak<ADefinitionsTranslator<TDef>> _definitionTranslator;
};

} // namespace Vesk::Saving::DefinitionTranslation
