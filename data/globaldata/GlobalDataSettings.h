#pragma once

#include "data/globaldata/AGlobalDataObject.h"

namespace Vesk::Data
{

/// Base of the game's settings assets held in global data; adds nothing to AGlobalDataObject.
template <class T> class GlobalDataSettings : public AGlobalDataObject<T>
{
};

} // namespace Vesk::Data
