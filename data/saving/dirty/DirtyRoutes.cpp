/*
 * Defines the shared route counter, starting at 1 since 0 means unremembered.
 */
#include "data/saving/dirty/DirtyRoutes.h"

namespace Vesk::Saving::Dirty::DirtyRoutes::Detail
{

std::atomic<uint64_t> ChangeCount{1};

} // namespace Vesk::Saving::Dirty::DirtyRoutes::Detail
