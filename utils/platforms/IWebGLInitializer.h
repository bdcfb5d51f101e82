#pragma once

#include "core/services/IService.h"

namespace Vesk::Utils
{

/// The service of the game's web-build manager; the advert networks of web portals wait for it.
class IWebGLInitializer : public Vesk::Core::IService
{
};

} // namespace Vesk::Utils
