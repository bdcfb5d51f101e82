#pragma once

#include <string>
#include <unordered_map>

#include "platform/assets/ScriptableObject.h"

namespace Vesk::Saving
{

/// The identifiers under which references to authored data assets are saved, both ways. An asset may have former
/// identifiers (migration entries) that are read, never written.
class ScriptableObjectDictionary
{
public:
    /// Identifier to asset (current and migration identifiers).
    std::unordered_map<std::string, Engine::Ptr<Engine::ScriptableObject>> GuidToScriptableObject;
    /// Asset to the identifier written for it.
    std::unordered_map<Engine::Ptr<Engine::ScriptableObject>, std::string> ScriptableObjectToGuid;

    /// Lists the asset under `guid` both ways; an asset already listed is left as it is. A missing asset or an empty
    /// identifier is logged and ignored.
    void AddEntry(const std::string& guid, const Engine::Ptr<Engine::ScriptableObject>& asset);
    /// Lists the asset under its name.
    void AddEntry(const Engine::Ptr<Engine::ScriptableObject>& asset);
    /// Gives a listed asset a further identifier that is only read; an unlisted asset is logged and ignored.
    void AddMigrationEntry(const std::string& guid, const Engine::Ptr<Engine::ScriptableObject>& asset);
    /// Removes the identifier and its asset's entry; true when it was listed.
    bool RemoveEntry(const std::string& guid);
    /// Removes the asset and its identifier; true when it was listed.
    bool RemoveEntry(const Engine::Ptr<Engine::ScriptableObject>& asset);
};

} // namespace Vesk::Saving
