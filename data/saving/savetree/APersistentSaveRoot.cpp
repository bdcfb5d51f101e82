/*
 * Pops one reference through `PopLink`, which fills in the count to return, and describes the
 * root's JSON through its base.
 */
#include "data/saving/savetree/APersistentSaveRoot.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "data/serialization/JsonSerializer.h"

namespace Vesk::Saving::SaveTree
{

int APersistentSaveRoot::PopReferenceCount()
{
    int count = 0;
    // `PopLink` runs first, whether or not a game exists; the game decides about the message
    // alone.
    if (!PopLink(count) && Core::GlobalManager::AGame::HasInstance())
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "Popping when referenceCount == 0");
    return count;
}

void APersistentSaveRoot::DescribeJson(Serialization::JsonDescription<APersistentSaveRoot>& json)
{
    json.Base<APersistentVariableSaveObjectDirty>();
}

} // namespace Vesk::Saving::SaveTree
