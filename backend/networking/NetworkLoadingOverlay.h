#pragma once

#include "ui/tweens/window/ATweenLoadingOverlay.h"

namespace Vesk::Networking
{

/// The overlay views show while a network operation of theirs runs; registered as a service under its own type.
class NetworkLoadingOverlay final : public Vesk::View::Utils::ATweenLoadingOverlay<NetworkLoadingOverlay>
{
};

} // namespace Vesk::Networking
