#pragma once

#include "gameplay/root/devtools/ADeveloperTool.h"

namespace Cogfront
{

/// The retired previous/next mission and world buttons: the component destroys its own object when created,
/// developer tools on or off.
class WorldProgressCheatsUI : public ADeveloperTool
{
protected:
    void Awake() override;
};

} // namespace Cogfront
