#include "gameplay/shop/GearChanceTablePreset.h"

#include <algorithm>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/gears/ABaseGearDefinition.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"

namespace Cogfront
{

void GearChanceRecord::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_GearDefinition", m_GearDefinition);
    context.ReadReference(fields, "_NestedTable", m_NestedTable);
    context.Read(fields, "_Frequency", m_Frequency);
}

void GearChanceTablePreset::SetDefinitions(std::vector<Engine::Ptr<GearChanceRecord>> definitions)
{
    m_Definitions = std::move(definitions);
    _totalFrequency.reset();
}

float GearChanceTablePreset::TotalFrequency() const
{
    if (!_totalFrequency.has_value())
    {
        float total = 0.0f;
        for (const auto& record : m_Definitions)
            if (record != nullptr)
                total += record->Frequency();
        _totalFrequency = total;
    }
    return *_totalFrequency;
}

std::vector<GearChanceTablePreset::ScaledEntry> GearChanceTablePreset::GetScaledEntries(float weightScale) const
{
    std::vector<const GearChanceTablePreset*> path{this};
    std::vector<ScaledEntry> entries;
    AppendScaledEntries(weightScale, path, entries);
    return entries;
}

void GearChanceTablePreset::AppendScaledEntries(float weightScale, std::vector<const GearChanceTablePreset*>& path,
                                                std::vector<ScaledEntry>& entries) const
{
    const float total = TotalFrequency();
    for (const auto& record : m_Definitions)
    {
        if (record == nullptr)
            continue;
        const float weight = record->Frequency() * weightScale / total;
        if (record->GearDefinition() != nullptr)
        {
            if (record->GearDefinition()->IsUnlocked())
                entries.emplace_back(record->GearDefinition(), weight);
        }
        else if (record->NestedTable() != nullptr && CanExpand(*record->NestedTable(), path))
        {
            path.push_back(record->NestedTable().get());
            record->NestedTable()->AppendScaledEntries(weight, path, entries);
            path.pop_back();
        }
    }
}

bool GearChanceTablePreset::CanExpand(const GearChanceTablePreset& nested,
                                      const std::vector<const GearChanceTablePreset*>& path) const
{
    using Vesk::Core::LogHeader;
    if (std::ranges::find(path, &nested) != path.end())
    {
        VDEBUG_LOG_ERROR(LogHeader::For<GearChanceTablePreset>() + "Table " + nested.UniqueID() +
                         " includes itself: the entry in " + UniqueID() + " is skipped");
        return false;
    }
    if (nested.TotalFrequency() == 0.0f)
    {
        VDEBUG_LOG_ERROR(LogHeader::For<GearChanceTablePreset>() + "Table " + UniqueID() + " includes " +
                         nested.UniqueID() + ", whose frequencies sum to 0: the entry is skipped");
        return false;
    }
    return true;
}

Engine::Ptr<GearChanceTablePreset::Bag> GearChanceTablePreset::CreateBag() const
{
    auto bag = Engine::MakeObject<Bag>();
    std::vector<const GearChanceTablePreset*> path{this};
    std::vector<ScaledEntry> entries;
    for (const auto& record : m_Definitions)
    {
        if (record == nullptr || !(record->Frequency() > 0.0f))
            continue;
        if (record->GearDefinition() != nullptr)
        {
            if (record->GearDefinition()->IsUnlocked())
                bag->AddEntry(record->GearDefinition(), record->Frequency());
        }
        else if (record->NestedTable() != nullptr && CanExpand(*record->NestedTable(), path))
        {
            entries.clear();
            path.push_back(record->NestedTable().get());
            record->NestedTable()->AppendScaledEntries(record->Frequency(), path, entries);
            path.pop_back();
            for (auto& [definition, weight] : entries)
                bag->AddEntry(std::move(definition), weight);
        }
    }
    return bag;
}

void GearChanceTablePreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    SavedDefinition::ReadFields(fields, context);
    context.Read(fields, "_AllowDuplicateGears", m_AllowDuplicateGears);
    std::vector<Engine::Ptr<GearChanceRecord>> records;
    const bool read = context.ReadArray(fields, "_Definitions", [&records, &context](const Engine::Json& element, int) {
        auto record = Engine::MakeObject<GearChanceRecord>();
        if (!element.is_null())
            context.ReadFieldsOf(*record, element);
        records.push_back(std::move(record));
    });
    if (read)
        SetDefinitions(std::move(records));
}

} // namespace Cogfront
