#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/ValidationResult.h"
#include "platform/json/Json.h"
#include "rewards/generators/ARewardGenerator.h"
#include "rewards/generators/GeneratorDisplayStrategy.h"
#include "rewards/generators/GeneratorRecord.h"
#include "rewards/generators/RewardGeneratorUtils.h"

namespace Vesk::Rewards::Generators
{

/// A generator made of records, each holding one preset. Its records are checked once the content has loaded: null
/// entries and more than one empty record are warnings, a record through which the generator reaches itself again is
/// an error (generation assumes there is no cycle).
template <class TRecord> class ARecordRewardGenerator : public ARewardGenerator, public Engine::IAuthoringValidation
{
    static_assert(std::is_base_of_v<GeneratorRecord, TRecord>, "records are generator records");

public:
    /// "_RewardDisplayStrategy".
    const GeneratorDisplayStrategy& RewardDisplayStrategyPreset() const { return m_RewardDisplayStrategy; }
    /// "_Records", in authored order; an entry may be none.
    const std::vector<Engine::Ptr<TRecord>>& Records() const { return m_Records; }
    std::vector<Engine::Ptr<TRecord>>& Records() { return m_Records; }

    /// The generators of the records' presets.
    void GetReferencedGenerators(std::vector<const ARewardGenerator*>& destList) const override
    {
        for (const auto& record : m_Records)
            if (record && record->RewardPreset())
                record->RewardPreset()->GetReferencedGenerators(destList);
    }

    void ValidateAuthoring(Engine::ValidationResult& result) const override
    {
        std::string message;
        Engine::ValidationSeverity severity = Engine::ValidationSeverity::Warning;
        const auto add = [&] {
            if (severity == Engine::ValidationSeverity::Error)
                result.AddError(message);
            else
                result.AddWarning(message);
        };
        if (!RewardGeneratorUtils::ValidateNullEntries(m_Records, message, severity))
            add();
        if (!RewardGeneratorUtils::ValidateEmptyRecords(m_Records, message, severity))
            add();
        if (!RewardGeneratorUtils::ValidateCyclicReferences(this, m_Records, message, severity))
            add();
    }

    /// Reads the base's fields, "_RewardDisplayStrategy" and "_Records" (null entries kept); an override calls the
    /// base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        ARewardGenerator::ReadFields(fields, context);
        context.ReadObject(fields, "_RewardDisplayStrategy",
                           [&](const Engine::Json& object) { m_RewardDisplayStrategy.ReadFields(object, context); });
        std::vector<Engine::Ptr<TRecord>> records;
        const bool read = context.ReadArray(fields, "_Records", [&](const Engine::Json& element, int) {
            if (element.is_null())
            {
                records.push_back(nullptr);
                return;
            }
            auto record = Engine::MakeObject<TRecord>();
            // The list may be replaced later: unloading must not write into a record that is gone.
            context.ReadGuarded([weak = Engine::Weak<TRecord>(record)] { return !weak.expired(); },
                                [&] { record->ReadFields(element, context); });
            records.push_back(std::move(record));
        });
        if (read)
            m_Records = std::move(records);
    }

protected:
    GeneratorDisplayStrategy m_RewardDisplayStrategy;
    std::vector<Engine::Ptr<TRecord>> m_Records;
};

} // namespace Vesk::Rewards::Generators
