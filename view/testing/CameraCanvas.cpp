/*
 * Sets up a camera, a canvas drawn through it and a loaded window manager below that canvas, and
 * returns pointers to all three.
 */
#include "view/testing/CameraCanvas.h"

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "view/windows/WindowManager.h"

namespace Vesk::View::Testing
{

CameraCanvas CreateCameraCanvas()
{
    CameraCanvas made;
    const auto cameraObject = Engine::GameObject::Create("Camera");
    made.Camera = cameraObject->AddComponent<Engine::Camera>();
    made.Camera->SetOrthographic(true);
    // The size is half the view height, so around y = 500 the view spans 0 to 1000.
    made.Camera->SetOrthographicSize(500.0f);
    cameraObject->transform()->SetPosition({500.0f, 500.0f, -100.0f});
    const auto canvasObject = Engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<Engine::RectTransform>();
    made.Canvas = canvasObject->AddComponent<Engine::Canvas>();
    made.Canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    made.Canvas->SetWorldCamera(made.Camera);
    // Comes after the render mode and the camera are set, so the placement can use both.
    made.Canvas->UpdateRootPlacement();
    made.Windows = Engine::GameObject::Create("Windows", canvasObject->transform())->AddComponent<WindowManager>();
    EXPECT_TRUE(made.Windows->Load(nullptr).IsCompletedSuccessfully());
    return made;
}

} // namespace Vesk::View::Testing
