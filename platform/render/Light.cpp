/*
 * Defines the light's constructor and destructor, both defaulted, out of line.
 */
#include "platform/render/Light.h"

namespace Engine
{

Light::Light() = default;

Light::~Light() = default;

} // namespace Engine
