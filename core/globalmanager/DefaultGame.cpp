/*
 * Answers both first-open queries the same way: an error naming the query is logged, then the
 * result is false.
 */
#include "core/globalmanager/DefaultGame.h"

#include "core/logging/Debug.h"

namespace Vesk::Core::GlobalManager
{

bool DefaultGame::IsFirstOpenInCurrentVersion()
{
    VDEBUG_LOG_ERROR("'IsFirstOpenInCurrentVersion' not implemented!", this);
    return false;
}

bool DefaultGame::IsFirstOpen()
{
    VDEBUG_LOG_ERROR("'IsFirstOpen' not implemented!", this);
    return false;
}

} // namespace Vesk::Core::GlobalManager
