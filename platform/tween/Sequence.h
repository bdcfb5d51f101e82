#pragma once

#include "platform/tween/FloatFrame.h"
#include "platform/tween/PowerEases.h"
#include "platform/tween/Tween.h"
#include "platform/tween/ValueTweener.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

namespace Engine
{

/// A tween made of other tweens and callbacks placed on one timeline. Its ease maps the sequence's own time before
/// the tweens are placed on it (linear until `SetEase` is called); each tween keeps its own ease on top. Build it
/// before it starts (on the next update). While it plays, everything on the way is reached in time order, also
/// when one frame crosses several tweens, callbacks or loops: tweens and callbacks at the same time in the order
/// they were added, prepended ones first.
class Sequence final : public Tween
{
public:
    /// Made by `Tweens::NewSequence`.
    Sequence();
    /// Leaves no nested sequence pointing into the timeline storage of this one.
    ~Sequence() override;

    /// Places `tween` to start at `atPosition` seconds, alongside what is there; the sequence takes it over from
    /// the manager. Fails with `InvalidOperationException` once the sequence started, or for a started, nested,
    /// killed or endlessly looping tween.
    Sequence& Insert(float atPosition, const Ptr<Tween>& tween);
    /// Places `tween` at the current end of the sequence.
    Sequence& Append(const Ptr<Tween>& tween);
    /// Places `tween` before everything, earlier prepends included: the rest moves later by its length.
    Sequence& Prepend(const Ptr<Tween>& tween);
    /// Places `tween` at the start of the most recently placed tween.
    Sequence& Join(const Ptr<Tween>& tween);
    /// Lengthens the sequence by `seconds` of nothing at its end.
    Sequence& AppendInterval(float seconds);
    /// Moves everything later by `seconds` of nothing at its start.
    Sequence& PrependInterval(float seconds);
    /// Calls `callback` when the sequence's time reaches `atPosition` (once per loop).
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);
    /// Calls `callback` at the current end of the sequence.
    Sequence& AppendCallback(std::function<void()> callback);
    /// Calls `callback` at the start, before everything placed so far, earlier prepends included.
    Sequence& PrependCallback(std::function<void()> callback);

    /// How many tweens were placed.
    int ChildCount() const;
    /// Frames of this tree, as its root, that replayed the tree's last walk instead of walking it (for tests and
    /// diagnostics).
    uint32_t ReplayedFrames() const { return _generation - _notReplayed; }

protected:
    float LoopDuration() const override { return _duration; }
    void Startup() override;
    void Render(float easedFraction, int loopIndex, bool withCallbacks) override;
    void OnRestart() override;
    void RenderStart() override { OnRestart(); }
    bool PlaysEveryLoop() const override { return true; }
    void OnKilled() override;
    void Release() override;

private:
    friend class Tween;
    friend class TweenManager;

    // Levels of nested sequences one walk of a tree goes through; deeper ones walk their own.
    static constexpr int MaxWalkDepth = 16;
    // What a frame reads of a child from its last tween fields on: a value tween's setter after them.
    static constexpr std::ptrdiff_t ValueFrameBytes = 64;
    using Setter = std::function<void(float)>;
    // An entry without a setter kept by the root.
    static constexpr uint32_t NoSetter = ~0u;

