#pragma once

#include <string>

#include "core/definitions/IUniqueDefinition.h"
#include "core/utilities/IValid.h"

namespace Vesk::Saving::DefinitionTranslation
{

/// A definition that save data refers to by its saved ID. A placeholder made for a saved ID that no definition has
/// any more carries that ID and is not valid.
class ISavedDefinition : public Data::IUniqueDefinition, public Core::IValid
{
public:
    /// The ID written into save files.
    virtual const std::string& SaveID() const = 0;
    /// Sets the saved ID.
    virtual void SetSaveID(std::string saveID) = 0;
    /// Makes this a placeholder: SaveID becomes `setSaveID`, IsValid false.
    virtual void Invalidate(const std::string& setSaveID) = 0;
};

} // namespace Vesk::Saving::DefinitionTranslation
