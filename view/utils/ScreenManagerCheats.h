#pragma once

#include "platform/scene/MonoBehaviour.h"

namespace Vesk::View::Utils
{

/// The developer cheats of the screen manager: a component with no behaviour of its own yet.
class ScreenManagerCheats : public Engine::MonoBehaviour
{
};

} // namespace Vesk::View::Utils