    // Where a placed tween was last left, so that a visit passes over tweens at rest without touching them.
    enum class Rest : uint8_t
    {
        // At its start values (or never started).
        AtStart,
        // Somewhere in between.
        Moving,
        // Completed, at its end values.
        AtEnd,
    };
    // What an entry's copy of its child's frame settings drives.
    enum class Plain : uint8_t
    {
        None,
        Float,
        Sequence,
    };
    // A placed tween (with `tween`) or a callback as built: its place, its end and its rank among items of the
    // same time. The owner of what is placed; frames read the timeline instead.
    struct Item
    {
        float at = 0.0f;
        float end = 0.0f;
        int64_t order = 0;
        Ptr<Tween> tween;
        std::function<void()> callback;
    };
    // What a frame reads of an item, one per item in the items' final order, made when the sequence starts
    // (it cannot change after that): a visit walks this array and touches a child only when it has to move it.
    struct Entry
    {
        // What a visit reads of every entry first: where the child lies and where it was left.
        float at = 0.0f;
        float end = 0.0f;
        Rest rest = Rest::AtStart;
        // The child is a float tween or a nested sequence (either may get `plain`).
        bool isFloat = false;
        bool isSequence = false;
        // What `plain` drives: valid while the child's settings version is `plainVersion`; else the full path.
        Plain plainKind = Plain::None;
        uint32_t plainVersion = 0;
        // The child, owned by its item; none for a callback.
        Tween* tween = nullptr;
        // A float or sequence child's frame settings, copied while its frames are plain moves within its one
        // loop (as the manager's dense frames do for tweens outside sequences): a float child's setter is then
        // called from the visit, a sequence child rendered without its own checks.
        FloatFrame plain;
        // The child's delay: its start, counted from its place.
        float childStart = 0.0f;
        // With `plain`: the positions of the entry's sequence from which up to which the child's times do not snap
        // to its start or end (none: from infinity up to minus infinity).
        float plainAtFrom = 0.0f;
        float plainAtUntil = 0.0f;
        // With a nested sequence entered by its root's record: its render count then, which its replays leave as
        // it is; a walk taking over from them checks against it that nothing else moved the sequence.
        uint32_t recordedGeneration = 0;
        // A float child: where in the root's setters its setter is kept (made once, when the tree is laid out).
        uint32_t setter = NoSetter;
        // With `plain` of a float child: its ease's number when `PowerEases` covers it (0: through its function).
        uint8_t powerEase = 0;
    };

    // One level of a walk over the tree: a sequence's timeline visited at `position` from `next` to `stop`, and
    // the entry of its nested sequence that the visit above finishes once this one is over.
    // (Left unset until entered: a walk's stack is not cleared.)
    struct WalkLevel
    {
        Sequence* sequence;
        Entry* entries;
        std::ptrdiff_t next;
        std::ptrdiff_t stop;
        std::ptrdiff_t stride;
        float position;
        uint32_t generation;
        bool prefetch;
        Entry* header;
        float headerStart;
    };
    // A walk under way: the level being walked and the levels above it.
    struct WalkState
    {
        WalkLevel current;
        WalkLevel above[MaxWalkDepth];
        int depth = 0;
    };
    // What a walk of the whole tree did at one entry, in the order it did it, kept by the root so that the next
    // frames between the same stops replay it from one array instead of walking the nested sequences.
    enum class FlatKind : uint8_t
    {
        // A child at rest where it stays.
        Rest,
        // A float child's plain move. Its replays keep its elapsed time in the step's state, as with `Enter`: a replay
        // touches only the child's setter.
        Float,
        // A nested sequence's plain move, whose render met nothing: the steps of its level follow. Its replays
        // keep what they move of it (its elapsed time, position and stops) in the step's state, written to it when the
        // replays end or its elapsed time is asked for; its render count stays as recorded.
        Enter,
    };
    // What a replay reads of a step on its usual path, copied from the child's entry (it holds while the record
    // does): half a cache line, so that a small tree's steps and what they write take few lines.
    struct FlatStep
    {
        // The child's place; with `Rest`, the time it rests until or from.
        float at = 0.0f;
        float childStart = 0.0f;
        // The entry's positions at which the child's times do not snap.
        float plainAtFrom = 0.0f;
        float plainAtUntil = 0.0f;
        // With `Float`, its start and end values; with `Enter`, the replay limit of the nearest stop in the
        // direction the nested sequence moves (none: infinite) and its length (it plays once).
        float first = 0.0f;
        float second = 0.0f;
        float inverseLoopDuration = 0.0f;
        FlatKind kind = FlatKind::Rest;
        Rest rest = Rest::AtStart;
        // The level of the entry's sequence (0: the root's).
        uint8_t depth = 0;
        // With `Float`, the ease's number when `PowerEases` covers it, evaluated inline by a replay (0: through
        // the ease's function); with `Enter`, whether the nested sequence moves ahead and whether its ease is
        // linear.
        uint8_t detail = 0;

