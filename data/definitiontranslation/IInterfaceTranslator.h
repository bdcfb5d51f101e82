#pragma once

#include <string>
#include <vector>

#include "data/definitiontranslation/IDefinitionsTranslator.h"

namespace Vesk::Saving::DefinitionTranslation
{

/// A translator of saved IDs for values declared by the interface TInterface, which definitions of type TDefinition
/// implement next to other classes.
template <class TInterface, class TDefinition> class IInterfaceTranslator : public IDefinitionsTranslator<>
{
public:
    /// The definitions, in list order.
    virtual const std::vector<Engine::Ptr<TDefinition>>& Definitions() const = 0;
    /// The first definition with the saved ID, or null (logged).
    virtual Engine::Ptr<TDefinition> GetDefinition(const std::string& id) = 0;
};

} // namespace Vesk::Saving::DefinitionTranslation
