#include "platform/camerashake/CameraShake.h"

#include "platform/scene/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace Engine
{

void CameraShake::StartShake()
{
    // Completing the previous shake puts the camera back before the next one reads its start.
    TweenManager::Kill(transform().get(), true);
    Tweens::DOShakePosition(transform(), m_Duration, m_Strength);
    ++_shakeCount;
}

void CameraShake::OnDestroy() { TweenManager::Kill(transform().get(), true); }

} // namespace Engine
