#pragma once

#include <string>

#include "core/services/IService.h"

namespace Cogfront
{

/// What the gameplay asks of the game's shop: the shop manager registers under this interface too.
class IShopManager : public virtual Vesk::Core::IService
{
public:
    /// True when no configured section has exactly that name, else whether that section is unlocked.
    virtual bool IsSectionUnlocked(const std::string& sectionName) const = 0;
};

} // namespace Cogfront
