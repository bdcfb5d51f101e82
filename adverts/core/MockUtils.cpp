/*
 * Builds full-screen or fixed-size covers that catch pointer input. Both public overloads share
 * one helper, which creates the canvas object with an image child, and then differ only in how
 * they lay out that image. The caller receives the canvas object and has to destroy it to end the
 * blocking.
 */
#include "adverts/core/MockUtils.h"

#include "core/extensions/RectTransformExtensions.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace Vesk::Adverts
{

namespace
{
// The overlay canvas and its image; the image takes the pointer rays of the whole canvas.
Engine::Ptr<Engine::RectTransform> MakeBlocker(Engine::Color backgroundColor, Engine::Ptr<Engine::GameObject>& blocker)
{
    blocker = Engine::GameObject::Create("ScreenBlocker");
    blocker->AddComponent<Engine::RectTransform>();
    blocker->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    // Marking the root is enough, since the image is its child and survives with it.
    Engine::DontDestroyOnLoad(blocker);
    const auto imageObject = Engine::GameObject::Create("Image", blocker->transform());
    const auto rect = imageObject->AddComponent<Engine::RectTransform>();
    const auto image = imageObject->AddComponent<Engine::Image>();
    image->SetColor(backgroundColor);
    // Without this the cover would be drawn but taps would pass through to what lies below.
    image->SetRaycastTarget(true);
    return rect;
}
} // namespace

Engine::Ptr<Engine::GameObject> MockUtils::ShowBlockingOverlay(Engine::Color backgroundColor)
{
    Engine::Ptr<Engine::GameObject> blocker;
    // The helper returns the image's rect for layout and the canvas object through `blocker`.
    const auto rect = MakeBlocker(backgroundColor, blocker);
    // Anchors at opposite corners tie the image to the whole canvas; clearing the offsets then
    // leaves no margin.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    Core::ExtensionMethods::RectTransformExtensions::ResetOffset(rect);
    return blocker;
}

Engine::Ptr<Engine::GameObject> MockUtils::ShowBlockingOverlay(Engine::Color backgroundColor,
                                                               Core::ExtensionMethods::AnchorPresets anchorPreset,
                                                               Core::ExtensionMethods::PivotPresets pivotPreset,
                                                               float width, float height)
{
    Engine::Ptr<Engine::GameObject> blocker;
    const auto rect = MakeBlocker(backgroundColor, blocker);
    Core::ExtensionMethods::RectTransformExtensions::SetAnchor(rect, anchorPreset);
    Core::ExtensionMethods::RectTransformExtensions::SetPivot(rect, pivotPreset);
    rect->SetSizeDelta({width, height});
    return blocker;
}

} // namespace Vesk::Adverts
