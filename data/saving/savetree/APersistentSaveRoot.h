#pragma once

#include "data/saving/savetree/SaveNodeRegistration.h"
#include "data/serialization/JsonDescriptionFwd.h"
#include "data/variables/persistent/APersistentVariableSaveObjectDirty.h"

namespace Vesk::Saving::SaveTree
{

/// The root of a save tree: the save object of one variable, holding the state of a whole module, whose nodes carry
/// their dirty requests up to it; the root forwards them to its variable (held weakly, and strongly while users hold
/// a reference count). A subclass registers its nodes in `Initialize` (after the base) and unregisters them in
/// `Dispose` (before the base). Written to JSON only through the members a subclass describes.
class APersistentSaveRoot : public DataStructures::Variables::PersistentVariables::APersistentVariableSaveObjectDirty,
                            public SaveNodeRegistration::SaveNodeOwner<APersistentSaveRoot>
{
public:
    /// Popping more often than pushing leaves the count at 0 and, while a game root exists, logs the error
    /// "[<type name>] Popping when referenceCount == 0".
    int PopReferenceCount() override;
    /// Called by the tree variable after every load; empty here.
    virtual void Initialize() {}

    static void DescribeJson(Serialization::JsonDescription<APersistentSaveRoot>& json);

protected:
    APersistentSaveRoot() = default;
};

} // namespace Vesk::Saving::SaveTree
