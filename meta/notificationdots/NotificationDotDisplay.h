#pragma once

#include "presentation/notificationicons/NotificationIconDisplay.h"

namespace Cogfront::Entities::View::General::Scripts::NotificationDots
{

/// The game's red dot: shown exactly while its holder's unseen total is above 0, with that number when it has a
/// label; inert without a dot object or a holder.
class NotificationDotDisplay : public Vesk::NotificationIcons::NotificationIconDisplay
{
};

} // namespace Cogfront::Entities::View::General::Scripts::NotificationDots
