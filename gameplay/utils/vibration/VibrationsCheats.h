#pragma once

#include "gameplay/root/devtools/ADeveloperTool.h"

namespace Cogfront
{

/// The vibration cheats: a developer tool with no behaviour of its own yet.
class VibrationsCheats : public ADeveloperTool
{
};

} // namespace Cogfront
