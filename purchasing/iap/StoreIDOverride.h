#pragma once

#include <optional>
#include <string>

namespace Vesk::Purchasing
{

/// One product's identifier at one store. Two overrides are equal when their stores are; the identifier takes no
/// part.
class StoreIDOverride
{
public:
    StoreIDOverride() = default;
    explicit StoreIDOverride(std::optional<std::string> store) : m_Store(std::move(store)) {}
    StoreIDOverride(std::optional<std::string> store, std::string id) : m_Store(std::move(store)), m_ID(std::move(id))
    {
    }

    const std::optional<std::string>& Store() const { return m_Store; }
    const std::string& ID() const { return m_ID; }
    void SetID(std::string id) { m_ID = std::move(id); }

    /// The store, or the store followed by a red "(Invalid)" when it is not a known store name.
    std::string StoreName() const;

    bool Equals(const StoreIDOverride* other) const;
    bool operator==(const StoreIDOverride& other) const { return Equals(&other); }
    /// The store's hash; 0 without a store.
    size_t GetHashCode() const;

private:
    std::optional<std::string> m_Store;
    std::string m_ID;
};

} // namespace Vesk::Purchasing
