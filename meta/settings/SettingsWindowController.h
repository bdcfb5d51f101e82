#pragma once

#include "view/windows/WindowController.h"

namespace Cogfront::Entities::View::Window::Scripts::Settings
{

/// The settings window: a plain window; its switches are the setting buttons inside it.
class SettingsWindowController : public Vesk::View::WindowController<>
{
};

} // namespace Cogfront::Entities::View::Window::Scripts::Settings
