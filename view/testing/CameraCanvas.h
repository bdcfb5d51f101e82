#pragma once

#include "platform/object/Object.h"

namespace Engine
{
class Camera;
class Canvas;
} // namespace Engine

namespace Vesk::View
{
class WindowManager;
} // namespace Vesk::View

namespace Vesk::View::Testing
{

/// An orthographic camera of size 500 at (500, 500) seen through a camera canvas, with the loaded window manager on
/// the canvas: on a 1000 x 1000 screen world units are pixels.
struct CameraCanvas
{
    Engine::Ptr<Engine::Camera> Camera;
    Engine::Ptr<Engine::Canvas> Canvas;
    Engine::Ptr<WindowManager> Windows;
};

/// Makes the objects "Camera", "Canvas" and "Windows" under it; a window manager that does not load fails the test.
CameraCanvas CreateCameraCanvas();

} // namespace Vesk::View::Testing
