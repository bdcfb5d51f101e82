/*
 * Turns a start point in the world or on the screen into a point of the top UI and hands it to a
 * currency entry's Animate. The world overloads reduce their source to an optional position and
 * meet in AnimateFromWorld, which projects it with the camera and goes on to AnimateFromScreenPos.
 * Each path ends in exactly one Animate call: when the source, camera or window manager is
 * missing, the entry still animates, just without a start point.
 */
#include "currency/displays/CurrencyPocketExtensionMethods.h"

#include <optional>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "view/windows/WindowManager.h"

namespace Vesk::CurrencySystem::View::CurrencyPocketExtensionMethods
{

namespace
{

// The position is read at the time of the call, so a source that moves or is destroyed during
// `delay` does not shift the start point.
std::optional<Engine::Vector3> WorldPositionOf(const Engine::Ptr<Engine::Transform>& transform)
{
    if (!Engine::IsAlive(transform))
        return std::nullopt;
    return transform->position();
}

// A destroyed component gives null without being asked for its transform, and WorldPositionOf
// turns that null into "no position".
Engine::Ptr<Engine::Transform> TransformOf(const Engine::Ptr<Engine::Component>& component)
{
    return Engine::IsAlive(component) ? component->transform() : nullptr;
}

Engine::Ptr<Engine::Transform> TransformOf(const Engine::Ptr<Engine::GameObject>& object)
{
    return Engine::IsAlive(object) ? object->transform() : nullptr;
}

void AnimateFromWorld(IUpdateCurrencyDisplayValue& entry, std::optional<Engine::Vector3> worldPosition,
                      const Engine::Ptr<Engine::Camera>& worldCamera, bool clampToZPlane, float delay)
{
    // Tested before the camera and not logged: a vanished source counts as a normal case, so a
    // call lacking both source and camera reports no error.
    if (!worldPosition)
    {
        entry.Animate(std::nullopt, delay);
        return;
    }
    if (!Engine::IsAlive(worldCamera))
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Make("CurrencyPocketExtensionMethods") +
                         "AnimateFromWorldPos - no camera: animated without a start point");
        entry.Animate(std::nullopt, delay);
        return;
    }
    // Any depth the projection puts into z is passed along; `clampToZPlane` is left for the window
    // manager to apply.
    AnimateFromScreenPos(entry, worldCamera->WorldToScreenPoint(*worldPosition), clampToZPlane, delay);
}
} // namespace

void AnimateFromWorldPos(IUpdateCurrencyDisplayValue& entry, Engine::Vector3 worldPosition,
                         const Engine::Ptr<Engine::Camera>& worldCamera, bool clampToZPlane, float delay)
{
    // The vector becomes a filled optional, so of the checks in AnimateFromWorld just the camera
    // one can still stop the projection.
    AnimateFromWorld(entry, worldPosition, worldCamera, clampToZPlane, delay);
}

void AnimateFromWorldPos(IUpdateCurrencyDisplayValue& entry, const Engine::Ptr<Engine::Transform>& transform,
                         const Engine::Ptr<Engine::Camera>& worldCamera, bool clampToZPlane, float delay)
{
    AnimateFromWorld(entry, WorldPositionOf(transform), worldCamera, clampToZPlane, delay);
}

void AnimateFromWorldPos(IUpdateCurrencyDisplayValue& entry, const Engine::Ptr<Engine::Component>& component,
                         const Engine::Ptr<Engine::Camera>& worldCamera, bool clampToZPlane, float delay)
{
    AnimateFromWorld(entry, WorldPositionOf(TransformOf(component)), worldCamera, clampToZPlane, delay);
}

void AnimateFromWorldPos(IUpdateCurrencyDisplayValue& entry, const Engine::Ptr<Engine::GameObject>& object,
                         const Engine::Ptr<Engine::Camera>& worldCamera, bool clampToZPlane, float delay)
{
    AnimateFromWorld(entry, WorldPositionOf(TransformOf(object)), worldCamera, clampToZPlane, delay);
}

void AnimateFromScreenPos(IUpdateCurrencyDisplayValue& entry, Engine::Vector3 screenPosition, bool clampToZPlane,
                          float delay)
{
    Engine::Ptr<Vesk::View::WindowManager> windowManager;
    // Needs both a registered service and a live object, since the lookup may succeed with a
    // window manager that is already destroyed.
    if (!Core::GlobalManager::AGame::TryGetService<Vesk::View::WindowManager>(windowManager) ||
        !Engine::IsAlive(windowManager))
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Make("CurrencyPocketExtensionMethods") +
                         "AnimateFromScreenPos - no window manager: animated without a start point");
        entry.Animate(std::nullopt, delay);
        return;
    }
    entry.Animate(windowManager->TransformScreenPositionToTopUI(clampToZPlane, screenPosition), delay);
}

} // namespace Vesk::CurrencySystem::View::CurrencyPocketExtensionMethods
