/*
 * Turns authored season schedules into the prototypes due at a given time. The caller wraps the
 * current UTC time and an optional padding in a SeasonGeneratorContext and passes it to a preset.
 * A one-off preset answers with at most one prototype, a periodic one with at most two: the
 * running cycle and the next. Periodic presets convert both ways between times and cycle numbers:
 * FloorDivide finds the cycle that holds a time, and CycleStart gives the date of a cycle or none
 * outside the calendar. Generating changes no state in the preset, so the same fields and context
 * give equal schedules.
 */
#include "liveops/seasons/SeasonPresets.h"

#include <string>

#include "data/serialization/JsonDescription.h"
#include "liveops/seasons/SeasonTime.h"

namespace Vesk::Seasonality
{

namespace
{

// Authored dates are UTC; a local one is converted.
Engine::DateTime AsUtcDate(Engine::DateTime date)
{
    // Only a Local date is converted; a date of any other kind passes unchanged, so its clock time
    // is taken as UTC.
    return date.Kind() == Engine::DateTimeKind::Local ? date.ToUniversalTime() : date;
}

void ReadPresetDate(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context,
                    DataStructures::UDateTime& out)
{
    // The date is read into a temporary, so `out` receives only the UTC value.
    context.ReadObject(fields, key, [&out, &context](const Engine::Json& date) {
        DataStructures::UDateTime read;
        read.ReadFields(date, context);
        out = AsUtcDate(read.Value());
    });
}

void ReadPresetSpan(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context,
                    DataStructures::UTimeSpan& out)
{
    context.ReadObject(fields, key, [&out, &context](const Engine::Json& span) { out.ReadFields(span, context); });
}

// floor(a / b) for b > 0.
int64_t FloorDivide(int64_t a, int64_t b)
{
    // C++ division truncates toward zero, which would put times just before the start into cycle
    // 0. For a = -25, b = 10 the quotient is -2 with remainder -5, so the result is -3; -20
    // divides evenly and stays -2.
    const int64_t quotient = a / b;
    return (a % b != 0 && a < 0) ? quotient - 1 : quotient;
}

} // namespace

Engine::DateTime SeasonGeneratorContext::GenerationTime() const
{
    // Each step is clamped by itself, so a huge padding stops at the latest date instead of
    // overflowing. A padding of 1 day gives the current time plus 5 days.
    return SeasonTime::AddClamped(SeasonTime::AddClamped(_currentTime, _aheadGenerationPadding), MIN_AHEAD_GENERATION);
}

void ASeasonPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_ID", m_ID);
}

void ASeasonPreset::DescribeJson(Serialization::JsonDescription<ASeasonPreset>& json)
{
    json.Member("_ID", &ASeasonPreset::m_ID);
}

void UniqueSeasonPreset::SetEndDate(Engine::DateTime value)
{
    // Only the duration is stored, never the end, so set the start first. With a start of 1 March,
    // an end of 11 March stores 10 days; moving the start to 5 March afterwards moves the end to
    // 15 March.
    m_Duration = value - StartDate();
    m_StartDate = Engine::DateTime::SpecifyKind(StartDate(), value.Kind());
}

std::vector<SeasonPrototype> UniqueSeasonPreset::GeneratePrototypes(const SeasonGeneratorContext& context) const
{
    // The end is exclusive and the generation time inclusive. Without padding, a season starting
    // on 10 June is first made on 6 June, when the generation time reaches its start.
    const Engine::DateTime end = SeasonTime::AddClamped(StartDate(), Duration());
    if (context.CurrentTime() >= end || context.GenerationTime() < StartDate())
        return {};
    return {SeasonPrototype(Engine::MakeObject<SeasonIdentifier>(ID()), StartDate(), Duration())};
}

void UniqueSeasonPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ASeasonPreset::ReadFields(fields, context);
    ReadPresetDate(fields, "_StartDate", context, m_StartDate);
    ReadPresetSpan(fields, "_Duration", context, m_Duration);
}

void UniqueSeasonPreset::DescribeJson(Serialization::JsonDescription<UniqueSeasonPreset>& json)
{
    json.Base<ASeasonPreset>();
    json.Member("_StartDate", &UniqueSeasonPreset::m_StartDate);
    json.Member("_Duration", &UniqueSeasonPreset::m_Duration);
}

PeriodicSeasonPreset::PeriodicSeasonPreset()
    : m_CyclesStart(Engine::DateTime::UnixEpoch()), m_CyclesEnd(Engine::DateTime::MaxValue()),
      m_Duration(Engine::TimeSpan(Engine::TimeSpans::TICKS_PER_DAY))
{
}

void PeriodicSeasonPreset::SetCycles(Engine::DateTime cyclesStart, Engine::DateTime cyclesEnd,
                                     Engine::TimeSpan duration, Engine::TimeSpan cooldown, int32_t indexOffset)
{
    // The values are taken unchecked; methods that need a positive cycle span test it themselves.
    m_CyclesStart = cyclesStart;
    m_CyclesEnd = cyclesEnd;
    m_Duration = duration;
    m_Cooldown = cooldown;
    m_IndexOffset = indexOffset;
}

