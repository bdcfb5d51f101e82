#pragma once

#include <string>

#include "core/services/IService.h"

namespace Cogfront
{

/// The service that names the player: the identifier under which the player is known to the game's services.
class IQuarnUserIDProvider : public virtual Vesk::Core::IService
{
public:
    virtual std::string GetQuarnUserID() = 0;
};

} // namespace Cogfront
