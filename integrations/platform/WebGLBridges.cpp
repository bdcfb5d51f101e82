/*
 * Reads the login button's restart flag from its asset fields; the flag starts out true.
 */
#include "integrations/platform/WebGLBridges.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Utils::WebGL
{

void CrazyGamesLoginButton::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_RestartGameOnLogin", m_RestartGameOnLogin);
}

} // namespace Vesk::Utils::WebGL
