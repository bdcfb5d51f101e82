#pragma once

#include "platform/scene/RectTransform.h"

namespace Vesk::InfoBubbles
{

/// Something that names the rect a bubble pops up from.
class IInfoBubblePopupTransform
{
public:
    virtual ~IInfoBubblePopupTransform() = default;
    /// The rect; none when unset.
    virtual Engine::Ptr<Engine::RectTransform> InfoBubbleTransform() const = 0;
};

} // namespace Vesk::InfoBubbles
