/*
 * Maps a campaign index to a world definition over two lists, the authored worlds followed by a
 * repeating set. Only the direct lookup enters the repeating set; the next and previous lookups
 * stay within the authored list and report its ends as false without logging. Index arithmetic is
 * done in 64 bits throughout, so extreme indices cannot overflow.
 */
#include "gameplay/worlds/WorldGroup.h"

#include <string>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/worlds/WorldDefinition.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

Engine::Ptr<WorldDefinition> WorldGroup::GetWorldDefinition(int32_t index) const
{
    const auto worldCount = static_cast<int64_t>(m_Worlds.size());
    const auto loopCount = static_cast<int64_t>(m_LoopingWorlds.size());
    if (index >= 0 && index < worldCount)
        return m_Worlds[static_cast<size_t>(index)];
    // Past the first check the index is either negative or beyond the authored worlds. Testing for
    // no looping worlds here also keeps the modulo below from dividing by zero.
    if (index < 0 || loopCount == 0)
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<WorldGroup>() + "No world at index " + std::to_string(index) +
                         " in '" + Name() + "': " + std::to_string(worldCount) + " worlds and " +
                         std::to_string(loopCount) + " looping worlds");
        return nullptr;
    }
    // With 3 worlds and 2 looping worlds, index 6 gives (6 - 3) % 2 = 1, the second looping world.
    return m_LoopingWorlds[static_cast<size_t>((index - worldCount) % loopCount)];
}

bool WorldGroup::TryGetNextWorldDefinition(int32_t index, Engine::Ptr<WorldDefinition>& next) const
{
    const int64_t nextIndex = static_cast<int64_t>(index) + 1;
    // An index of -1 yields the first world, and the last authored index yields null.
    next = nextIndex >= 0 && nextIndex < static_cast<int64_t>(m_Worlds.size())
               ? m_Worlds[static_cast<size_t>(nextIndex)]
               : nullptr;
    return next != nullptr;
}

bool WorldGroup::TryGetPreviousWorldDefinition(int32_t index, Engine::Ptr<WorldDefinition>& previous) const
{
    const int64_t previousIndex = static_cast<int64_t>(index) - 1;
    // The first index past the authored worlds still finds the last of them as its predecessor.
    previous = previousIndex >= 0 && previousIndex < static_cast<int64_t>(m_Worlds.size())
                   ? m_Worlds[static_cast<size_t>(previousIndex)]
                   : nullptr;
    return previous != nullptr;
}

void WorldGroup::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    EnhancedScriptableObject::ReadFields(fields, context);
    // Dropped entries close the gap, so later worlds move to lower campaign indices.
    context.ReadReferenceList(fields, "_Worlds", m_Worlds, Engine::AssetLoadContext::EmptyEntries::Drop);
    context.ReadReferenceList(fields, "_LoopingWorlds", m_LoopingWorlds, Engine::AssetLoadContext::EmptyEntries::Drop);
}

void WorldGroup::ValidateAuthoring(Engine::ValidationResult& result) const
{
    if (m_LoopingWorlds.empty())
        result.AddError("'_LoopingWorlds' is empty, so there is no world after the " + std::to_string(m_Worlds.size()) +
                        " of '_Worlds'; give it at least one looping world");
}

} // namespace Cogfront
