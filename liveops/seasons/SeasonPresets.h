#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/serialization/JsonDescriptionFwd.h"
#include "data/time/UDateTime.h"
#include "data/time/UTimeSpan.h"
#include "liveops/seasons/SeasonPrototype.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/object/Object.h"

namespace Vesk::Seasonality
{

/// What presets are asked with: the UTC time of the refresh and how far ahead of it seasons are made.
class SeasonGeneratorContext
{
public:
    /// Seasons starting up to this long after the padded time are made ahead of their start.
    static constexpr Engine::TimeSpan MIN_AHEAD_GENERATION{4 * Engine::TimeSpans::TICKS_PER_DAY};

    explicit SeasonGeneratorContext(Engine::DateTime currentTime, Engine::TimeSpan aheadGenerationPadding = {})
        : _currentTime(currentTime), _aheadGenerationPadding(aheadGenerationPadding)
    {
    }

    Engine::DateTime CurrentTime() const { return _currentTime; }
    Engine::TimeSpan AheadGenerationPadding() const { return _aheadGenerationPadding; }
    /// CurrentTime + padding + 4 days (the latest date-time when the sum passes it).
    Engine::DateTime GenerationTime() const;

private:
    Engine::DateTime _currentTime;
    Engine::TimeSpan _aheadGenerationPadding;
};

/// When a season happens: the prototypes due for a context.
class ISeasonPreset
{
public:
    virtual ~ISeasonPreset() = default;
    virtual std::vector<SeasonPrototype> GeneratePrototypes(const SeasonGeneratorContext& context) const = 0;
};

/// A preset whose seasons are numbered cycles.
class IIndexedSeasonPreset : public virtual ISeasonPreset
{
public:
    /// The prototype of the cycle with that identifier index, whatever the time; false when there is none.
    virtual bool TryGeneratePrototype(int64_t index, std::optional<SeasonPrototype>& prototype) const = 0;
};

/// A preset authored inline; "_ID" is the identifier text of its seasons.
class ASeasonPreset : public Engine::Object, public virtual ISeasonPreset, public Engine::IAssetFieldReader
{
public:
    const std::string& ID() const { return m_ID; }
    void SetID(std::string id) { m_ID = std::move(id); }
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    static void DescribeJson(Serialization::JsonDescription<ASeasonPreset>& json);

private:
    std::string m_ID;
};

/// One season from "_StartDate" for "_Duration".
class UniqueSeasonPreset final : public ASeasonPreset
{
public:
    Engine::DateTime StartDate() const { return m_StartDate.Value(); }
    void SetStartDate(Engine::DateTime startDate) { m_StartDate = startDate; }
    Engine::TimeSpan Duration() const { return m_Duration.Value(); }
    void SetDuration(Engine::TimeSpan duration) { m_Duration = duration; }
    Engine::DateTime EndDate() const { return StartDate() + Duration(); }
    /// Sets the duration to reach `value` and gives the start the kind of `value`.
    void SetEndDate(Engine::DateTime value);

    /// Nothing once the season has ended or while its start lies beyond the generation time; otherwise the one
    /// season (a plain identifier).
    std::vector<SeasonPrototype> GeneratePrototypes(const SeasonGeneratorContext& context) const override;

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    static void DescribeJson(Serialization::JsonDescription<UniqueSeasonPreset>& json);

private:
    DataStructures::UDateTime m_StartDate;
    DataStructures::UTimeSpan m_Duration;
};

/// A season repeating in cycles of "_Duration" + "_Cooldown" from "_CyclesStart"; no cycle starts at or after
/// "_CyclesEnd". Identifiers are indexed: the cycle number + "_IndexOffset".
class PeriodicSeasonPreset final : public ASeasonPreset, public IIndexedSeasonPreset
{
public:
    PeriodicSeasonPreset();

    Engine::DateTime CyclesStart() const { return m_CyclesStart.Value(); }
    Engine::DateTime CyclesEnd() const { return m_CyclesEnd.Value(); }
    Engine::TimeSpan Duration() const { return m_Duration.Value(); }
    Engine::TimeSpan Cooldown() const { return m_Cooldown.Value(); }
    int32_t IndexOffset() const { return m_IndexOffset; }
    void SetCycles(Engine::DateTime cyclesStart, Engine::DateTime cyclesEnd, Engine::TimeSpan duration,
                   Engine::TimeSpan cooldown, int32_t indexOffset = 0);
    /// Duration + Cooldown; a cycle is defined only while it is positive.
    Engine::TimeSpan CycleSpan() const { return Duration() + Cooldown(); }

    /// The running cycle while its season lasts, then the next one when it starts before CyclesEnd; nothing before
    /// CyclesStart or without a positive cycle span.
    std::vector<SeasonPrototype> GeneratePrototypes(const SeasonGeneratorContext& context) const override;
    bool TryGeneratePrototype(int64_t index, std::optional<SeasonPrototype>& prototype) const override;
    /// The start of the cycle holding `time` (CyclesStart without a positive cycle span).
    Engine::DateTime CalculateStart(Engine::DateTime time) const;

    /// Reads the fields; a cycle span that is not positive is reported and leaves the preset producing nothing.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    static void DescribeJson(Serialization::JsonDescription<PeriodicSeasonPreset>& json);

private:
    // The start of cycle n, or none when it lies outside the date range.
    std::optional<Engine::DateTime> CycleStart(int64_t cycle) const;

    DataStructures::UDateTime m_CyclesStart;
    DataStructures::UDateTime m_CyclesEnd;
    DataStructures::UTimeSpan m_Duration;
    DataStructures::UTimeSpan m_Cooldown;
    int32_t m_IndexOffset = 0;
};

} // namespace Vesk::Seasonality
