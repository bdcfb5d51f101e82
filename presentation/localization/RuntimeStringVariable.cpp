/*
 * Tells listeners about a text only when it differs from the stored one.
 */
#include "presentation/localization/RuntimeStringVariable.h"

namespace Vesk::Localization::Bridge
{

void RuntimeStringVariable::SetValue(std::string value)
{
    if (value == _value)
        return;
    // Stored before the dispatch, so listeners read the new text.
    _value = std::move(value);
    _valueChanged.Dispatch(this);
}

} // namespace Vesk::Localization::Bridge
