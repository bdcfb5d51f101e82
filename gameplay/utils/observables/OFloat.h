#pragma once

#include "gameplay/utils/observables/AObservable.h"

namespace Cogfront
{

/// An observable float.
class OFloat final : public AObservable<float>
{
};

} // namespace Cogfront
