#pragma once

#include "rewards/generators/GeneratorRecord.h"

namespace Vesk::Rewards::Generators
{

/// A record of a roll table: its preset and how often it is drawn relative to the others.
class RollTableRecord : public GeneratorRecord
{
public:
    /// With a new empty preset, frequency 1.
    RollTableRecord() = default;
    /// With `preset` (an empty preset for none), frequency 1.
    explicit RollTableRecord(Engine::Ptr<ARewardPreset> preset) : GeneratorRecord(std::move(preset)) {}

    /// "_Frequency" (default 1).
    float Frequency() const { return m_Frequency; }
    void SetFrequency(float frequency) { m_Frequency = frequency; }
    /// The record has no preset.
    bool IsEmpty() const { return !m_Preset; }

    /// Reads the base's fields and "_Frequency" (below zero fails the asset).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    float m_Frequency = 1.0f;
};

} // namespace Vesk::Rewards::Generators
