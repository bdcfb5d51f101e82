#pragma once

#include "adverts/networks/MainThreadCallbacks.h"

namespace Vesk::Adverts::ApplovinMaxAds
{

using Vesk::Adverts::OnMainThread;

} // namespace Vesk::Adverts::ApplovinMaxAds
