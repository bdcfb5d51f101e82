/*
 * Builds two label tweens by hand: one of the face alpha alone, and one of uniform scale, which
 * acts on the label's transform.
 */
#include "ui/tweens/actions/RichTextTweenActions.h"

#include "platform/math/Color32.h"
#include "platform/tween/TransformTweens.h"

namespace Vesk::Tweens
{

Engine::Ptr<Engine::Tween> RichTextFaceFadeTweenAction::GetTween(const Engine::Ptr<Engine::RichTextLabel>& target)
{
    return PropertyTweens::To(
        target, [](const Engine::RichTextLabel& label) { return static_cast<Engine::Color>(label.faceColor()).a; },
        [](Engine::RichTextLabel& label, float alpha) {
            // The face colour is read again at each step, so red, green and blue changed meanwhile
            // are kept while alpha is replaced.
            Engine::Color face = static_cast<Engine::Color>(label.faceColor());
            face.a = alpha;
            label.SetFaceColor(Engine::Color32(face));
        },
        m_EndValue, Duration());
}

Engine::Ptr<Engine::Tween> RichTextScaleTweenAction::GetTween(const Engine::Ptr<Engine::RichTextLabel>& target)
{
    return Engine::Tweens::DOScale(target->transform(), m_EndValue, Duration());
}

} // namespace Vesk::Tweens
