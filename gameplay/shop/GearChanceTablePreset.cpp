/*
 * Turns a tree of chance tables into a flat weighted bag of unlocked gears. CreateBag keeps the
 * raw frequencies of its own gear records, while a nested table's frequency is split over its
 * gears by AppendScaledEntries, which recurses through deeper tables. Both the expansion and the
 * authoring check carry a path of the tables currently open and ask NestingFault before
 * descending, which ends loops and avoids dividing by a nested sum of 0. The frequency sum is
 * cached per table and dropped when its records are replaced.
 */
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
    // The cached sum belongs to the old records; keeping it would scale the new ones by the wrong
    // total.
    _totalFrequency.reset();
}

// The sum covers locked gears and records without a gear or table as well, so it is not the sum of
// what can be drawn. It is cached on first use, so a record's frequency must be settled before
// then.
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

// A record gets frequency * weightScale / total. With weightScale 2 and frequencies 1 and 3, the
// total is 4 and the weights are 0.5 and 1.5. If the second gear is locked, the first still gets
// 0.5: a locked gear's share is lost, not spread over the others.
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
            // The path holds just the chain of open tables, so the pop must match the push.
            // Without it, a table included by two sibling records would be taken for a loop the
            // second time.
            path.push_back(record->NestedTable().get());
            // The nested table divides the weight of this record, not the scale this table
            // received, so shares multiply on the way down: a half within a half ends as a
            // quarter.
            record->NestedTable()->AppendScaledEntries(weight, path, entries);
            path.pop_back();
        }
    }
}

std::optional<std::string>
GearChanceTablePreset::NestingFault(const GearChanceTablePreset& nested,
                                    const std::vector<const GearChanceTablePreset*>& path) const
{
    // The loop test comes before the sum test, and tables are compared by address, so two
    // different tables with equal contents are not a loop.
    if (std::ranges::find(path, &nested) != path.end())
        return "Table " + nested.UniqueID() + " includes itself: the entry in " + UniqueID() + " is skipped";
    if (nested.TotalFrequency() == 0.0f)
        return "Table " + UniqueID() + " includes " + nested.UniqueID() +
               ", whose frequencies sum to 0: the entry is skipped";
    return std::nullopt;
}

bool GearChanceTablePreset::CanExpand(const GearChanceTablePreset& nested,
                                      const std::vector<const GearChanceTablePreset*>& path) const
{
    const auto fault = NestingFault(nested, path);
    if (fault.has_value())
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<GearChanceTablePreset>() + *fault);
    return !fault.has_value();
}

void GearChanceTablePreset::ValidateAuthoring(Engine::ValidationResult& result) const
{
    std::vector<const GearChanceTablePreset*> path{this};
    CollectNestingFaults(path, result);
}

// Walks the records that expansion would follow: a gear definition takes precedence, so a nested
// table beside one is not checked. Locked state plays no part here, and faults go to the result
// instead of the log.
void GearChanceTablePreset::CollectNestingFaults(std::vector<const GearChanceTablePreset*>& path,
                                                 Engine::ValidationResult& result) const
{
    for (const auto& record : m_Definitions)
    {
        if (record == nullptr || record->GearDefinition() != nullptr || record->NestedTable() == nullptr)
            continue;
        const GearChanceTablePreset& nested = *record->NestedTable();
        if (auto fault = NestingFault(nested, path))
        {
            // Only the checked table's own loop is its error; a loop further down belongs to that table.
            if (&nested == path.front() || nested.TotalFrequency() == 0.0f)
                result.AddError(std::move(*fault));
            // A faulty table is not entered even when its fault goes unreported, which is what
            // ends the recursion on a loop further down.
            continue;
        }
        path.push_back(&nested);
        nested.CollectNestingFaults(path, result);
        path.pop_back();
    }
}

Engine::Ptr<GearChanceTablePreset::Bag> GearChanceTablePreset::CreateBag() const
{
    auto bag = Engine::MakeObject<Bag>();
    std::vector<const GearChanceTablePreset*> path{this};
    std::vector<ScaledEntry> entries;
    for (const auto& record : m_Definitions)
    {
        // Written as a negated comparison so that NaN is skipped along with zero and negative
        // frequencies.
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
            // The record's frequency is the scale, so the nested gears together weigh at most as
            // much as one gear of that frequency would, given non-negative frequencies. A nested
            // table of frequency 4 with two equal gears adds 2 for each.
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
        // A null element still becomes a record with the defaults: no gear, no table and frequency
        // 1. It yields no entry but counts in the table's sum.
        if (!element.is_null())
            context.ReadFieldsOf(*record, element);
        records.push_back(std::move(record));
    });
    // Goes through the setter so that the cached sum is dropped; when the array was not read, the
    // current records stay.
    if (read)
        SetDefinitions(std::move(records));
}

} // namespace Cogfront