        static constexpr uint8_t AheadBit = 1;
        static constexpr uint8_t LinearBit = 2;
        float Limit() const { return first; }
        float Duration() const { return second; }
        bool Ahead() const { return (detail & AheadBit) != 0; }
        bool Linear() const { return (detail & LinearBit) != 0; }
    };
    static_assert(sizeof(FlatStep) == 32, "two steps a cache line");
    // What a replay writes of a step, beside the steps: the child's elapsed time as of its last replay; with
    // `Float`, where in the root's setters its setter is kept (in bytes from their start), with `Enter`, the nested
    // sequence's last position.
    struct StepState
    {
        float elapsed = 0.0f;
        uint32_t word = 0;

        const Setter& SetterIn(const Setter* setters) const
        {
            return *reinterpret_cast<const Setter*>(reinterpret_cast<const std::byte*>(setters) + word);
        }
        float Last() const { return std::bit_cast<float>(word); }
        void SetLast(float last) { word = std::bit_cast<uint32_t>(last); }
    };
    // What only a replay's unusual paths read of a step: the entry (in the root's entries), and the child's
    // length and ease (an ease `PowerEases` does not cover, a nested sequence's other than linear).
    struct FlatCold
    {
        EaseFunction ease = &LinearEase;
        float easeOvershootOrAmplitude = 0.0f;
        float easePeriod = 0.0f;
        float fullDuration = 0.0f;
        uint32_t entry = 0;

        float EasedAtFraction(float fraction) const { return ease(fraction, easeOvershootOrAmplitude, easePeriod); }
    };
    // The steps of a record held in the root itself, right after its replay state: a replay of a small tree
    // reads one contiguous run of memory.
    static constexpr uint32_t InlineSteps = 4;
    // A record's memory: its steps' states, the steps, the float children's setters, the steps' cold parts.
    static constexpr size_t StepBytes = sizeof(FlatStep) + sizeof(StepState) + sizeof(FlatCold);
    static constexpr size_t InlineRecordBytes = InlineSteps * (StepBytes + sizeof(Setter));
    static_assert((sizeof(FlatStep) + sizeof(StepState)) % alignof(Setter) == 0 &&
                      sizeof(Setter) % alignof(FlatCold) == 0 && alignof(FlatCold) <= alignof(Setter),
                  "each array of a record starts aligned");
    // A record's steps, in the root's inline record or, for a larger tree, a block of its own; as many as a
    // walk may record (one per tween of the tree), so that frames never allocate for them. Their states come
    // before them, as many as they may be.
    struct FlatSteps
    {
        FlatStep* first = nullptr;
        uint32_t count = 0;
        uint32_t capacity = 0;

        FlatStep* data() const { return first; }
        size_t size() const { return count; }
        FlatStep* begin() const { return first; }
        FlatStep* end() const { return first + count; }
        StepState* states() const { return reinterpret_cast<StepState*>(first) - capacity; }
        StepState& StateOf(const FlatStep& step) const { return states()[&step - first]; }
        void clear() { count = 0; }
    };

