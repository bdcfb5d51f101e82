/*
 * Gives assets an empty field reader and a release step that runs the stored reference clearers
 * once.
 */
#include "platform/assets/ScriptableObject.h"

namespace Engine
{

ScriptableObject::ScriptableObject() = default;

ScriptableObject::~ScriptableObject() = default;

void ScriptableObject::ReadFields(const Json&, AssetLoadContext&) {}

void ScriptableObject::ReleaseReferences()
{
    // Taken out of the member first, so a second call finds nothing to run and the loop keeps its
    // own list.
    auto clearers = std::move(_referenceClearers);
    _referenceClearers.clear();
    for (auto& clear : clearers)
        clear();
}

} // namespace Engine
