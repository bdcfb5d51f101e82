#pragma once

#include <utility>
#include <vector>

#include "platform/object/Object.h"

namespace Cogfront
{

class ABaseGearDefinition;

/// A scripted shop roll: exactly these gears, in slot order.
struct ShopQueueEntry
{
    /// One offered gear and whether it costs half.
    struct GearShopEntry
    {
        Engine::Ptr<ABaseGearDefinition> Definition;
        bool IsLucky = false;
    };

    /// "_Gears".
    std::vector<GearShopEntry> Gears;
};

} // namespace Cogfront
