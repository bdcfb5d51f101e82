/*
 * Creates the shared empty parameters on the first call; later calls return the same pointer.
 */
#include "utils/logic/LogicParams.h"

namespace Vesk::Utils::Logic
{

const Engine::Ptr<LogicParams>& LogicParams::EMPTY()
{
    static const Engine::Ptr<LogicParams> empty = Engine::MakeObject<LogicParams>();
    return empty;
}

} // namespace Vesk::Utils::Logic
