#pragma once

#include <cstdint>

#include "platform/object/Object.h"

namespace Cogfront
{

class TalentDefinition;

/// Where a chain position stands for the player.
enum class TalentState : int32_t
{
    Locked = 0,
    Purchasable = 1,
    Purchased = 2,
};

/// One chain position: its talent and the level that buying the position gives that talent (none and 0 when the
/// chain is empty).
struct TalentEntryData
{
    Engine::Ptr<Cogfront::TalentDefinition> TalentDefinition;
    int32_t Level = 0;
};

} // namespace Cogfront
