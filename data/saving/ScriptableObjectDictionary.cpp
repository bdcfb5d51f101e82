/*
 * Keeps one map for reading and one for writing asset identifiers. AddEntry puts a pair into both,
 * while AddMigrationEntry adds to the reading map only and needs the asset listed beforehand, so
 * main entries come first. An asset listed as "a" with the migration "b" is therefore found by
 * either and written as "a".
 */
#include "data/saving/ScriptableObjectDictionary.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"

namespace Vesk::Saving
{
namespace
{

// The checks AddEntry and AddMigrationEntry share; false (logged) when the pair cannot be listed.
bool IsValidEntry(const std::string& guid, const Engine::Ptr<Engine::ScriptableObject>& asset)
{
    if (!asset)
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<ScriptableObjectDictionary>() +
                         "AddEntry([2]) - scriptableObject is null!");
        return false;
    }
    if (guid.empty())
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<ScriptableObjectDictionary>() + "AddEntry([2]) - guid is null or empty!");
        return false;
    }
    return true;
}
} // namespace

void ScriptableObjectDictionary::AddEntry(const std::string& guid, const Engine::Ptr<Engine::ScriptableObject>& asset)
{
    // The first identifier of an asset wins: adding it as "a" and then as "b" changes nothing, and
    // "b" is not listed at all.
    if (!IsValidEntry(guid, asset) || ScriptableObjectToGuid.contains(asset))
        return;
    GuidToScriptableObject[guid] = asset;
    ScriptableObjectToGuid[asset] = guid;
}

void ScriptableObjectDictionary::AddEntry(const Engine::Ptr<Engine::ScriptableObject>& asset)
{
    // Checked here too, since the name is taken from the asset before the other overload can test
    // it. An empty name is rejected there.
    if (!asset)
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<ScriptableObjectDictionary>() +
                         "AddEntry([1]) - scriptableObject is null!");
        return;
    }
    AddEntry(asset->Name(), asset);
}

void ScriptableObjectDictionary::AddMigrationEntry(const std::string& guid,
                                                   const Engine::Ptr<Engine::ScriptableObject>& asset)
{
    if (!IsValidEntry(guid, asset))
        return;
    if (!ScriptableObjectToGuid.contains(asset))
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<ScriptableObjectDictionary>() +
                         "Trying to add migration for SO that is not in dictionary");
        return;
    }
    // An identifier already in use keeps its asset; a migration never redirects it.
    GuidToScriptableObject.try_emplace(guid, asset);
}

bool ScriptableObjectDictionary::RemoveEntry(const std::string& guid)
{
    auto found = GuidToScriptableObject.find(guid);
    if (found == GuidToScriptableObject.end())
        return false;
    // The asset's entry goes first because its key is read through the iterator, which the next
    // erase invalidates.
    ScriptableObjectToGuid.erase(found->second);
    GuidToScriptableObject.erase(found);
    return true;
}

bool ScriptableObjectDictionary::RemoveEntry(const Engine::Ptr<Engine::ScriptableObject>& asset)
{
    auto found = ScriptableObjectToGuid.find(asset);
    if (found == ScriptableObjectToGuid.end())
        return false;
    // The identifier is read through the iterator, so this erase has to come before the one that
    // invalidates it.
    GuidToScriptableObject.erase(found->second);
    ScriptableObjectToGuid.erase(found);
    return true;
}

} // namespace Vesk::Saving
