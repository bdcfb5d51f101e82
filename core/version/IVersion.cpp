/*
 * Routes a comparison through a pointer to the by-reference overload, turning null into an
 * exception first.
 */
#include "core/version/IVersion.h"

#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Core::Versions
{

int32_t IVersion::CompareTo(const IVersion* other) const
{
    if (other == nullptr)
        throw Engine::NullReferenceException();
    return CompareTo(*other);
}

} // namespace Vesk::Core::Versions
