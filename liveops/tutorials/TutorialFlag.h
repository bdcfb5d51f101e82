#pragma once

#include <string>

#include "data/definitiontranslation/ADefinitionsTranslator.h"
#include "data/definitiontranslation/SavedDefinition.h"

namespace Vesk::Tutorials
{

/// A named tutorial completion flag: its save ID names it; where its state is kept is the tutorials service's.
class TutorialFlag final : public Saving::DefinitionTranslation::SavedDefinition
{
public:
    /// The save ID.
    const std::string& Identifier() const { return SaveID(); }
    /// False without a running game or without the tutorials service; else the service's answer.
    bool IsCompleted();
    /// Sets the flag through the tutorials service (logged and ignored without it).
    void SetIsCompleted(bool completed);
};

/// The list of every tutorial flag; turns flags into save IDs and back. Reached as global data.
class TutorialFlagsTranslator final
    : public Saving::DefinitionTranslation::ADefinitionsTranslator<TutorialFlag, TutorialFlagsTranslator>
{
public:
    using DefinitionType = TutorialFlag;
};

} // namespace Vesk::Tutorials
