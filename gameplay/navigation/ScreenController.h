#pragma once

#include "view/screens/BaseScreenController.h"

namespace Cogfront
{

/// The base of the game's screen controllers (upgrades, shop and the like).
class ScreenController : public Vesk::View::BaseScreenController
{
};

} // namespace Cogfront
