#pragma once

// The JSON form of news entries, as remote data or tools give them: the keys "ID", "TextConfig", "TimeConfig",
// "IsDirectAction", "IsPopup", "ControlText", "ControlExpression", "Components", "MainGraphicUrl", "VideoUrl",
// "IsFrontrunner", "Priority", "OnlyForDevs" and "UnlockCondition". Components and the condition name their class in
// "$type", resolved only through the type registry (and only to a news component or a condition). The built-in
// picture has no JSON form; web addresses are checked when the entry becomes a news instance.

#include <vector>

#include "liveops/news/NewsEntry.h"
#include "platform/json/JsonFwd.h"

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::NewsSystem::NewsEntryJson
{

/// The JSON form of `entry`; empty texts of the command button are left out.
Engine::Json ToJson(const NewsEntry& entry, const Engine::TypeRegistry& types);
/// Reads an entry. False, with a logged error and `entry` untouched, for a value that is not an object with a text
/// "ID" or whose condition cannot be read; a component that cannot be read is left out with a logged error, and a
/// member of the wrong kind keeps its default with a warning.
bool TryFromJson(const Engine::Json& json, const Engine::TypeRegistry& types, NewsEntry& entry);
/// The entries of a JSON list, each one that cannot be read left out with a logged error.
std::vector<NewsEntry> ListFromJson(const Engine::Json& json, const Engine::TypeRegistry& types);

} // namespace Vesk::NewsSystem::NewsEntryJson
