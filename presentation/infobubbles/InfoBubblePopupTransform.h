#pragma once

#include "platform/scene/MonoBehaviour.h"
#include "presentation/infobubbles/IInfoBubblePopupTransform.h"

namespace Vesk::InfoBubbles
{

/// Names the rect a bubble pops up from ("_InfoBubbleTransform").
class InfoBubblePopupTransform : public Engine::MonoBehaviour, public IInfoBubblePopupTransform
{
public:
    Engine::Ptr<Engine::RectTransform> InfoBubbleTransform() const override { return m_InfoBubbleTransform; }

    Engine::Ptr<Engine::RectTransform> m_InfoBubbleTransform;
};

} // namespace Vesk::InfoBubbles
