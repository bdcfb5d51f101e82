#pragma once

#include "currency/model/CurrencyChange.h"

namespace Vesk::CurrencySystem
{

template <class T> class ACurrencyPocket;

/// Something that may take over moving a pocket's display value for an animated change.
template <class T> class ICurrencyAnimatedChangeHandler
{
public:
    virtual ~ICurrencyAnimatedChangeHandler() = default;
    /// True when this handler moves the display value for `change` itself (in the end by exactly its delta).
    virtual bool TryHandleCurrencyAnimatedChange(ACurrencyPocket<T>& pocket,
                                                 const CurrencyAnimatedChange<T>& change) = 0;
};

} // namespace Vesk::CurrencySystem
