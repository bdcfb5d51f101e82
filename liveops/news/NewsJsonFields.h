#pragma once

// Reading and writing the members of news entries and components in their JSON form. A member that is absent keeps
// its value; one of the wrong kind keeps it too and is warned about, naming `owner` and the key.

#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonFwd.h"
#include "platform/object/Object.h"

namespace Vesk::DataStructures
{
class UDateTime;
class UTimeSpan;
} // namespace Vesk::DataStructures

namespace Vesk::Localization
{
class LocalizedString;
} // namespace Vesk::Localization

namespace Vesk::NewsSystem::NewsJsonFields
{

void Read(const Engine::Json& json, std::string_view key, std::string& out, std::string_view owner);
void Read(const Engine::Json& json, std::string_view key, bool& out, std::string_view owner);
void Read(const Engine::Json& json, std::string_view key, float& out, std::string_view owner);
void Read(const Engine::Json& json, std::string_view key, DataStructures::UDateTime& out, std::string_view owner);
void Read(const Engine::Json& json, std::string_view key, DataStructures::UTimeSpan& out, std::string_view owner);
void Read(const Engine::Json& json, std::string_view key, std::vector<DataStructures::UDateTime>& out,
          std::string_view owner);
/// A localized text in its term form "Table/Entry".
void Read(const Engine::Json& json, std::string_view key, Engine::Ptr<Localization::LocalizedString>& out,
          std::string_view owner);

/// Writes `text` unless it is empty.
void WriteText(Engine::Json& json, std::string_view key, const std::string& text);
/// Writes the term of `text` unless it has none.
void WriteLocalized(Engine::Json& json, std::string_view key, const Engine::Ptr<Localization::LocalizedString>& text);

} // namespace Vesk::NewsSystem::NewsJsonFields