    void CheckBuildable() const;
    // Takes `tween` over from the manager, after checking that it may be placed.
    void Adopt(const Ptr<Tween>& tween);
    void Place(float atPosition, Item item, bool first);
    void Shift(float seconds);
    // Sorts the items into their final order and writes one entry per item to `entries`.
    void FillEntries(std::span<Entry> entries);
    // The times a walk stops at, sorted and unique.
    std::vector<float> StopTimes() const;
    // A sequence started outside sequences lays out the timelines of its whole tree (which cannot change any
    // more) in its own two arrays, so that a frame over the tree walks one contiguous block.
    void LayOutTree();
    void CollectTree(std::vector<Sequence*>& tree);
    // The root takes over its float children's setters, each child's own writes reaching it through a relay.
    void KeepSetters();
    void KeepSettersOf(Sequence& sequence, uint32_t& next);
    // Gives the float children their setters back (those released drop them).
    void ReturnSetters();
    // Drops the nested sequences' views of this sequence's arrays and gives back the children's setters.
    void DetachTree();
    // The start of a render: finds the position for `easedFraction`. A render that meets nothing on its way
    // answers true, with what a visit does first done, for the caller to walk the items at `position`; else it
    // renders the sequence through its stops.
    bool EnterRender(float easedFraction, bool withCallbacks, float& position, bool& forward);
    // The rest of a render that meets stops or callbacks on its way from `from`.
    void RenderThroughStops(float position, float from, bool forward, bool withCallbacks);
    // Whether a render from `from` to `position` meets no stop on the way and no callback within the tolerance
    // of it; keeps the stops around `position` for the next frame.
    bool MeetsNothing(float position, float from, bool forward);
    // Finds the stops around `from`.
    void FindStops(float from);
    // Visits the items at `position`, and those of the nested sequences whose renders meet nothing on their way,
    // in one walk over the tree's timeline, in the order the visits of each sequence reach them.
    void WalkTree(float position, bool forward, bool withCallbacks);
    // The walk from `state` on; with `checkFirst` the level under way first checks that what ran left its
    // sequence alive and unmoved. With `record` the root keeps what the walk does for replays.
    void WalkFrom(WalkState& state, bool checkFirst, bool withCallbacks, bool record);
    static void EnterLevel(WalkLevel& level, Sequence& sequence, float position, bool ahead);
    // What a root's frame did of replaying its last walk.
    enum class Replayed : uint8_t
    {
        // Nothing: its render would not meet nothing on its way in the recorded direction.
        No,
        // Some, then a walk took over from where the replay could not go on.
        HandedOver,
        // All of it: the floats' setters ran and nothing they did changed the tree.
        Clean,
    };
    Replayed ReplayFrame(float easedFraction);
    // The rest of a render once its replay was tried: the walk, from the stops the replays left.
    void RenderByWalk(float easedFraction, bool withCallbacks);
    // Replays the root's last walk at `position`; what it cannot replay exactly is walked from there (false).
    // Without `CheckBounds` the record is known to keep every child's time clear of snapping.
    template <bool CheckBounds> bool Replay(float position);
    // Whether every replay of the record just made, from the walk's `position` on, finds each child's time clear
    // of snapping to its start or end.
    bool RecordStaysInBounds(float position) const;
    // A step's child's elapsed time at `at` when its move is plain and some time may snap; else NaN.
    [[gnu::noinline]] float SnappedPlainElapsed(const FlatStep& step, float at) const;
    // Hands the replay over to a walk at `step` (`after`: once the step was done, with the level's check), the
    // levels above it at `positions`, this root's at the render count `generation`.
    void ResumeWalk(const FlatStep& step, const float* positions, uint32_t generation, bool after);
    // Makes room for a record of `steps` steps and for `setters` setters (drops the record).
    void ReserveFlatSteps(size_t steps, size_t setters);
    // Writes what the replays since the record kept of the children to them, and moves the root's stops to its
    // last position.
    void WriteBackReplays();
    // The replays leave the root's stops as its record's walk found them: moved to its last position here.
    void SettleStops();
    const FlatCold& ColdOf(const FlatStep& step) const { return _flatCold[&step - _flatSteps.first]; }
    // The nearest stop from the last stops found, ahead or behind (none: infinite).
    float NearestStop(bool ahead) const;
    // The bound a replay's position must stay within, moving ahead or back, so that it meets nothing up to the
    // tolerance before `stop`, the nearest stop that way.
    static float ReplayLimit(float stop, bool ahead);
    // The walk recorded what it did at a step, answered for the caller to complete (none: no room, the record
    // is dropped); a step it cannot replay drops the record.
    FlatStep* Record(FlatKind kind, const Entry& entry, int depth);
    void DropFlat()
    {
        if (_recording)
            ++_recordFailures;
        else if (_flatValid)
            WriteBackReplays();
        _flatValid = false;
        _recording = false;
    }
    // The manager's plain frame of a root sequence: true when it was a replay that ran clean.
    static bool RenderPlain(Tween& sequence, float easedFraction);
    // Renders the items at `position`; callbacks crossed since the last visit run when `withCallbacks`.
    bool Visit(float position, bool forward, bool withCallbacks);
    // A child at rest where it should stay: a visit passes over it.
    static bool AtRest(const Entry& entry, float position)
    {
        return (entry.rest == Rest::AtStart && position < entry.at) ||
               (entry.rest == Rest::AtEnd && position >= entry.end);
    }
    // Asks for the memory of a child that a visit at `position` moves.
    static void PrefetchChild(const Entry& entry, float position);
    void RenderChild(Entry& entry, float position, bool withCallbacks);
    // A child's move to `position` that stays within its one loop, found on the entry's copy of its frame
    // settings: its elapsed time; false when the move takes the full path.
    static bool PlainElapsed(const Entry& entry, float position, float& elapsed);
    // The same on a copy of the entry's frame settings alone (the entry's or a replay step's), known to be current,
    // of length `fullDuration`.
    template <class Copy>
    static bool PlainElapsedOnCopy(const Copy& copy, float fullDuration, float position, float& elapsed);
    // A plain move of a child, before and after its render: its eased fraction at `elapsed`; its start and rest.
    static float BeginPlainMove(Entry& entry, float elapsed);
    static void EndPlainMove(Entry& entry, float start);
    // Sends a float child's value at `eased` to its setter.
    void WritePlain(const Entry& entry, float eased) const;
    // A float child's move that completes it, on the entry's copy of its frame settings as the full path makes it;
    // false, with nothing done, for any other move.
    bool CompletePlainFloat(Entry& entry, float position, bool withCallbacks);
    // The full path of `RenderChild`, through the child's own moves, then the copy of its frame settings.
    static void MoveChildFully(Entry& entry, float position, bool withCallbacks);
    static void MoveChild(Entry& entry, float position, bool withCallbacks);
    // Copies a float or sequence child's frame settings into `entry` when its next frames can skip the full path.
    static void KeepPlainFrame(Entry& entry);
    // The times inside this sequence where something starts, ends or is called, shifted by `offset`.
    void CollectTimes(float offset, std::vector<float>& times) const;

