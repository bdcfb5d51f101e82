#include "platform/tween/Sequence.h"

#include "platform/diagnostics/Exceptions.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTweener.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace Engine
{

namespace
{
// Loops of a nested sequence whose inner times are gathered; later loops only mark their ends.
constexpr int MaxLoopsWithInnerTimes = 64;
// The entries of a tree whose memory is asked for ahead of its frame.
constexpr size_t MaxPrefetchedEntries = 8;
// What a frame reads of a sequence child from its last tween fields on: its position and stops, then its timeline.
constexpr std::ptrdiff_t SequenceFrameBytes = 128;
// Walks of a tree between two stops that may fail to be recorded before it stops trying until the next stop.
constexpr uint8_t MaxRecordFailures = 2;

float NonNegativeSeconds(float value) { return value > 0.0f && std::isfinite(value) ? value : 0.0f; }

// How far apart two times on a timeline may be and still count as the same: places, ends and nested times are
// sums that do not round back exactly ((at + x) - at need not be x).
float Tolerance(float time) { return 1.0e-6f * std::max(1.0f, std::abs(time)); }

// A child's time `local` from its place, snapped onto its place, its start (after the delay) and its end, which
// the parent's times only hit up to rounding.
float SnappedLocalTime(float local, float start, float end, float tolerance)
{
    if (std::abs(local) <= tolerance)
        return 0.0f;
    if (std::abs(local - start) <= tolerance)
        return start;
    if (std::abs(local - end) <= tolerance)
        return end;
    return local;
}

// The edge of the positions `x` whose time from `at`, `x - at` as it rounds, lies above `bound` (`above`: the least
// of them) or below it (the greatest); an infinity beyond every position when there is none or the search gives up.
// The time grows with `x`: from the sum's rounding, single steps find the edge.
float EdgePosition(float at, float bound, bool above)
{
    const float inward = above ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    const auto passes = [&](float x) { return above ? x - at > bound : x - at < bound; };
    float x = bound + at;
    if (!std::isfinite(x) || !std::isfinite(at))
        return inward;
    for (int step = 0; step < 64; ++step)
    {
        if (!passes(x))
            x = std::nextafter(x, inward);
        else if (const float outer = std::nextafter(x, -inward); passes(outer))
            x = outer;
        else
            return x;
    }
    return inward;
}
} // namespace

Sequence::Sequence()
{
    SetEase(Ease::Linear);
    SetPlainRender(&RenderPlain);
    _isSequence = true;
}

Sequence::~Sequence() { DetachTree(); }

void Sequence::CheckBuildable() const
{
    if (IsStarted() || !IsActive() || IsNested())
        throw InvalidOperationException("[Sequence] A sequence can only be built before it starts");
}

void Sequence::Place(float atPosition, Item item, bool first)
{
    item.at = NonNegativeSeconds(atPosition);
    item.end = item.at + (item.tween ? item.tween->Delay() + item.tween->FullDuration() : 0.0f);
    item.order = first ? _nextPrependOrder-- : _nextOrder++;
    _duration = std::max(_duration, item.end);
    _items.push_back(std::move(item));
}

void Sequence::Shift(float seconds)
{
    for (auto& item : _items)
    {
        item.at += seconds;
        item.end += seconds;
    }
    _duration += seconds;
    _lastInsertAt += seconds;
}

void Sequence::Adopt(const Ptr<Tween>& tween)
{
    CheckBuildable();
    if (!tween)
        throw ArgumentNullException("[Sequence] Cannot place a null tween", "tween");
    if (tween.get() == this || tween->IsNested() || tween->IsStarted() || !tween->IsActive())
        throw InvalidOperationException("[Sequence] Only a new tween that is not in another sequence can be placed");
    if (std::isinf(tween->FullDuration()))
        throw InvalidOperationException("[Sequence] An endlessly looping tween cannot be nested");
    if (tween->_list >= 0)
        TweenManager::Unregister(*tween);
    tween->_nested = true;
}

Sequence& Sequence::Insert(float atPosition, const Ptr<Tween>& tween)
{
    Adopt(tween);
    Item item;
    item.tween = tween;
    Place(atPosition, std::move(item), false);
    _lastInsertAt = _items.back().at;
    return *this;
}

Sequence& Sequence::Append(const Ptr<Tween>& tween) { return Insert(_duration, tween); }

Sequence& Sequence::Prepend(const Ptr<Tween>& tween)
{
    Adopt(tween);
    Shift(NonNegativeSeconds(tween->Delay() + tween->FullDuration()));
    Item item;
    item.tween = tween;
    Place(0.0f, std::move(item), true);
    _lastInsertAt = 0.0f;
    return *this;
}

Sequence& Sequence::Join(const Ptr<Tween>& tween) { return Insert(_lastInsertAt, tween); }

Sequence& Sequence::AppendInterval(float seconds)
{
    CheckBuildable();
    _duration += NonNegativeSeconds(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds)
{
    CheckBuildable();
    Shift(NonNegativeSeconds(seconds));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback)
{
    CheckBuildable();
    Item item;
    item.callback = std::move(callback);
    Place(atPosition, std::move(item), false);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    return InsertCallback(_duration, std::move(callback));
}

Sequence& Sequence::PrependCallback(std::function<void()> callback)
{
    CheckBuildable();
    Item item;
    item.callback = std::move(callback);
    Place(0.0f, std::move(item), true);
    return *this;
}

int Sequence::ChildCount() const
{
    return static_cast<int>(
        std::count_if(_items.begin(), _items.end(), [](const Item& item) { return item.tween != nullptr; }));
}

void Sequence::Startup()
{
    TreeChanged();
    if (!_laidOut)
    {
        LayOutTree();
        return;
    }
    // Laid out by the root: the entries again in place (the items are the same), the times as they are now.
    FillEntries(_timeline);
    _stopsFrom = std::numeric_limits<float>::quiet_NaN();
    std::vector<float> times = StopTimes();
    if (times.size() == _times.size())
        std::copy(times.begin(), times.end(), _times.begin());
    else
    {
        _ownTimes = std::move(times);
        _times = _ownTimes;
    }
}

void Sequence::FillEntries(std::span<Entry> entries)
{
    std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
    for (size_t i = 0; i < _items.size(); ++i)
    {
        const Item& item = _items[i];
        Entry entry;
        entry.at = item.at;
        entry.end = item.end;
        entry.tween = item.tween.get();
        entry.isFloat = dynamic_cast<const FloatTweener*>(entry.tween) != nullptr;
        entry.isSequence = dynamic_cast<const Sequence*>(entry.tween) != nullptr;
        // Filled again at a nested sequence's start: the root keeps the setter where it was.
        entry.setter = entries[i].setter;
        entries[i] = entry;
    }
}

std::vector<float> Sequence::StopTimes() const
{
    std::vector<float> times;
    CollectTimes(0.0f, times);
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    return times;
}

void Sequence::CollectTree(std::vector<Sequence*>& tree)
{
    tree.push_back(this);
    for (const auto& item : _items)
        if (auto* nested = dynamic_cast<Sequence*>(item.tween.get()))
            nested->CollectTree(tree);
}

void Sequence::LayOutTree()
{
    std::vector<Sequence*> tree;
    CollectTree(tree);
    std::vector<std::vector<float>> times(tree.size());
    size_t entryCount = 0;
    size_t timeCount = 0;
    for (size_t i = 0; i < tree.size(); ++i)
    {
        times[i] = tree[i]->StopTimes();
        entryCount += tree[i]->_items.size();
        timeCount += times[i].size();
    }
    _treeEntries.assign(entryCount, Entry{});
    _treeTimes.clear();
    _treeTimes.reserve(timeCount);
    size_t entryOffset = 0;
    for (size_t i = 0; i < tree.size(); ++i)
    {
        Sequence& sequence = *tree[i];
        sequence._timeline = std::span<Entry>(_treeEntries).subspan(entryOffset, sequence._items.size());
        entryOffset += sequence._items.size();
        sequence.FillEntries(sequence._timeline);
        const size_t timeOffset = _treeTimes.size();
        _treeTimes.insert(_treeTimes.end(), times[i].begin(), times[i].end());
        sequence._times = std::span<float>(_treeTimes).subspan(timeOffset, times[i].size());
        sequence._stopsFrom = std::numeric_limits<float>::quiet_NaN();
        sequence._laidOut = true;
        sequence._treeRoot = this;
        for (const auto& item : sequence._items)
            if (item.tween)
                item.tween->_treeRoot = this;
    }
    DropFlat();
    // A walk records at most one step per tween entry (callbacks take none): frames never allocate for the record,
    // and its steps take no more lines and pages than they fill.
    size_t tweenCount = 0;
    size_t floatCount = 0;
    for (const Entry& entry : _treeEntries)
    {
        tweenCount += entry.tween != nullptr ? 1 : 0;
        floatCount += entry.isFloat ? 1 : 0;
    }
    ReserveFlatSteps(tweenCount, floatCount);
    KeepSetters();
}

void Sequence::KeepSetters()
{
    // Before the tree's first frame: no setter of it has been called yet, and each is moved (never copied), so
    // that the one object runs for the tree's replays, its walks and the child's own moves. A small tree keeps
    // them in the root; a larger one in its record's block: after its steps, either way.
    _setters = reinterpret_cast<Setter*>(_flatSteps.first + _flatSteps.capacity);
    uint32_t next = 0;
    KeepSettersOf(*this, next);
}

void Sequence::KeepSettersOf(Sequence& sequence, uint32_t& next)
{
    // In the order a walk ahead meets the floats, nested ones where their sequence lies: the setters a replay
    // calls lie next to each other.
    for (Entry& entry : sequence._timeline)
    {
        if (entry.isSequence)
            KeepSettersOf(static_cast<Sequence&>(*entry.tween), next);
        if (!entry.isFloat)
            continue;
        // Only the setters of floats whose frames may be plain moves (the rest always write through their own
        // render, which then reads their own setter).
        auto& child = static_cast<FloatTweener&>(*entry.tween);
        if (!child._setter || child._hasTarget || child._snapping || child._customEasing || child._loops != 1)
            continue;
        new (&_setters[next]) Setter(std::move(child._setter));
        child._setter = FloatSetterRelay{&_setters[next]};
        entry.setter = next++;
    }
}

void Sequence::ReturnSetters()
{
    if (_setters == nullptr)
        return;
    for (Entry& entry : _treeEntries)
    {
        if (entry.setter == NoSetter)
            continue;
        auto& child = static_cast<FloatTweener&>(*entry.tween);
        Setter& home = _setters[entry.setter];
        // A released child dropped its relay (nothing else sets it): what it held goes now.
        if (child._setter)
            child._setter = std::move(home);
        std::destroy_at(&home);
        entry.setter = NoSetter;
    }
    _setters = nullptr;
}

void Sequence::ReserveFlatSteps(size_t steps, size_t setters)
{
    // No setters are kept here yet: a tree is laid out once, and keeps its setters only after this.
    DropFlat();
    _flatSteps.clear();
    _ownRecord.reset();
    std::byte* block = _inlineRecord;
    if (steps <= InlineSteps && setters <= InlineSteps)
        steps = setters = InlineSteps;
    else
    {
        _ownRecord = std::make_unique<std::byte[]>(steps * StepBytes + setters * sizeof(Setter));
        block = _ownRecord.get();
    }
    // The steps' states (next to what a frame reads first), the steps, the setters' room, the steps' cold parts.
    auto* states = reinterpret_cast<StepState*>(block);
    _flatSteps.first = std::uninitialized_default_construct_n(
                           reinterpret_cast<FlatStep*>(std::uninitialized_default_construct_n(states, steps)), steps) -
                       steps;
    _flatSteps.capacity = static_cast<uint32_t>(steps);
    auto* cold = reinterpret_cast<FlatCold*>(reinterpret_cast<Setter*>(_flatSteps.first + steps) + setters);
    _flatCold = std::uninitialized_default_construct_n(cold, steps) - steps;
}

void Sequence::DetachTree()
{
    DropFlat();
    _flatSteps.clear();
    // The destructor's way back for the setters; after Release, which gave them back first, there are none.
    ReturnSetters();
    if (_treeEntries.empty())
        return;
    std::vector<Sequence*> tree;
    CollectTree(tree);
    for (Sequence* sequence : tree)
    {
        sequence->_treeRoot = nullptr;
        for (const auto& item : sequence->_items)
            if (item.tween)
                item.tween->_treeRoot = nullptr;
    }
    for (Sequence* sequence : tree)
        if (sequence != this)
        {
            sequence->_timeline = {};
            if (sequence->_ownTimes.empty())
                sequence->_times = {};
            sequence->_stopsFrom = std::numeric_limits<float>::quiet_NaN();
        }
}

void Sequence::CollectTimes(float offset, std::vector<float>& times) const
{
    times.push_back(offset);
    times.push_back(offset + _duration);
    std::vector<float> inner;
    for (const auto& item : _items)
    {
        float at = offset + item.at;
        times.push_back(at);
        if (!item.tween)
            continue;
        const Tween& child = *item.tween;
        float start = at + child.Delay();
        times.push_back(start);
        times.push_back(offset + item.end);
        // A nested sequence on a linear timeline has its own times at known places of each of its loops.
        const auto* nested = dynamic_cast<const Sequence*>(&child);
        float loopDuration = child.LoopDuration();
        if (nested == nullptr || loopDuration <= 0.0f)
            continue;
        bool linear = child.GetEase() == Ease::Linear && !child.HasCurveEase() && !child.HasCustomEase();
        inner.clear();
        if (linear)
            nested->CollectTimes(0.0f, inner);
        for (int loop = 0; loop < child.Loops(); ++loop)
        {
            float loopStart = start + loopDuration * static_cast<float>(loop);
            times.push_back(loopStart + loopDuration);
            if (loop >= MaxLoopsWithInnerTimes)
                continue;
            bool mirrored = child.GetLoopType() == LoopType::Yoyo && loop % 2 == 1;
            for (float time : inner)
                times.push_back(loopStart + (mirrored ? loopDuration - time : time));
        }
    }
}

inline void Sequence::PrefetchChild(const Entry& entry, float position)
{
    if (entry.tween != nullptr && !AtRest(entry, position))
        entry.tween->PrefetchFrame(entry.isSequence ? SequenceFrameBytes : ValueFrameBytes);
}

inline bool Sequence::PlainElapsed(const Entry& entry, float position, float& elapsed)
{
    if (entry.plainKind == Plain::None || entry.tween->_settingsVersion != entry.plainVersion)
        return false;
    return PlainElapsedOnCopy(entry, entry.plain.fullDuration, position, elapsed);
}

template <class Copy>
inline bool Sequence::PlainElapsedOnCopy(const Copy& entry, float fullDuration, float position, float& elapsed)
{
    // The full path's decisions, on the copied settings; anything but a move within the loop takes it. Well
    // inside the child's loop no time snaps and every check passes.
    const float start = entry.childStart;
    float local = position - entry.at;
    if (!(position >= entry.plainAtFrom && position <= entry.plainAtUntil))
    {
        const float end = start + fullDuration;
        local = SnappedLocalTime(local, start, end, Tolerance(end));
        elapsed = local - start;
        return local >= start && local < end && elapsed < fullDuration;
    }
    elapsed = local - start;
    return true;
}

inline float Sequence::BeginPlainMove(Entry& entry, float elapsed)
{
    Tween& child = *entry.tween;
    child._elapsed = elapsed;
    child._completedLoops = 0;
    child._complete = false;
    return entry.plainKind == Plain::Sequence ? entry.plain.EasedAtOrLinear(elapsed) : entry.plain.EasedAt(elapsed);
}

inline void Sequence::EndPlainMove(Entry& entry, float start)
{
    Tween& child = *entry.tween;
    child._delayElapsed = start;
    entry.rest = child._complete ? Rest::AtEnd : Rest::Moving;
}

inline void Sequence::WritePlain(const Entry& entry, float eased) const
{
    // The setter the tree's root keeps is called there, not through the child's relay.
    const Setter& setter = entry.setter != NoSetter
                               ? _treeRoot->_setters[entry.setter]
                               : FloatFrame::SetterOf(static_cast<const FloatTweener&>(*entry.tween));
    entry.plain.Write(setter, eased);
}

inline bool Sequence::MeetsNothing(float position, float from, bool forward)
{
    if (!(from == _stopsFrom))
        FindStops(from);
    // A callback is met up to the tolerance beyond the position; every callback's time is a stop.
    const float tolerance = Tolerance(position);
    if (forward)
    {
        if (_stopAfter < _times.size() && !(_times[_stopAfter] > position + tolerance))
            return false;
        if (position > from)
            _stopAtOrAfter = _stopAfter;
    }
    else
    {
        if (_stopAtOrAfter > 0 && !(_times[_stopAtOrAfter - 1] < position - tolerance))
            return false;
        _stopAfter = _stopAtOrAfter;
    }
    _stopsFrom = position;
    return true;
}

inline bool Sequence::EnterRender(float easedFraction, bool withCallbacks, float& position, bool& forward)
{
    ++_generation;
    ++_notReplayed;
    position = _duration > 0.0f ? easedFraction * _duration : 0.0f;
    const float from = _lastPosition;
    forward = position >= from;
    if (!withCallbacks || MeetsNothing(position, from, forward))
    {
        // Nothing to stop at and no callback to call: the visit at `position` is all there is.
        _lastPosition = position;
        return true;
    }
    DropFlat();
    _recordFailures = 0;
    RenderThroughStops(position, from, forward, withCallbacks);
    return false;
}

void Sequence::EnterLevel(WalkLevel& level, Sequence& entered, float at, bool ahead)
{
    level.sequence = &entered;
    level.entries = entered._timeline.data();
    const auto count = static_cast<std::ptrdiff_t>(entered._timeline.size());
    level.next = ahead ? 0 : count - 1;
    level.stop = ahead ? count : -1;
    level.stride = ahead ? 1 : -1;
    level.position = at;
    level.generation = entered._generation;
    // The children to move of a long timeline are asked for first, so that their memory waits overlap; a short
    // one's come with the rest of the tree's memory, and asking for them only costs.
    level.prefetch = count > static_cast<std::ptrdiff_t>(MaxPrefetchedEntries);
    for (std::ptrdiff_t step = 0; level.prefetch && step < static_cast<std::ptrdiff_t>(MaxPrefetchedEntries); ++step)
        PrefetchChild(level.entries[level.next + step * level.stride], at);
}

Sequence::FlatStep* Sequence::Record(FlatKind kind, const Entry& entry, int depth)
{
    // A float whose setter its child kept (its settings then ruled out plain frames) is not replayed, nor a nested
    // sequence whose fractions would not lie from 0 to 1 (a length too short for a finite inverse).
    if (_flatSteps.count == _flatSteps.capacity || (kind == FlatKind::Float && entry.setter == NoSetter) ||
        (kind == FlatKind::Enter &&
         !(entry.plain.fullDuration > 0.0f && std::isfinite(entry.plain.inverseLoopDuration))))
    {
        DropFlat();
        return nullptr;
    }
    const uint32_t index = _flatSteps.count++;
    FlatStep& step = _flatSteps.first[index];
    step = FlatStep{};
    step.kind = kind;
    step.at = kind == FlatKind::Rest && entry.rest == Rest::AtEnd ? entry.end : entry.at;
    step.childStart = entry.childStart;
    step.plainAtFrom = entry.plainAtFrom;
    step.plainAtUntil = entry.plainAtUntil;
    step.inverseLoopDuration = entry.plain.inverseLoopDuration;
    step.rest = entry.rest;
    step.depth = static_cast<uint8_t>(depth);
    StepState& state = _flatSteps.states()[index];
    state = StepState{};
    if (kind == FlatKind::Float)
    {
        step.first = entry.plain.startValue;
        step.second = entry.plain.endValue;
        step.detail = entry.powerEase;
        state.word = entry.setter * static_cast<uint32_t>(sizeof(Setter));
    }
    else if (kind == FlatKind::Enter)
    {
        step.second = entry.plain.fullDuration;
        step.detail = entry.plain.ease == &LinearEase ? FlatStep::LinearBit : 0;
    }
    FlatCold& cold = _flatCold[index];
    cold.entry = static_cast<uint32_t>(&entry - _treeEntries.data());
    cold.ease = entry.plain.ease;
    cold.easeOvershootOrAmplitude = entry.plain.easeOvershootOrAmplitude;
    cold.easePeriod = entry.plain.easePeriod;
    cold.fullDuration = entry.plain.fullDuration;
    return &step;
}

float Sequence::ReplayLimit(float stop, bool ahead)
{
    // A position short of this by four tolerances of the stop stays short of it by its own tolerance too,
    // whatever its sign and the rounding: a replay checks one bound, and the few positions in between take the
    // walk, which checks exactly.
    if (!std::isfinite(stop))
        return stop;
    const float margin = 4.0f * Tolerance(stop);
    return ahead ? stop - margin : stop + margin;
}

float Sequence::NearestStop(bool ahead) const
{
    if (ahead)
        return _stopAfter < _times.size() ? _times[_stopAfter] : std::numeric_limits<float>::infinity();
    return _stopAtOrAfter > 0 ? _times[_stopAtOrAfter - 1] : -std::numeric_limits<float>::infinity();
}

[[gnu::always_inline]] inline void Sequence::WalkFrom(WalkState& state, bool checkFirst, bool withCallbacks,
                                                      bool record)
{
    // The level under way is held in locals; the levels above it wait in `state`, each with the entry of its
    // nested sequence that the visit above finishes once the nested one's visit is over.
    WalkLevel level = state.current;
    int depth = state.depth;
    bool check = checkFirst;
    for (;;)
    {
        // What ran may have killed, moved or rewound the sequence: its visit is over.
        if (check && (!level.sequence->_active || level.generation != level.sequence->_generation))
            level.next = level.stop;
        while (level.next != level.stop)
        {
            Entry& entry = level.entries[level.next];
            level.next += level.stride;
            if (level.prefetch)
            {
                const std::ptrdiff_t ahead =
                    level.next + level.stride * static_cast<std::ptrdiff_t>(MaxPrefetchedEntries - 1);
                if ((level.stop - ahead) * level.stride > 0)
                    PrefetchChild(level.entries[ahead], level.position);
            }
            // Callbacks are not met (the render met nothing on its way); tweens at rest where they should stay
            // are not even looked at.
            if (entry.tween == nullptr)
                continue;
            if (AtRest(entry, level.position))
            {
                // Its place and end are stops of the level, which the replays' positions keep short of in the
                // direction they move: only a child ending exactly where a backward walk is may have to move.
                if (record && _recording && entry.rest == Rest::AtEnd && level.stride < 0 &&
                    !(entry.end < level.position))
                    Record(FlatKind::Rest, entry, depth);
                continue;
            }
            float elapsed = 0.0f;
            if (!PlainElapsed(entry, level.position, elapsed))
            {
                DropFlat();
                MoveChildFully(entry, level.position, withCallbacks);
            }
            else
            {
                const float start = entry.childStart;
                const float eased = BeginPlainMove(entry, elapsed);
                if (entry.plainKind == Plain::Float)
                {
                    if (record && _recording)
                        if (FlatStep* step = Record(FlatKind::Float, entry, depth))
                            _flatSteps.StateOf(*step).elapsed = elapsed;
                    WritePlain(entry, eased);
                }
                else
                {
                    auto& nested = static_cast<Sequence&>(*entry.tween);
                    if (depth + 1 == MaxWalkDepth)
                    {
                        DropFlat();
                        nested.Render(eased, 0, withCallbacks);
                    }
                    else
                    {
                        // A nested sequence whose render meets nothing on its way is walked as a level of this
                        // walk.
                        float at = 0.0f;
                        bool ahead = true;
                        if (nested.EnterRender(eased, withCallbacks, at, ahead))
                        {
                            if (record && _recording)
                                if (FlatStep* step = Record(FlatKind::Enter, entry, depth))
                                {
                                    if (ahead)
                                        step->detail |= FlatStep::AheadBit;
                                    step->first = ReplayLimit(nested.NearestStop(ahead), ahead);
                                    StepState& stepState = _flatSteps.StateOf(*step);
                                    stepState.SetLast(at);
                                    stepState.elapsed = elapsed;
                                    entry.recordedGeneration = nested._generation;
                                }
                            state.above[depth] = level;
                            state.above[depth].header = &entry;
                            state.above[depth].headerStart = start;
                            ++depth;
                            EnterLevel(level, nested, at, ahead);
                            check = false;
                            continue;
                        }
                        DropFlat();
                    }
                }
                EndPlainMove(entry, start);
            }
            if (!level.sequence->_active || level.generation != level.sequence->_generation)
            {
                DropFlat();
                break;
            }
        }
        // The level's visit is over: the visit above finishes the nested sequence's entry, and is over itself
        // when what ran killed, moved or rewound its sequence.
        if (depth == 0)
            return;
        level = state.above[--depth];
        EndPlainMove(*level.header, level.headerStart);
        check = true;
    }
}

void Sequence::WalkTree(float position, bool forward, bool withCallbacks)
{
    // A walk moves the tree in ways a replay would not know of: the root records this one instead, when it can.
    DropFlat();
    const bool record =
        withCallbacks && _treeRoot == this && !_flatRunning && _recordFailures < MaxRecordFailures && _duration > 0.0f;
    if (record)
    {
        _flatSteps.clear();
        _flatForward = forward;
        _flatLimit = ReplayLimit(NearestStop(forward), forward);
        _flatValid = true;
        _recording = true;
        _flatRunning = true;
    }
    WalkState state;
    EnterLevel(state.current, *this, position, forward);
    WalkFrom(state, false, withCallbacks, record);
    if (record)
    {
        _flatRunning = false;
        _flatValid = _flatValid && _recording;
        _recording = false;
        _flatBounded = _flatValid && RecordStaysInBounds(position);
    }
}

bool Sequence::RecordStaysInBounds(float position) const
{
    // A replay moves each level's position on from the last one, in the level's direction and short of its limit:
    // the positions of a level run from where the walk left it towards its limit, so the bounds a step checks
    // hold for every replay when they hold at both ends.
    float from[MaxWalkDepth];
    float limit[MaxWalkDepth];
    bool ahead[MaxWalkDepth];
    from[0] = position;
    limit[0] = _flatLimit;
    ahead[0] = _flatForward;
    const StepState* state = _flatSteps.states();
    for (const FlatStep& step : _flatSteps)
    {
        const StepState& kept = *state++;
        if (step.kind == FlatKind::Rest)
            continue;
        const int depth = step.depth;
        if (!(ahead[depth] ? from[depth] >= step.plainAtFrom && limit[depth] <= step.plainAtUntil
                           : from[depth] <= step.plainAtUntil && limit[depth] >= step.plainAtFrom))
            return false;
        if (step.kind == FlatKind::Enter)
        {
            from[depth + 1] = kept.Last();
            limit[depth + 1] = step.Limit();
            ahead[depth + 1] = step.Ahead();
        }
    }
    return true;
}

float Sequence::SnappedPlainElapsed(const FlatStep& step, float at) const
{
    // The checks near the child's start or end (none of its times lies between these bounds).
    struct
    {
        float at;
        float childStart;
        float plainAtFrom;
        float plainAtUntil;
    } const copy{step.at, step.childStart, std::numeric_limits<float>::infinity(),
                 -std::numeric_limits<float>::infinity()};
    float elapsed = 0.0f;
    return PlainElapsedOnCopy(copy, ColdOf(step).fullDuration, at, elapsed) ? elapsed
                                                                            : std::numeric_limits<float>::quiet_NaN();
}

template <bool CheckBounds> [[gnu::always_inline]] inline bool Sequence::Replay(float position)
{
    // The position of each level entered (0: this root's).
    float positions[MaxWalkDepth];
    positions[0] = position;
    const uint32_t generation = _generation;
    _flatRunning = true;
    StepState* state = _flatSteps.states();
    for (FlatStep *step = _flatSteps.data(), *end = step + _flatSteps.size(); step != end; ++step, ++state)
    {
        const float at = positions[step->depth];
        if (step->kind == FlatKind::Rest)
        {
            if (step->rest == Rest::AtStart ? at < step->at : at >= step->at)
                continue;
            ResumeWalk(*step, positions, generation, false);
            return false;
        }
        // `PlainElapsed` on the copy: well inside the child's loop no time snaps and every check passes.
        float elapsed = (at - step->at) - step->childStart;
        if (CheckBounds && !(at >= step->plainAtFrom && at <= step->plainAtUntil)) [[unlikely]]
        {
            elapsed = SnappedPlainElapsed(*step, at);
            if (std::isnan(elapsed))
            {
                ResumeWalk(*step, positions, generation, false);
                return false;
            }
        }
        const float fraction = elapsed * step->inverseLoopDuration;
        if (step->kind == FlatKind::Float)
        {
            // The move's constant part (loops, completion, delay and rest) stands since the recorded walk; its
            // elapsed time stays in the step's state.
            state->elapsed = elapsed;
            // A record keeps only the numbers of the eases `PowerEases` covers, or 0: the choice needs no bounds.
            if (step->detail > static_cast<uint8_t>(Ease::InOutQuint))
                __builtin_unreachable();
            const float eased =
                PowerEases::Evaluate(step->detail, fraction, [&](float t) { return ColdOf(*step).EasedAtFraction(t); });
            FloatFrame::WriteBetween(state->SetterIn(_setters), step->first, step->second, eased);
            // What the setter did changed the tree: the walk takes over after this child.
            if (!_flatValid)
            {
                ResumeWalk(*step, positions, generation, true);
                return false;
            }
            continue;
        }
        // The nested render's start as `EnterRender` makes it, on the stops kept since the recorded walk; what it
        // moves stays in the step's state (the sequence itself is not touched). Its length is above 0 and its
        // fraction from 0 to 1 (its inverse is finite): the linear ease only maps -0 to 0.
        const float inner =
            (step->Linear() ? (fraction > 0.0f ? fraction : 0.0f) : ColdOf(*step).EasedAtFraction(fraction)) *
            step->Duration();
        const float from = state->Last();
        const bool ahead = inner >= from;
        if (step->Ahead() ? !(ahead && inner < step->Limit()) : !(!ahead && inner > step->Limit()))
        {
            ResumeWalk(*step, positions, generation, false);
            return false;
        }
        state->elapsed = elapsed;
        state->SetLast(inner);
        positions[step->depth + 1] = inner;
    }
    _flatRunning = false;
    return true;
}

[[gnu::always_inline]] inline Sequence::Replayed Sequence::ReplayFrame(float easedFraction)
{
    // A small tree's record lies in the root, at known places: its lines are asked for at once, instead of one
    // after the other as the replay finds its steps, then the setters they call.
    if (_flatSteps.capacity == InlineSteps)
    {
        constexpr size_t hot = InlineSteps * (sizeof(StepState) + sizeof(FlatStep) + sizeof(Setter));
        for (size_t offset = 0; offset < hot; offset += 64)
            __builtin_prefetch(_inlineRecord + offset);
        __builtin_prefetch(_inlineRecord + hot - 1);
    }
    // `EnterRender` and `MeetsNothing` on the stops kept since the recorded walk (found around its position, to be
    // moved to the last one when a walk or the record's end needs them). A record's sequence has a length above 0.
    const float position = easedFraction * _duration;
    const float from = _lastPosition;
    const bool forward = position >= from;
    if (_flatForward ? !(forward && position < _flatLimit) : !(!forward && position > _flatLimit))
        return Replayed::No;
    ++_generation;
    _lastPosition = position;
    const bool clean = _flatBounded ? Replay<false>(position) : Replay<true>(position);
    return clean ? Replayed::Clean : Replayed::HandedOver;
}

void Sequence::ResumeWalk(const FlatStep& step, const float* positions, uint32_t generation, bool after)
{
    _flatRunning = false;
    DropFlat();
    // The nested sequences entered on the way to `step`: at each level, the last one entered before it.
    const FlatStep* open[MaxWalkDepth] = {};
    for (const FlatStep* before = _flatSteps.data(); before != &step; ++before)
        if (before->kind == FlatKind::Enter)
            open[before->depth] = before;
    // The walk's levels as they stand at `step`, each at its entry of the step's child.
    WalkState state;
    const int depth = step.depth;
    auto levelAt = [&](WalkLevel& level, int index, const FlatStep& at, bool past) {
        Sequence& sequence =
            index == 0 ? *this : static_cast<Sequence&>(*_treeEntries[ColdOf(*open[index - 1]).entry].tween);
        EnterLevel(level, sequence, positions[index], index == 0 ? _flatForward : open[index - 1]->Ahead());
        level.generation = index == 0 ? generation : state.above[index - 1].header->recordedGeneration;
        // The step's entry lies in the level's timeline, which lies in the root's entries.
        const std::ptrdiff_t place = &_treeEntries[ColdOf(at).entry] - level.entries;
        level.next = place + (past ? level.stride : 0);
        return level.entries + place;
    };
    for (int index = 0; index < depth; ++index)
    {
        WalkLevel& level = state.above[index];
        level.header = levelAt(level, index, *open[index], true);
        level.headerStart = level.header->childStart;
    }
    state.depth = depth;
    levelAt(state.current, depth, step, after);
    WalkFrom(state, after, true, false);
}

void Sequence::SettleStops()
{
    // Only replays moved the root since its record's walk found its stops, none crossed on the way.
    if (_lastPosition == _stopsFrom)
        return;
    if (_flatForward)
        _stopAtOrAfter = _stopAfter;
    else
        _stopAfter = _stopAtOrAfter;
    _stopsFrom = _lastPosition;
}

void Sequence::WriteBackReplays()
{
    SettleStops();
    const StepState* state = _flatSteps.states();
    for (const FlatStep& step : _flatSteps)
    {
        const StepState& kept = *state++;
        if (step.kind == FlatKind::Rest)
            continue;
        Tween& child = *_treeEntries[ColdOf(step).entry].tween;
        child._elapsed = kept.elapsed;
        if (step.kind != FlatKind::Enter)
            continue;
        // As the replays' renders left it: the stops kept, moved ahead once the position moved ahead.
        auto& nested = static_cast<Sequence&>(child);
        if (!step.Ahead())
            nested._stopAfter = nested._stopAtOrAfter;
        else if (kept.Last() > nested._lastPosition)
            nested._stopAtOrAfter = nested._stopAfter;
        nested._stopsFrom = kept.Last();
        nested._lastPosition = kept.Last();
    }
}

void Sequence::Render(float easedFraction, int, bool withCallbacks)
{
    // Between the same stops as the last walk of the tree, nothing else having moved it: the walk is replayed.
    if (_flatValid && withCallbacks && !_flatRunning && ReplayFrame(easedFraction) != Replayed::No)
        return;
    RenderByWalk(easedFraction, withCallbacks);
}

void Sequence::RenderByWalk(float easedFraction, bool withCallbacks)
{
    if (_flatValid && !_recording)
        SettleStops();
    float position = 0.0f;
    bool forward = true;
    if (EnterRender(easedFraction, withCallbacks, position, forward))
        WalkTree(position, forward, withCallbacks);
}

bool Sequence::RenderPlain(Tween& sequence, float easedFraction)
{
    // Most frames of a started tree are replays: they run here, without the call of the full render.
    auto& root = static_cast<Sequence&>(sequence);
    if (root._flatValid && !root._flatRunning) [[likely]]
        switch (root.ReplayFrame(easedFraction))
        {
        case Replayed::Clean:
            return true;
        case Replayed::HandedOver:
            return false;
        case Replayed::No:
            break;
        }
    root.RenderByWalk(easedFraction, true);
    return false;
}

void Sequence::RenderThroughStops(float position, float from, bool forward, bool withCallbacks)
{
    const uint32_t generation = _generation;
    // Stop at every time on the way, so that what lies between is reached in order. Where the stops end, the
    // stops around `position` are found on the way: the first after it and the first at or after it.
    auto it = _times.begin();
    uint32_t after = 0;
    uint32_t atOrAfter = 0;
    if (forward)
    {
        for (it = std::upper_bound(_times.begin(), _times.end(), from); it != _times.end() && *it < position; ++it)
            if (!Visit(*it, true, true) || generation != _generation)
                return;
        // Every time before `it` lies below `position` once it moved ahead (standing still, times equal to it lie
        // before `it`: the stops are then left to be found).
        atOrAfter = static_cast<uint32_t>(it - _times.begin());
        after = atOrAfter + (it != _times.end() && *it == position ? 1 : 0);
    }
    else
    {
        it = std::lower_bound(_times.begin(), _times.end(), from);
        while (it != _times.begin() && !(*(it - 1) <= position))
        {
            --it;
            if (!Visit(*it, false, true) || generation != _generation)
                return;
        }
        // Every time from `it` on lies above `position`, the one before not.
        after = static_cast<uint32_t>(it - _times.begin());
        atOrAfter = after - (it != _times.begin() && *(it - 1) == position ? 1 : 0);
    }
    if (Visit(position, forward, withCallbacks) && generation == _generation && _lastPosition == position &&
        (!forward || position > from))
    {
        _stopAfter = after;
        _stopAtOrAfter = atOrAfter;
        _stopsFrom = position;
    }
}

void Sequence::FindStops(float from)
{
    _stopAfter = static_cast<uint32_t>(std::upper_bound(_times.begin(), _times.end(), from) - _times.begin());
    _stopAtOrAfter = static_cast<uint32_t>(std::lower_bound(_times.begin(), _times.end(), from) - _times.begin());
    _stopsFrom = from;
}

bool Sequence::Visit(float position, bool forward, bool withCallbacks)
{
    const uint32_t generation = _generation;
    const float from = _lastPosition;
    const float tolerance = Tolerance(position);
    // A callback met within the tolerance counts as passed, so the next visit does not meet it again.
    float reached = position;
    _lastPosition = position;
    const size_t count = _timeline.size();
    // The children to move of a long timeline are asked for first, so that their memory waits overlap; a short
    // one's come with the rest of the tree's memory, and asking for them only costs.
    const bool prefetch = count > MaxPrefetchedEntries;
    for (size_t step = 0; prefetch && step < MaxPrefetchedEntries; ++step)
        PrefetchChild(_timeline[forward ? step : count - 1 - step], position);
    for (size_t step = 0; step < count; ++step)
    {
        if (prefetch && step + MaxPrefetchedEntries < count)
            PrefetchChild(_timeline[forward ? step + MaxPrefetchedEntries : count - 1 - step - MaxPrefetchedEntries],
                          position);
        const size_t index = forward ? step : count - 1 - step;
        Entry& entry = _timeline[index];
        if (entry.tween != nullptr)
            RenderChild(entry, position, withCallbacks);
        else if (withCallbacks)
        {
            bool crossed = forward ? (from < entry.at && entry.at <= position + tolerance)
                                   : (position - tolerance <= entry.at && entry.at < from);
            if (crossed && _items[index].callback)
            {
                reached = forward ? std::max(reached, entry.at) : std::min(reached, entry.at);
                _lastPosition = reached;
                Fire(_items[index].callback);
            }
        }
        // A callback may have killed, moved or rewound this sequence: what was under way is over.
        if (!IsActive() || generation != _generation)
            return false;
    }
    return true;
}

void Sequence::RenderChild(Entry& entry, float position, bool withCallbacks)
{
    // At rest where it should stay: not even looked at (a long sequence has most of its tweens at rest).
    if (AtRest(entry, position))
        return;
    float elapsed = 0.0f;
    if (!PlainElapsed(entry, position, elapsed))
    {
        if (!CompletePlainFloat(entry, position, withCallbacks))
            MoveChildFully(entry, position, withCallbacks);
        return;
    }
    const float start = entry.childStart;
    const float eased = BeginPlainMove(entry, elapsed);
    if (entry.plainKind == Plain::Sequence)
        static_cast<Sequence&>(*entry.tween).Render(eased, 0, withCallbacks);
    else
        WritePlain(entry, eased);
    EndPlainMove(entry, start);
}

bool Sequence::CompletePlainFloat(Entry& entry, float position, bool withCallbacks)
{
    // The full move's decisions on the entry's copy: a float without delay, so that its end from its place is its
    // length, which it reaches up to the tolerance; the ease of a loop's end is 1 (none is custom here), which
    // writes the end value.
    Tween& child = *entry.tween;
    if (entry.plainKind != Plain::Float || child._settingsVersion != entry.plainVersion || child._complete ||
        entry.childStart != 0.0f || !(entry.plain.fullDuration > 0.0f))
        return false;
    const float end = entry.plain.fullDuration;
    if (!(SnappedLocalTime(position - entry.at, 0.0f, end, Tolerance(end)) >= end))
        return false;
    child._delayElapsed = 0.0f;
    child._elapsed = end;
    child._loopIndex = 0;
    child._completedLoops = 1;
    WritePlain(entry, 1.0f);
    if (child._active && !child._complete)
    {
        child._complete = true;
        if (withCallbacks)
            child.FireOwn(&Extras::onComplete);
        if (child._active && child._nested)
            child.ResolveEnd();
    }
    entry.rest = child._complete ? Rest::AtEnd : Rest::Moving;
    KeepPlainFrame(entry);
    return true;
}

void Sequence::MoveChildFully(Entry& entry, float position, bool withCallbacks)
{
    MoveChild(entry, position, withCallbacks);
    if (entry.isFloat || entry.isSequence)
        KeepPlainFrame(entry);
}

void Sequence::KeepPlainFrame(Entry& entry)
{
    const Tween& child = *entry.tween;
    // A copy made since the child's last change holds: what it copies changes only with the settings version (a
    // start reads the start values once, and no copy is made before it).
    if (entry.plainKind != Plain::None && entry.plainVersion == child._settingsVersion)
        return;
    entry.plainKind = Plain::None;
    if (!child._active || !child._started || child._hasTarget || child._loops != 1 || child._customEasing)
        return;
    if (!entry.isFloat)
        entry.plainKind = Plain::Sequence;
    else if (entry.plain.CopyValues(static_cast<const FloatTweener&>(child)) != nullptr)
        entry.plainKind = Plain::Float;
    else
        return;
    entry.plain.CopyTiming(child);
    // Inline only for fractions from 0 to 1, which a finite inverse of the loop's length gives.
    entry.powerEase = entry.plainKind == Plain::Float && PowerEases::Covers(child._resolvedEase) &&
                              std::isfinite(entry.plain.inverseLoopDuration)
                          ? static_cast<uint8_t>(child._resolvedEase)
                          : 0;
    entry.childStart = child._delay;
    // Two tolerances inside the start and the end, no time snaps and the checks pass whatever the rounding; a
    // frame checks the position itself, which passes exactly when the child's time from its place does.
    const float end = entry.childStart + entry.plain.fullDuration;
    const float tolerance = Tolerance(end);
    entry.plainAtFrom = EdgePosition(entry.at, entry.childStart + 2.0f * tolerance, true);
    entry.plainAtUntil = EdgePosition(entry.at, end - 2.0f * tolerance, false);
    entry.plainVersion = child._settingsVersion;
}

void Sequence::MoveChild(Entry& entry, float position, bool withCallbacks)
{
    Tween& child = *entry.tween;
    if (!child._active)
        return;
    if (child.TargetLost())
    {
        child.KillInternal();
        return;
    }
    float start = child._delay;
    float end = start + (child._started ? child._fullDuration : child.FullDuration());
    float local = SnappedLocalTime(position - entry.at, start, end, Tolerance(end));
    if (local < 0.0f)
    {
        // Before its place: only a tween that already ran is put back to its start.
        if (child._started && !child.AtStart())
            child.MoveToTime(0.0f, withCallbacks);
        else
            child._delayElapsed = 0.0f;
        entry.rest = Rest::AtStart;
        return;
    }
    if (child._complete && local >= end)
    {
        entry.rest = Rest::AtEnd;
        return;
    }
    if (local >= start && child.MoveWithinLoop(local - start, withCallbacks))
        child._delayElapsed = start;
    else
        child.MoveToTime(local, withCallbacks);
    entry.rest = child._complete ? Rest::AtEnd : Rest::Moving;
}

void Sequence::OnRestart()
{
    TreeChanged();
    ++_generation;
    ++_notReplayed;
    // Latest first, so that tweens of one property end on the earliest one's start.
    for (auto it = _timeline.rbegin(); it != _timeline.rend(); ++it)
        if (it->tween != nullptr && it->tween->_active)
        {
            it->tween->RewindToStart();
            it->rest = Rest::AtStart;
        }
    _lastPosition = -1.0f;
}

void Sequence::OnKilled()
{
    for (auto& item : _items)
        if (item.tween)
            item.tween->KillInternal();
}

void Sequence::Release()
{
    // Back to the children while they all live: releasing a nested sequence may free its tweens.
    ReturnSetters();
    for (auto& item : _items)
        if (item.tween)
            item.tween->ReleaseAll();
    DetachTree();
    _timeline = {};
    _times = {};
    _stopsFrom = std::numeric_limits<float>::quiet_NaN();
    _items.clear();
    _treeEntries.clear();
    _treeTimes.clear();
    _ownTimes.clear();
}

} // namespace Engine
