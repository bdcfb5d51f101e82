#pragma once

#include <string>
#include <vector>

#include "data/saving/IConverterProvider.h"
#include "platform/assets/ScriptableObject.h"

namespace Vesk::Saving::DefinitionTranslation
{

template <class... Ts> class IDefinitionsTranslator;

/// A translator of saved IDs, seen without its definition type: a global data object whose converter the shared save
/// serializer uses.
template <> class IDefinitionsTranslator<> : public IConverterProvider
{
public:
    /// Lets `definition` answer for the retired saved ID `id`; false when `id` has a preset already or the asset is
    /// of another type.
    virtual bool TryAddMigrationPreset(const std::string& id,
                                       const Engine::Ptr<Engine::ScriptableObject>& definition) = 0;
};

/// A translator of saved IDs to definitions of type T.
template <class T> class IDefinitionsTranslator<T> : public IDefinitionsTranslator<>
{
public:
    using IDefinitionsTranslator<>::TryAddMigrationPreset;

    /// The live definitions, in list order.
    virtual const std::vector<Engine::Ptr<T>>& Definitions() const = 0;
    /// The definition a saved ID stands for (a listed one, a migrated one or a placeholder), or null.
    virtual Engine::Ptr<T> GetDefinition(const std::string& id) = 0;
    /// Lets `definition` answer for the retired saved ID `id`; false when `id` has a preset already.
    virtual bool TryAddMigrationPreset(const std::string& id, const Engine::Ptr<T>& definition) = 0;
};

} // namespace Vesk::Saving::DefinitionTranslation
