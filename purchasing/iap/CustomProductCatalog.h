#pragma once

#include <memory>
#include <vector>

#include "data/globaldata/AGlobalDataObject.h"
#include "platform/assets/ValidationResult.h"
#include "platform/purchasing/ProductCatalog.h"
#include "purchasing/iap/CustomProductCatalogItem.h"

namespace Vesk::Purchasing
{

/// The framework's product catalogue, added to the store client's own at initialisation.
class CustomProductCatalog : public Vesk::Data::AGlobalDataObject<CustomProductCatalog>,
                             public Engine::IAuthoringValidation
{
public:
    /// Empty entries are skipped where the catalogue is used.
    std::vector<std::shared_ptr<CustomProductCatalogItem>>& Products() { return m_Products; }
    const std::vector<std::shared_ptr<CustomProductCatalogItem>>& Products() const { return m_Products; }

    /// Adds every item of the instance's products to the catalogue, in list order.
    static void PopulateCatalog(Engine::Purchasing::ProductCatalog& catalog);
    /// The store client's default catalogue, with the instance's products when there is one.
    static Engine::Purchasing::ProductCatalog GetCompleteCatalog();

    /// Reads "_Products": objects of "_ID", "_Type" (0 consumable, 1 non-consumable, 2 subscription) and
    /// "_StoreIDOverrides" (objects of "_Store" and "_ID").
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    /// Warns of identifiers with leading or trailing white space (registered trimmed) and of empty identifiers.
    void ValidateAuthoring(Engine::ValidationResult& result) const override;

private:
    std::vector<std::shared_ptr<CustomProductCatalogItem>> m_Products;
};

} // namespace Vesk::Purchasing
