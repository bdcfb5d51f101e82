#pragma once

#include "platform/object/Object.h"

namespace Vesk::DataStructures
{

/// A preset asset: hands out its preset as TInterface.
template <class TInterface> class IPresetSourceSO
{
public:
    virtual ~IPresetSourceSO() = default;
    /// The preset; none when the asset holds none.
    virtual Engine::Ptr<TInterface> Preset() const = 0;
};

} // namespace Vesk::DataStructures
