#pragma once

#include "currency/model/ABaseCurrencyDefinition.h"
#include "data/globaldata/AGlobalDataObject.h"

namespace Cogfront
{

/// Where the game keeps its three currencies: run coins (earned and spent inside a level, reset for each one), soft
/// currency (earned after a level, spent on talents and unit upgrades) and gems. One asset of global data.
class CurrencyGlobalData : public Vesk::Data::AGlobalDataObject<CurrencyGlobalData>
{
public:
    using DefinitionPtr = Engine::Ptr<Vesk::CurrencySystem::ABaseCurrencyDefinition>;

    /// Authored as "_RunCoins", "_SoftCurrency" and "_Gems".
    DefinitionPtr m_RunCoins;
    DefinitionPtr m_SoftCurrency;
    DefinitionPtr m_Gems;

    /// The currencies of the loaded asset; none without it.
    static DefinitionPtr RunCoins();
    static DefinitionPtr SoftCurrency();
    static DefinitionPtr Gems();

    /// Reads the three references; a missing one is reported with the asset and the field.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Cogfront
