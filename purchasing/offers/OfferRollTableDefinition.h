#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/definitiontranslation/ADefinitionsTranslator.h"
#include "data/definitiontranslation/SavedDefinition.h"
#include "purchasing/offers/ABaseOfferDefinitionProvider.h"
#include "utils/random/IRandom.h"

namespace Vesk::UniversalOffers::RollTables
{

/// One provider of a roll table and its relative weight ("_Offer", "_Frequency", 1 unless set).
class OfferRollTableRecord final : public Engine::Object
{
public:
    using ProviderPtr = Engine::Ptr<Definitions::ABaseOfferDefinitionProvider<>>;

    OfferRollTableRecord() = default;
    OfferRollTableRecord(ProviderPtr offer, float frequency) : m_Offer(std::move(offer)), m_Frequency(frequency) {}

    const ProviderPtr& Offer() const { return m_Offer; }
    float Frequency() const { return m_Frequency; }

    /// Reads "_Offer" (a reference) and "_Frequency"; a frequency that is not above zero is reported: such a record
    /// is never drawn.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);

private:
    ProviderPtr m_Offer;
    float m_Frequency = 1.0f;
};

/// Picks one offer provider at random from its weighted records ("_Records").
class OfferRollTableDefinition : public Saving::DefinitionTranslation::SavedDefinition
{
public:
    using RecordPtr = Engine::Ptr<OfferRollTableRecord>;
    using ProviderPtr = OfferRollTableRecord::ProviderPtr;
    using ProviderFilter = std::function<bool(const ProviderPtr&)>;

    const std::vector<RecordPtr>& Records() const { return m_Records; }
    void SetRecords(std::vector<RecordPtr> records) { m_Records = std::move(records); }
    /// Draws from `random` instead of a new engine random source (for tests and seeded tools); none restores that.
    void SetRandom(std::shared_ptr<Vesk::Utils::Helpers::Random::IRandom> random) { _random = std::move(random); }

    /// One provider by weight among the records with a provider that the filter (when given) accepts; a provider
    /// listed twice takes part twice and a record whose frequency is not above zero never. False and none when no
    /// record takes part.
    bool TryGenerateOffer(ProviderPtr& resultOffer, const ProviderFilter& filter = nullptr);
    /// The same among the providers that are T.
    template <class T>
    bool TryGenerateOffer(Engine::Ptr<T>& resultOffer,
                          const std::function<bool(const Engine::Ptr<T>&)>& filter = nullptr)
    {
        ProviderPtr drawn;
        const bool found = TryGenerateOffer(drawn, [&filter](const ProviderPtr& provider) {
            const auto typed = std::dynamic_pointer_cast<T>(provider);
            return typed && (!filter || filter(typed));
        });
        resultOffer = found ? std::dynamic_pointer_cast<T>(drawn) : nullptr;
        return resultOffer != nullptr;
    }

    /// Reads the saved definition's fields and "_Records".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::vector<RecordPtr> m_Records;
    std::shared_ptr<Vesk::Utils::Helpers::Random::IRandom> _random;
};

/// The list of every roll table; writes a roll table into saves as its ID.
class OfferRollTableDefinitionsTranslator final
    : public Saving::DefinitionTranslation::ADefinitionsTranslator<OfferRollTableDefinition,
                                                                   OfferRollTableDefinitionsTranslator>
{
public:
    using DefinitionType = OfferRollTableDefinition;
};

} // namespace Vesk::UniversalOffers::RollTables
