/*
 * Stores the reported visibility and signals only real changes, with the new state stored before
 * any listener runs.
 */
#include "view/views/ViewIdentifier.h"

namespace Vesk::View
{

void ViewIdentifier::SetVisible(bool visible)
{
    if (_isVisible == visible)
        return;
    _isVisible = visible;
    if (visible)
        _showSignal.Dispatch();
    else
        _hideSignal.Dispatch();
    _visibilityChangedSignal.Dispatch(visible);
}

} // namespace Vesk::View
