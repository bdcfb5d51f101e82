#pragma once

#include <cstdint>

#include "rewards/generators/GeneratorRecord.h"

namespace Vesk::Rewards::Generators
{

/// A record of a range-index bundle: it covers the indices from its own `Index` up to the next record's.
class ARangeIndexBundleRecord : public GeneratorRecord
{
public:
    /// Index 1, a new empty preset.
    ARangeIndexBundleRecord() = default;
    /// Index 1, `preset` (an empty preset for none).
    explicit ARangeIndexBundleRecord(Engine::Ptr<ARewardPreset> preset) : GeneratorRecord(std::move(preset)) {}
    ARangeIndexBundleRecord(int32_t index, Engine::Ptr<ARewardPreset> preset)
        : GeneratorRecord(std::move(preset)), m_Index(index)
    {
    }

    /// "_Index" (default 1).
    int32_t Index() const { return m_Index; }
    void SetIndex(int32_t index) { m_Index = index; }

    /// 0 for the same record, 1 for none, else the indices compared.
    int32_t CompareTo(const ARangeIndexBundleRecord* other) const;

    /// Reads the base's fields and "_Index".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    int32_t m_Index = 1;
};

} // namespace Vesk::Rewards::Generators
