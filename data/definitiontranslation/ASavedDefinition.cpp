/*
 * Turns a definition into a placeholder and renders definitions as text.
 */
#include "data/definitiontranslation/ASavedDefinition.h"

namespace Vesk::Saving::DefinitionTranslation
{

void ASavedDefinition::Invalidate(const std::string& setSaveID)
{
    SetSaveID(setSaveID);
    // Comes after the ID: a thread that reads false from this release store also sees the new ID.
    SetIsValid(false);
}

std::string ASavedDefinition::ToString() const { return Name() + " [" + SaveID() + "]"; }

} // namespace Vesk::Saving::DefinitionTranslation
