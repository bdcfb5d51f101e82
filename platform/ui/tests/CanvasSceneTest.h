#pragma once

// A test scene for pointer input: an event system and an overlay canvas over the default 1080 x 1920 screen.

#include <string>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/events/EventSystem.h"

namespace UiTestsSupport
{

class CanvasSceneTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        canvasRect = Engine::GameObject::Create("Canvas")->AddComponent<Engine::RectTransform>();
        canvasRect->gameObject()->AddComponent<Engine::Canvas>();
    }

    // A rectangle of `size` centred `offset` from its parent's centre (the canvas's by default), with an image
    // that catches rays.
    Engine::Ptr<Engine::GameObject> MakeWidget(const std::string& name, Engine::Vector2 size,
                                               Engine::Vector2 offset = {},
                                               const Engine::Ptr<Engine::RectTransform>& parent = nullptr)
    {
        auto rect =
            Engine::GameObject::Create(name, parent ? parent : canvasRect)->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(offset);
        rect->gameObject()->AddComponent<Engine::Image>();
        return rect->gameObject();
    }

    void MoveTo(Engine::Vector2 at)
    {
        Engine::Input::SimulateMousePosition(at);
        Step(1);
    }
    void Press(Engine::Vector2 at)
    {
        Engine::Input::SimulateMousePosition(at);
        Engine::Input::SimulateMouseButton(0, true);
        Step(1);
    }
    void Release()
    {
        Engine::Input::SimulateMouseButton(0, false);
        Step(1);
    }
    void Click(Engine::Vector2 at)
    {
        Press(at);
        Release();
    }

    static constexpr Engine::Vector2 kCentre{540, 960};
    Engine::Ptr<Engine::RectTransform> canvasRect;
};

} // namespace UiTestsSupport
