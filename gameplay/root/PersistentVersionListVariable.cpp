/*
 * Searches and extends the saved list of played versions, telling a missing save object from a
 * list not created yet.
 */
#include "gameplay/root/PersistentVersionListVariable.h"

#include <algorithm>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"

namespace Cogfront
{

using Vesk::Core::Versions::Version;

bool PersistentVersionListVariable::TryRegisterPlayedVersion(const Version& version)
{
    const Engine::Ptr<SaveObject> saved = GetValue();
    if (!saved)
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<PersistentVersionListVariable>() + "(" + Name() +
                         ") has no save object - version " + version.ToBaseString() + " not registered");
        return false;
    }
    // Taken by reference, so creating the list and appending below change the save object itself.
    List& list = saved->GetList();
    if (list && std::find(list->begin(), list->end(), version) != list->end())
        return false;
    if (!list)
        list.emplace();
    list->push_back(version);
    // Marked only after a real append; a version already listed returns earlier and causes no
    // write.
    SetDirty(Vesk::Saving::Dirty::DirtyFlag::OnEndOfFrame);
    return true;
}

bool PersistentVersionListVariable::HasPlayedVersion(const Version& version)
{
    const Engine::Ptr<SaveObject> saved = GetValue();
    // The save object must be tested before its optional list is looked at.
    if (!saved || !saved->GetList())
        return false;
    const List& list = saved->GetList();
    return std::find(list->begin(), list->end(), version) != list->end();
}

} // namespace Cogfront
