// Cogfront: the game's executable.
#include "platform/diagnostics/Log.h"

int main()
{
    ENGINE_LOG_INFO("Cogfront starting");
    ENGINE_LOG_INFO("Cogfront stopped");
    return 0;
}
