/*
 * Supplies one shared empty payload, built once even when several threads ask first.
 */
#include "data/values/EventArgs.h"

namespace Vesk::DataStructures
{

const Engine::Ptr<EventArgs>& EventArgs::Empty()
{
    static const Engine::Ptr<EventArgs> empty = Engine::MakeObject<EventArgs>();
    return empty;
}

} // namespace Vesk::DataStructures
