#pragma once

#include <cstdint>

#include "gameplay/utils/observables/AObservable.h"

namespace Cogfront
{

/// An observable int.
class OInt final : public AObservable<int32_t>
{
};

} // namespace Cogfront
