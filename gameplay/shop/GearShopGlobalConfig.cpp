#include "gameplay/shop/GearShopGlobalConfig.h"

#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

void GearShopGlobalConfig::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_BaseLuck", m_BaseLuck);
}

} // namespace Cogfront
