/*
 * Numbers objects from one atomic process-wide counter that starts at 1.
 */
#include "platform/object/Object.h"

namespace Engine
{

namespace
{
std::atomic<int64_t> g_nextInstanceId{1};
}

// Relaxed order is enough: uniqueness needs only the atomic increment.
Object::Object() : _instanceId(g_nextInstanceId.fetch_add(1, std::memory_order_relaxed)) {}

Object::Object(std::string name) : Object() { _name = std::move(name); }

Object::~Object() = default;

} // namespace Engine
