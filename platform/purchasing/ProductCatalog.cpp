/*
 * Holds the one process-wide default catalogue, built empty on first use, and hands it out and
 * replaces it by value.
 */
#include "platform/purchasing/ProductCatalog.h"

namespace Engine::Purchasing
{

namespace
{
ProductCatalog& DefaultProductCatalog()
{
    static ProductCatalog catalog;
    return catalog;
}
} // namespace

ProductCatalog ProductCatalog::LoadDefaultCatalog() { return DefaultProductCatalog(); }

void ProductCatalog::SetDefaultCatalog(ProductCatalog catalog) { DefaultProductCatalog() = std::move(catalog); }

} // namespace Engine::Purchasing
