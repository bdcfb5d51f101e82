#pragma once

#include "ui/tweens/window/ATweenLoadingOverlay.h"

namespace Cogfront
{

/// The game's loading overlay: shown while a mission loads and, when asked, while it closes.
class LoadingOverlay final : public Vesk::View::Utils::ATweenLoadingOverlay<LoadingOverlay>
{
};

} // namespace Cogfront
