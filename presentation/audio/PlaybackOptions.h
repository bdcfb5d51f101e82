#pragma once

#include <memory>

#include "presentation/audio/TransitionParameters.h"

namespace Vesk::Audio
{

/// The transition of a playlist operation and whether it ignores random start points.
struct PlaybackOptions
{
    /// The default options: default transition parameters, not forced to the beginning.
    PlaybackOptions() : PlaybackOptions(nullptr, false) {}
    /// Missing transition parameters become `DefaultTransitionParams()`.
    PlaybackOptions(std::shared_ptr<const ITransitionParameters> transitionParams, bool forcePlayFromBeginning)
        : TransitionParams(transitionParams ? std::move(transitionParams) : DefaultTransitionParams()),
          ForcePlayFromBeginning(forcePlayFromBeginning)
    {
    }

    /// New parameters of duration 0 with both eases unset.
    static std::shared_ptr<const ITransitionParameters> DefaultTransitionParams()
    {
        return std::make_shared<TransitionParameters>();
    }

    std::shared_ptr<const ITransitionParameters> TransitionParams;
    bool ForcePlayFromBeginning = false;
};

} // namespace Vesk::Audio