    // What every frame of a sequence reads first, beside the tween's own fields, in the line after them: where it
    // was left and the stops around it; a root's record next.
    float _duration = 0.0f;
    float _lastPosition = -1.0f;
    // Counts renders and rewinds, so a walk notices that a callback moved the sequence.
    uint32_t _generation = 0;
    // The stops around the last position they were found for (`_stopsFrom`): the first after it, the first at
    // or after it.
    uint32_t _stopAfter = 0;
    uint32_t _stopAtOrAfter = 0;
    float _stopsFrom = std::numeric_limits<float>::quiet_NaN();
    // A root's record: its last walk of its tree, valid while nothing but replays moved the tree since, for moves
    // in the direction `_flatForward`; a replay or recording under way. Its steps follow, inline or in an array of
    // their own, then the float children's setters, which the root keeps from the tree's start on (inline as well
    // for up to as many as steps), so that a replay of a small tree reads the root's lines and nothing else.
    float _flatLimit = 0.0f;
    bool _flatValid = false;
    bool _flatForward = true;
    bool _flatRunning = false;
    bool _recording = false;
    // Walks that could not be recorded since the last stop or change: a tree whose walks are not plain moves
    // stops trying.
    uint8_t _recordFailures = 0;
    // With a valid record: its replays need not check the children's times against snapping.
    bool _flatBounded = false;
    // Of the render counts, those that were not this root's replays (the rest were: for tests to tell that
    // replays ran).
    uint32_t _notReplayed = 0;
    FlatSteps _flatSteps;
    Setter* _setters = nullptr;
    alignas(Setter) std::byte _inlineRecord[InlineRecordBytes];
    std::unique_ptr<std::byte[]> _ownRecord;
    FlatCold* _flatCold = nullptr;
    // What a walk reads next: this sequence's entries and stop times, in the arrays of the tree's root
    // (`_treeEntries`, `_treeTimes`, or `_ownTimes`); what only building reads after.
    std::span<Entry> _timeline;
    std::span<float> _times;
    std::vector<Item> _items;
    float _lastInsertAt = 0.0f;
    int64_t _nextOrder = 1;
    int64_t _nextPrependOrder = -1;
    // A root's storage for the timelines of its tree, made at its start.
    std::vector<Entry> _treeEntries;
    std::vector<float> _treeTimes;
    // A nested sequence's stop times when, made again at its own start, they no longer fit its place in the
    // root's array (a child's settings changed in between).
    std::vector<float> _ownTimes;
    // The timeline was laid out by the root of the tree.
    bool _laidOut = false;
};

} // namespace Engine
