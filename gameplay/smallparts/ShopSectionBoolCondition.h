#pragma once

#include <string>

#include "utils/conditions/ABoolCondition.h"

namespace Cogfront
{

/// Holds while a section of the shop is unlocked (a section the shop does not configure counts as unlocked); false
/// while no shop is registered.
class ShopSectionBoolCondition : public Vesk::Conditions::ABoolCondition
{
public:
    bool GetValue() override;
    const std::string& SectionName() const { return m_SectionName; }
    void SetSectionName(std::string name) { m_SectionName = std::move(name); }

    /// Reads "_ActivationRule" and "_SectionName".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::string m_SectionName;
};

} // namespace Cogfront