std::optional<Engine::DateTime> PeriodicSeasonPreset::CycleStart(int64_t cycle) const
{
    int64_t offset = 0;
    int64_t ticks = 0;
    // The builtins return true when the 64-bit result overflows, which a large index or span can
    // cause. The range test then keeps the tick count valid for a DateTime: a start at tick 5 with
    // a span of 10 makes cycle -1 land on -5, so there is none.
    if (__builtin_mul_overflow(cycle, CycleSpan().count(), &offset) ||
        __builtin_add_overflow(CyclesStart().Ticks(), offset, &ticks) || ticks < 0 ||
        ticks > Engine::DateTime::MAX_TICKS)
        return std::nullopt;
    return Engine::DateTime(ticks, CyclesStart().Kind());
}

std::vector<SeasonPrototype> PeriodicSeasonPreset::GeneratePrototypes(const SeasonGeneratorContext& context) const
{
    const int64_t span = CycleSpan().count();
    if (context.GenerationTime() < CyclesStart() || span <= 0)
        return {};
    // The span test above must come first, as this divides by it. With 7 days plus 3 of cooldown
    // from 1 January, 9 January is 8 days in, so cycle 0; its season ended on 8 January, and only
    // cycle 1, from 11 January, is returned. On 5 January both are.
    const int64_t cycle = FloorDivide((context.CurrentTime() - CyclesStart()).count(), span);
    const std::optional<Engine::DateTime> cycleStart = CycleStart(cycle);
    // CyclesEnd limits starts, not ends: a season that began before it still runs its full
    // duration.
    if (cycle < 0 || !cycleStart || *cycleStart >= CyclesEnd())
        return {};
    const int64_t index = cycle + m_IndexOffset;
    std::vector<SeasonPrototype> prototypes;
    if (context.CurrentTime() < SeasonTime::AddClamped(*cycleStart, Duration()))
        prototypes.emplace_back(Engine::MakeObject<IndexedSeasonIdentifier>(ID(), index), *cycleStart, Duration());
    // The next cycle is made ahead, unless no cycle starts that late.
    if (const std::optional<Engine::DateTime> nextStart = CycleStart(cycle + 1); nextStart && *nextStart < CyclesEnd())
        prototypes.emplace_back(Engine::MakeObject<IndexedSeasonIdentifier>(ID(), index + 1), *nextStart, Duration());
    return prototypes;
}

bool PeriodicSeasonPreset::TryGeneratePrototype(int64_t index, std::optional<SeasonPrototype>& prototype) const
{
    // Cleared first, so a false return never leaves an older prototype with the caller.
    prototype.reset();
    // Undoes the offset added in GeneratePrototypes: with an offset of 5, index 6 is cycle 1,
    // while index 4 is cycle -1 and fails.
    const int64_t cycle = index - m_IndexOffset;
    if (cycle < 0 || CycleSpan().count() <= 0)
        return false;
    const std::optional<Engine::DateTime> start = CycleStart(cycle);
    if (!start || *start >= CyclesEnd())
        return false;
    prototype.emplace(Engine::MakeObject<IndexedSeasonIdentifier>(ID(), index), *start, Duration());
    return true;
}

Engine::DateTime PeriodicSeasonPreset::CalculateStart(Engine::DateTime time) const
{
    const int64_t span = CycleSpan().count();
    if (span <= 0)
        return CyclesStart();
    // Neither end of the cycle range is applied here. With 10-day cycles from 1 January, 30
    // December falls in cycle -1, which starts on 22 December.
    return CycleStart(FloorDivide((time - CyclesStart()).count(), span)).value_or(CyclesStart());
}

void PeriodicSeasonPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // The base goes first because the error below quotes the ID it reads.
    ASeasonPreset::ReadFields(fields, context);
    ReadPresetDate(fields, "_CyclesStart", context, m_CyclesStart);
    ReadPresetDate(fields, "_CyclesEnd", context, m_CyclesEnd);
    ReadPresetSpan(fields, "_Duration", context, m_Duration);
    ReadPresetSpan(fields, "_Cooldown", context, m_Cooldown);
    context.Read(fields, "_IndexOffset", m_IndexOffset);
    // Tested only after both spans are read, since their sum decides.
    if (CycleSpan().count() <= 0)
        context.NonFatalError("_Duration", "the cycle (\"_Duration\" + \"_Cooldown\") of periodic season preset '" +
                                               ID() + "' is not positive - the preset makes no seasons");
}

void PeriodicSeasonPreset::DescribeJson(Serialization::JsonDescription<PeriodicSeasonPreset>& json)
{
    // These names match the keys in ReadFields; change both together.
    json.Base<ASeasonPreset>();
    json.Member("_CyclesStart", &PeriodicSeasonPreset::m_CyclesStart);
    json.Member("_CyclesEnd", &PeriodicSeasonPreset::m_CyclesEnd);
    json.Member("_Duration", &PeriodicSeasonPreset::m_Duration);
    json.Member("_Cooldown", &PeriodicSeasonPreset::m_Cooldown);
    json.Member("_IndexOffset", &PeriodicSeasonPreset::m_IndexOffset);
}

} // namespace Vesk::Seasonality
