/*
 * Builds tweens for a camera's projection values, background and viewport, and shakes for its
 * position and rotation. Constant getter and setter pairs describe what is to be changed, and each
 * public function passes one of them to a shared helper along with the camera. The viewport can be
 * driven in two units, fractions or screen pixels, while the shakes act on the camera's transform.
 */
#include "platform/tween/CameraTweens.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/tween/ShortcutSupport.h"

namespace Engine::Tweens
{

namespace
{
// Passed next to the camera by every function here, so that the helpers get the same target name
// each time.
constexpr const char* CameraTweenTarget = "camera";

using Number = Detail::Property<Camera, float>;
using Vector = Detail::Property<Camera, Vector3>;

const Number Aspect{[](Camera& c) { return c.aspect(); }, [](Camera& c, float v) { c.SetAspect(v); }};
const Number FarClipPlane{[](Camera& c) { return c.farClipPlane(); }, [](Camera& c, float v) { c.SetFarClipPlane(v); }};
const Number FieldOfView{[](Camera& c) { return c.fieldOfView(); }, [](Camera& c, float v) { c.SetFieldOfView(v); }};
const Number NearClipPlane{[](Camera& c) { return c.nearClipPlane(); },
                           [](Camera& c, float v) { c.SetNearClipPlane(v); }};
const Number OrthoSize{[](Camera& c) { return c.orthographicSize(); },
                       [](Camera& c, float v) { c.SetOrthographicSize(v); }};
const Detail::Property<Camera, Color> Background{[](Camera& c) { return c.backgroundColor(); },
                                                 [](Camera& c, Color v) { c.SetBackgroundColor(v); }};
// Hands the rectangle to SetRect unchanged, in fractions of the screen; PixelViewport below has to
// convert to that unit first.
const Detail::Property<Camera, Rect> Viewport{[](Camera& c) { return c.rect(); },
                                              [](Camera& c, Rect v) { c.SetRect(v); }};
// Pixels of the screen as it is at each step; a screen without size leaves the viewport alone.
const Detail::Property<Camera, Rect> PixelViewport{
    [](Camera& c) { return c.pixelRect(); },
    [](Camera& c, Rect v) {
        // The size is read on each write, so a resize during the tween changes the fractions. On a
        // 1920 x 1080 screen the pixels (960, 0, 960, 1080) become (0.5, 0, 0.5, 1). Both sizes
        // are divisors, hence the check before SetRect.
        auto width = static_cast<float>(Screen::width());
        auto height = static_cast<float>(Screen::height());
        if (width > 0.0f && height > 0.0f)
            c.SetRect(Rect(v.x() / width, v.y() / height, v.width() / width, v.height() / height));
    }};
// Relative to the parent, so a moving parent still carries the camera along during a shake.
const Vector LocalPosition{[](Camera& c) { return c.transform()->localPosition(); },
                           [](Camera& c, Vector3 v) { c.transform()->SetLocalPosition(v); }};
// The rotation goes through Euler angles because the shake works on a Vector3.
const Vector LocalAngles{[](Camera& c) { return c.transform()->localEulerAngles(); },
                         [](Camera& c, Vector3 v) { c.transform()->SetLocalEulerAngles(v); }};
} // namespace

Ptr<FloatTweener> DOAspect(const Ptr<Camera>& camera, float endValue, float duration)
{
    return Detail::PropertyTween(camera, CameraTweenTarget, Aspect, endValue, duration);
}

Ptr<FloatTweener> DOFarClipPlane(const Ptr<Camera>& camera, float endValue, float duration)
{
    return Detail::PropertyTween(camera, CameraTweenTarget, FarClipPlane, endValue, duration);
}

Ptr<FloatTweener> DOFieldOfView(const Ptr<Camera>& camera, float endValue, float duration)
{
    return Detail::PropertyTween(camera, CameraTweenTarget, FieldOfView, endValue, duration);
}

Ptr<FloatTweener> DONearClipPlane(const Ptr<Camera>& camera, float endValue, float duration)
{
    return Detail::PropertyTween(camera, CameraTweenTarget, NearClipPlane, endValue, duration);
}

Ptr<FloatTweener> DOOrthoSize(const Ptr<Camera>& camera, float endValue, float duration)
{
    return Detail::PropertyTween(camera, CameraTweenTarget, OrthoSize, endValue, duration);
}

Ptr<ValueTweener<Color>> DOColor(const Ptr<Camera>& camera, Color endValue, float duration)
{
    return Detail::PropertyTween(camera, CameraTweenTarget, Background, endValue, duration);
}

Ptr<ValueTweener<Rect>> DORect(const Ptr<Camera>& camera, Rect endValue, float duration)
{
    return Detail::PropertyTween(camera, CameraTweenTarget, Viewport, endValue, duration);
}

// Values stay in pixels from the getter to the setter and are divided only when written, so
// endValue is in pixels, unlike the one of DORect.
Ptr<ValueTweener<Rect>> DOPixelRect(const Ptr<Camera>& camera, Rect endValue, float duration)
{
    return Detail::PropertyTween(camera, CameraTweenTarget, PixelViewport, endValue, duration);
}

// There is no end value: strength holds one amount for each axis of the local position.
Ptr<ShakeTweener<Vector3>> DOShakePosition(const Ptr<Camera>& camera, float duration, Vector3 strength, int vibrato,
                                           float randomness, bool fadeOut)
{
    return Detail::ShapeOf<ShakeTweener>(camera, CameraTweenTarget, LocalPosition, false, duration, strength, vibrato,
                                         randomness, fadeOut);
}

// Takes the same arguments as DOShakePosition, but strength is in the units of localEulerAngles
// and not a distance.
Ptr<ShakeTweener<Vector3>> DOShakeRotation(const Ptr<Camera>& camera, float duration, Vector3 strength, int vibrato,
                                           float randomness, bool fadeOut)
{
    return Detail::ShapeOf<ShakeTweener>(camera, CameraTweenTarget, LocalAngles, false, duration, strength, vibrato,
                                         randomness, fadeOut);
}

} // namespace Engine::Tweens
