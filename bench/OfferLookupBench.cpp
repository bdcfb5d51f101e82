// Offer lookups by store product: ContainsProduct and TryGetOfferByProductID over 500 providers of 3 sale variants
// each (the store listener's search, in list order), against a plain loop over the same product IDs.
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "purchasing/offers/ABaseOfferDefinition.h"
#include "purchasing/offers/AOfferDefinitionProvider.h"
#include "purchasing/offers/SaleVariants.h"

namespace
{

using namespace Vesk::UniversalOffers;

// 500 providers of 3 variants make 1,500 product IDs, the same number the plain loop searches.
constexpr int kOfferProviders = 500;
constexpr int kOfferVariants = 3;

class BenchOffer final : public Definitions::ABaseOfferDefinition
{
public:
    using ABaseOfferDefinition::ABaseOfferDefinition;
};

// A sale with fixed answers: no duration timer and never available, so nothing about its state
// changes between iterations.
class BenchSale final : public Variants::ASaleVariant<BenchOffer>
{
public:
    std::optional<std::string> DurationTimerID() const override { return std::nullopt; }
    bool IsAvailable() const override { return false; }
    std::string GetSummary() const override { return VariantID(); }

protected:
    Engine::Ptr<BenchOffer> CreateOfferDefinition(const Engine::Ptr<BenchOffer>&) override
    {
        // The base offer passed in is ignored; the new offer takes the sale's own ID and pricing,
        // which carries the product ID being looked up.
        return Engine::MakeObject<BenchOffer>(OfferID(), m_PricingData);
    }
};

class BenchProvider final
    : public Definitions::AOfferDefinitionProvider<BenchOffer, Variants::IBaseSaleVariant<BenchOffer>>
{
protected:
    Engine::Ptr<BenchOffer> CreateBaseDefinition() override
    {
        // This benchmark sets no pricing on the provider itself, so the queried product IDs come
        // from the variants alone.
        return Engine::MakeObject<BenchOffer>(OfferID(), m_PricingData);
    }
};

// Builds the ID from both numbers, so provider 49 and variant 2 give "pack_49_2". The providers,
// the queries and the plain list must all use it, or the searches would find nothing.
std::string OfferBenchProduct(int provider, int variant)
{
    return "pack_" + std::to_string(provider) + "_" + std::to_string(variant);
}

// Keeps the providers in index order, which fixes how far each query has to walk.
std::vector<Engine::Ptr<BenchProvider>> OfferBenchProviders()
{
    std::vector<Engine::Ptr<BenchProvider>> providers;
    for (int index = 0; index < kOfferProviders; ++index)
    {
        auto provider = Engine::MakeObject<BenchProvider>();
        provider->SetSaveID("offer_" + std::to_string(index));
        std::vector<Engine::Ptr<Variants::IBaseSaleVariant<BenchOffer>>> sales;
        for (int variant = 0; variant < kOfferVariants; ++variant)
        {
            auto sale = Engine::MakeObject<BenchSale>();
            sale->SetVariantID("sale" + std::to_string(variant));
            // Each sale gets a pricing object of its own, because every variant sells a different
            // product.
            sale->SetPricingData(
                std::make_shared<PricingData>(Vesk::Purchasing::ProductID(OfferBenchProduct(index, variant))));
            sales.push_back(sale);
        }
        // The variants go in before Initialize, so the provider already has its full list when it
        // starts.
        provider->SetVariants(std::move(sales));
        provider->Initialize(nullptr);
        providers.push_back(std::move(provider));
    }
    return providers;
}

// Every 50th provider's last variant: the searches walk most of the list.
std::vector<std::string> OfferBenchQueries()
{
    std::vector<std::string> queries;
    // Starting at 49 picks the last provider of each block of fifty: 49, 99, up to 499, which
    // makes ten queries.
    for (int index = 49; index < kOfferProviders; index += 50)
        queries.push_back(OfferBenchProduct(index, kOfferVariants - 1));
    return queries;
}

// Finding provider 49 takes 50 ContainsProduct calls and finding provider 499 takes 500. The ten
// queries together make 2,750 calls per iteration, 275 on average.
void BM_OfferLookupByProduct(benchmark::State& state)
{
    const auto providers = OfferBenchProviders();
    const auto queries = OfferBenchQueries();
    for (auto _ : state)
        for (const std::string& productID : queries)
            for (const auto& provider : providers)
                if (provider->ContainsProduct(productID))
                {
                    // A fresh, empty pointer for each hit, so every lookup has to fill it anew.
                    Engine::Ptr<BenchOffer> offer;
                    benchmark::DoNotOptimize(provider->TryGetOfferByProductID(productID, offer));
                    benchmark::DoNotOptimize(offer);
                    // Product IDs are unique across providers, so the first match ends the search
                    // for this query.
                    break;
                }
    // Undoes Initialize for each provider while the list is still alive, and outside the timed
    // loop.
    for (const auto& provider : providers)
        provider->Disable();
    // An item is one query, not one provider visited, so each iteration counts ten.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(queries.size()));
}
BENCHMARK(BM_OfferLookupByProduct);

void BM_OfferLookupByProductPlainLoop(benchmark::State& state)
{
    // The flat list keeps the providers' order: a product sits at index * 3 + variant, so
    // "pack_49_2" is entry 149 and is found at the 150th comparison.
    std::vector<std::string> products;
    for (int index = 0; index < kOfferProviders; ++index)
        for (int variant = 0; variant < kOfferVariants; ++variant)
            products.push_back(OfferBenchProduct(index, variant));
    const auto queries = OfferBenchQueries();
    for (auto _ : state)
        for (const std::string& productID : queries)
            for (const std::string& product : products)
                if (product == productID)
                {
                    // Passing on the address of the hit makes the search result count as used, so
                    // the loop cannot be dropped.
                    benchmark::DoNotOptimize(&product);
                    break;
                }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(queries.size()));
}
BENCHMARK(BM_OfferLookupByProductPlainLoop);

} // namespace
