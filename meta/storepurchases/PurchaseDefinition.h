#pragma once

// Store products sold outside the offers: a product, what it gives, and its name, description and icon.

#include <string>

#include "data/definitiontranslation/ADefinitionsTranslator.h"
#include "data/definitiontranslation/SavedDefinition.h"
#include "purchasing/iap/ProductID.h"

namespace Engine
{
class Sprite;
} // namespace Engine

namespace Vesk::Localization
{
class LocalizedString;
} // namespace Vesk::Localization

namespace Vesk::Rewards::Generators
{
class ARewardGenerator;
} // namespace Vesk::Rewards::Generators

namespace Cogfront
{

class APurchaseDefinition : public Vesk::Saving::DefinitionTranslation::SavedDefinition
{
public:
    std::string ProductID() const { return m_ProductID.ID(); }

    /// Reads the saved definition's fields, "_ProductID" and "_RewardGenerator" (a reference).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    Vesk::Purchasing::ProductID m_ProductID;
    Engine::Ptr<Vesk::Rewards::Generators::ARewardGenerator> m_RewardGenerator;
};

class PurchaseDefinition : public APurchaseDefinition
{
public:
    /// Also reads "_NameLocalized" and "_DescriptionLocalized"; the icon, an image, is set in code.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    Engine::Ptr<Vesk::Localization::LocalizedString> m_NameLocalized;
    Engine::Ptr<Vesk::Localization::LocalizedString> m_DescriptionLocalized;
    Engine::Ptr<Engine::Sprite> m_Icon;
};

/// Translates saved purchase-definition identifiers; one without an authored definition becomes an invalidated
/// PurchaseDefinition of that identifier.
class PurchaseDefinitionsTranslator final
    : public Vesk::Saving::DefinitionTranslation::ADefinitionsTranslator<APurchaseDefinition, PurchaseDefinition,
                                                                         PurchaseDefinitionsTranslator>
{
};

} // namespace Cogfront
