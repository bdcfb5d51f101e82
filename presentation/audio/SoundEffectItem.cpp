/*
 * Case-insensitive name tests for a sound effect, one exact and one for searching.
 */
#include "presentation/audio/SoundEffectItem.h"

#include "core/extensions/StringExtensions.h"
#include "platform/text/Utf8.h"

namespace Vesk::Audio
{

namespace
{
using Core::ExtensionMethods::StringComparison;
using Core::ExtensionMethods::StringExtensions::Contains;
} // namespace

bool SoundEffectItem::IsNamed(std::string_view name) const
{
    return !m_Name.empty() && Engine::Utf8ToUpper(m_Name) == Engine::Utf8ToUpper(name);
}

bool SoundEffectItem::MatchesSearch(std::string_view text) const
{
    if (m_Name.empty())
        return false;
    // Containment counts both ways: an item named "Door" is found by "do" as well as by "door
    // slam".
    return Contains(m_Name, text, StringComparison::OrdinalIgnoreCase) ||
           Contains(text, m_Name, StringComparison::OrdinalIgnoreCase);
}

} // namespace Vesk::Audio
