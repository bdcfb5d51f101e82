#pragma once

#include "platform/tween/Ease.h"

namespace Vesk::Audio
{

/// How a playlist fades between songs.
class ITransitionParameters
{
public:
    virtual ~ITransitionParameters() = default;
    /// Seconds a fade lasts.
    virtual float Duration() const = 0;
    /// The ease of fading in.
    virtual Engine::Ease InEase() const = 0;
    /// The ease of fading out.
    virtual Engine::Ease OutEase() const = 0;
};

} // namespace Vesk::Audio
