#pragma once

#include "platform/assets/ScriptableObject.h"

namespace Cogfront
{

/// The gear shop's settings for every level.
class GearShopGlobalConfig : public Engine::ScriptableObject
{
public:
    /// "_BaseLuck": the shop luck before modifiers.
    float BaseLuck() const { return m_BaseLuck; }
    void SetBaseLuck(float luck) { m_BaseLuck = luck; }

    /// Reads "_BaseLuck".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    float m_BaseLuck = 0.2f;
};

} // namespace Cogfront
