#include "platform/tween/TweenManager.h"

#include "platform/diagnostics/CallbackGuard.h"
#include "platform/tween/PowerEases.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <utility>

namespace Engine
{

namespace
{
constexpr int TimingCount = 4;
// Rounds of KillAll for tweens that kill callbacks make on the way.
constexpr int MaxKillAllRounds = 16;
// Below this many slots a list's tweens stay in the caches from frame to frame: asking ahead only costs.
constexpr size_t MinSlotsPrefetched = 1024;
// How many slots ahead a long list's walk asks for the setter of a float tween's plain frame.
constexpr size_t PrefetchDistance = 16;
// How many slots ahead a float tween entering its next loop in the walk asks for the tween of that slot.
constexpr size_t CrossingPrefetchDistance = 8;
// What a root sequence's replay reads of it, from its last tween fields on: its position, stops and record.
constexpr std::ptrdiff_t SequenceRootBytes = 72;
} // namespace

// The root tweens of one timing, in the order they were made. Killed and moved tweens leave their slot until the
// list is compacted after a walk; a walk only reads slots by index, so tweens added meanwhile wait for the next.
struct TweenManager::TweenList
{
    // A tween's frame settings, kept densely beside its slot while its frames are plain moves within the started
    // loop of its last move: such a frame reads these and then only the tween's elapsed time, values and setter.
    // Any change of the tween's settings or play state clears the copy; the next full frame makes it again.
    struct PlainFrame
    {
        // With a float tween's setter, driven from here; else `render`; neither: the full path. The moves stay
        // plain up to (not including) the elapsed time `values.fullDuration`.
        FloatFrame values;
        const std::function<void(float)>* setter = nullptr;
        Tween::PlainRender render = nullptr;
        // The tween's elapsed time: written back every frame, but by the common float tween's frame only when
        // the tween's is asked for or the frame goes.
        float elapsed = 0.0f;
        float timeScale = 0.0f;
        bool ignoreTimeScale = false;
        // The time scale is 1: the frame's step is the walk's.
        bool unitTimeScale = false;
        bool hasTarget = false;
        // One loop of several, its bounds in `loops`; a yoyo loop played backwards is `mirrored`.
        bool looping = false;
        bool mirrored = false;
        // The ease's number when `PowerEases` covers it, evaluated inline; 0: through `values.ease`.
        uint8_t powerEase = 0;

        // The eased fraction at a time fraction from 0 to 1 (not -0).
        [[gnu::always_inline]] float EasedWithin(float fraction) const
        {
            return PowerEases::Evaluate(powerEase, fraction, [this](float t) { return values.EasedAtFraction(t); });
        }
    };
    static_assert(sizeof(PlainFrame) <= 64, "a plain frame fits one cache line");
    // Where a loop of several starts and ends, for the plain frame of the same slot that is `looping`.
    struct LoopBounds
    {
        // The least elapsed time inside the loop, and its start and length as the move's own check finds them.
        float from = 0.0f;
        float start = 0.0f;
        float duration = 0.0f;

        // The time fraction at `elapsed`, as the tween's own move within one of several loops finds it.
        [[gnu::always_inline]] float FractionAt(const PlainFrame& frame, float elapsed) const
        {
            // The move's clamp, as two compares without branches (the length is above 0).
            const float position = std::min(std::max(elapsed - start, 0.0f), duration);
            const float fraction = position / duration;
            return frame.mirrored ? 1.0f - fraction : fraction;
        }
        // The eased fraction there.
        [[gnu::always_inline]] float EasedAt(const PlainFrame& frame, float elapsed) const
        {
            const float fraction = FractionAt(frame, elapsed);
            // Within 0..1 already (the length is above 0): the linear ease is the fraction itself.
            return frame.values.ease == &LinearEase ? fraction : frame.values.EasedAtFraction(fraction);
        }
        // Whether the common float tween's frame may start at `elapsed`: inside the bounds and not before the start,
        // so that its later frames need no lower clamp.
        bool Holds(float elapsed) const { return elapsed >= from && elapsed >= start; }
        // The time fraction at `elapsed` from such a start on: the same as `FractionAt` (from 0 to 1, not -0).
        [[gnu::always_inline]] float FractionFromStart(const PlainFrame& frame, float elapsed) const
        {
            return FractionFromStart(elapsed, start, duration, frame.mirrored);
        }
        // The same for a loop from `loopStart`, `loopDuration` long.
        [[gnu::always_inline]] static float FractionFromStart(float elapsed, float loopStart, float loopDuration,
                                                              bool mirrored)
        {
            const float fraction = std::min(elapsed - loopStart, loopDuration) / loopDuration;
            return mirrored ? 1.0f - fraction : fraction;
        }
    };

    // The frame of the common float tween (a setter, time scale 1, no target, in its only loop or an incomplete
    // one of several), everything it reads in one line: the list holds the tween's setter object meanwhile (moved,
    // never copied, so a stateful setter behaves the same), and the tween's own writes reach it through a
    // `FloatSetterRelay`, repointed whenever the frame moves. The frame is not read through the tween at all.
    struct alignas(64) HeldFloat
    {
        std::function<void(float)> setter;
        float startValue = 0.0f;
        float endValue = 0.0f;
        // The frames stay plain up to (not including) this elapsed time.
        float bound = 0.0f;
        // The tween's elapsed time, given to it when asked for and when the frame goes.
        float elapsed = 0.0f;
        // In the only loop: the inverse of its length; in one of several, the loop's start and length.
        float inverseOrLoopStart = 0.0f;
        float loopDuration = 0.0f;
        uint8_t powerEase = 0;
        bool looping = false;
        bool mirrored = false;
        // How a step past the loop's end finds the next loop: endless restart and yoyo loops from here alone.
        enum class NextLoop : uint8_t
        {
            OfTheTween,
            EndlessRestart,
            EndlessYoyo,
            FullWay,
        } nextLoop = NextLoop::OfTheTween;
        // The tween's loop index (and count of completed loops), given to it when asked for and when the frame
        // goes.
        int loopIndex = 0;

        // The time fraction at the elapsed time `time`, as the tween's own move finds it (from 0 to 1, not -0): in the
        // only loop, a time from 0 to below its length by an inverse that is finite and rounded to nearest does not
        // round above 1; in one of several, from a start inside its bounds on, so that no lower clamp is needed.
        [[gnu::always_inline]] float FractionAt(float time) const
        {
            return !looping ? time * inverseOrLoopStart
                            : LoopBounds::FractionFromStart(time, inverseOrLoopStart, loopDuration, mirrored);
        }
    };
    static_assert(sizeof(HeldFloat) == 64, "a held float frame fills one cache line");

    std::vector<Ptr<Tween>> items;
    // One per slot of `items`.
    std::vector<PlainFrame> frames;
    std::vector<LoopBounds> loops;
    // How the walk moves the slot's tween, read first: by its frame in `held` (nothing of `held` is read for the
    // other slots); as a rendered tween (a root sequence, most often) without target in an incomplete loop of
    // several, from a time inside its bounds and not before its start, all its checks made when the frame was
    // stored; or neither. Either kind names its step in the walk's (scaled, unscaled).
    enum StepKind : uint8_t
    {
        Other = 0,
        HeldScaled = 1,
        HeldUnscaled = 2,
        RenderedScaled = 0x81,
        RenderedUnscaled = 0x82,
    };
    static constexpr uint8_t RenderedStepMask = 0x7f;
    // One test of the sign.
    static bool IsHeld(uint8_t kind) { return static_cast<int8_t>(kind) > 0; }
    std::vector<uint8_t> stepKinds;
    // How many plain frames call a setter through their tween (not held): at least as many, exact after a
    // compaction. Only the walk's read-ahead uses it.
    size_t coldSetters = 0;
    // One per slot, grown when a walk starts (during one, a setter it holds may be running, and stays where it is),
    // and only while the list has float tweens: slots added since have none until the next walk.
    std::vector<HeldFloat> held;
    // The float tweens in the list, killed ones not counted.
    size_t floatTweens = 0;
    // The held frames that went during the walk, by slot: their setters go back once it is over, since one may
    // be running (until then the tweens' own writes reach them through the relays, so that the one object runs
    // on).
    std::vector<std::pair<size_t, Tween*>> returnAfterWalk;
    // How many slots hold a sequence: exact after a compaction, at least as many in between (sequences moved or
    // placed in other sequences leave it until then). Only the walk's read-ahead uses it.
    size_t sequences = 0;
    int dropped = 0;
    bool walking = false;
    // The tweens moved to another timing during the walk, by the slot they left.
    std::vector<std::pair<size_t, Tween*>> movedAway;

    // Writes the frame settings of the tween in slot `slot`. A tween on the full path only clears `render`, which
    // the walk reads before anything else of the frame.
    void StorePlainFrame(size_t slot, Tween& tween)
    {
        PlainFrame& frame = frames[slot];
        if (!tween.RunsPlain())
        {
            frame.render = nullptr;
            return;
        }
        frame = PlainFrame{};
        frame.render = tween._plainRender;
        frame.elapsed = tween._elapsed;
        frame.timeScale = tween._timeScale;
        frame.ignoreTimeScale = tween._ignoreTimeScale;
        frame.unitTimeScale = tween._timeScale == 1.0f;
        frame.hasTarget = tween._hasTarget;
        frame.values.CopyTiming(tween);
        if (PowerEases::Covers(tween._resolvedEase))
            frame.powerEase = static_cast<uint8_t>(tween._resolvedEase);
        if (tween._loops != 1)
        {
            // The loop's bounds as the tween's own check finds them in double precision, as the floats that
            // compare the same.
            const double duration = tween._loopDuration;
            LoopBounds& bounds = loops[slot];
            bounds.from = FloatAtLeast(duration * tween._loopIndex);
            bounds.start = tween._loopDuration * static_cast<float>(tween._loopIndex);
            bounds.duration = tween._loopDuration;
            frame.values.fullDuration =
                std::min(frame.values.fullDuration, FloatAtLeast(duration * (tween._loopIndex + 1)));
            frame.looping = true;
            frame.mirrored = tween._loopType == LoopType::Yoyo && tween._loopIndex % 2 == 1;
        }
        // The common float tween without snapping: its lerp and setter are called from the walk itself.
        if (FloatFrame::IsFloatTween(tween))
            frame.setter = frame.values.CopyValues(static_cast<const FloatTweener&>(tween));
        // A loop of several qualifies once its move left it incomplete, as every move within it leaves it, and
        // with its elapsed time inside the loop's bounds and not before its start: the steps never go back, so the
        // walk checks only the end. The only loop qualifies unless it is too short for a finite inverse.
        if (frame.setter != nullptr && frame.unitTimeScale && !frame.hasTarget && slot < held.size() &&
            (frame.looping ? !tween._complete && loops[slot].Holds(frame.elapsed)
                           : std::isfinite(frame.values.inverseLoopDuration)))
            HoldFloat(slot, static_cast<FloatTweener&>(tween));
        else if (frame.setter == nullptr && frame.unitTimeScale && !frame.hasTarget && frame.looping &&
                 !tween._complete && loops[slot].Holds(frame.elapsed))
            stepKinds[slot] = frame.ignoreTimeScale ? RenderedUnscaled : RenderedScaled;
        // A setter called through the tween (a held frame's has none here): the walk asks ahead for it.
        if (frame.setter != nullptr)
            ++coldSetters;
    }

    // Takes over the setter of the float tween in slot `slot`, whose plain frame was just stored, and makes its
    // held frame from that.
    void HoldFloat(size_t slot, FloatTweener& tween)
    {
        // A setter whose frame went during a walk stays where that walk keeps it until the walk is over: the
        // frame is plain without holding it.
        if (tween._setter.target<FloatSetterRelay>() != nullptr)
            return;
        PlainFrame& frame = frames[slot];
        HeldFloat& hot = held[slot];
        hot.setter = std::move(tween._setter);
        tween._setter = FloatSetterRelay{&hot.setter};
        hot.startValue = frame.values.startValue;
        hot.endValue = frame.values.endValue;
        hot.bound = frame.values.fullDuration;
        hot.elapsed = frame.elapsed;
        hot.powerEase = frame.powerEase;
        hot.looping = frame.looping;
        hot.mirrored = frame.mirrored;
        hot.inverseOrLoopStart = frame.looping ? loops[slot].start : frame.values.inverseLoopDuration;
        hot.loopDuration = loops[slot].duration;
        hot.loopIndex = tween._loopIndex;
        using NextLoop = HeldFloat::NextLoop;
        hot.nextLoop = tween._loopType == LoopType::Incremental ? NextLoop::FullWay
                       : tween._loops >= 0                      ? NextLoop::OfTheTween
                       : tween._loopType == LoopType::Yoyo      ? NextLoop::EndlessYoyo
                                                                : NextLoop::EndlessRestart;
        stepKinds[slot] = frame.ignoreTimeScale ? HeldUnscaled : HeldScaled;
        // The plain frame stays, for its ease and for the full path to see, but it calls no setter.
        frame.setter = nullptr;
    }

    // The held float frame of slot `slot` goes: its setter back to the tween, unless the tween was released
    // meanwhile (its relay gone), and then what it held goes.
    void ReturnSetter(size_t slot, FloatTweener& tween)
    {
        if (walking)
            returnAfterWalk.emplace_back(slot, &tween);
        else
            GiveBack(slot, tween);
    }
    void GiveBack(size_t slot, FloatTweener& tween)
    {
        HeldFloat& hot = held[slot];
        if (tween._setter)
            tween._setter = std::move(hot.setter);
        hot.setter = nullptr;
    }

    // Tells the tweens whose setters `held` keeps from slot `from` on where they are now.
    void RepointHeld(size_t from)
    {
        for (size_t slot = from; slot < held.size(); ++slot)
            if (IsHeld(stepKinds[slot]))
                static_cast<FloatTweener&>(*items[slot])._setter = FloatSetterRelay{&held[slot].setter};
    }

    // Gives every slot its held frame, telling the tweens held where their setters are if that moved them.
    void SizeHeld()
    {
        if (held.size() == items.size())
            return;
        const HeldFloat* before = held.data();
        held.resize(items.size());
        if (held.data() != before)
            RepointHeld(0);
    }

    // The next loop of the looping float tween in slot `slot`, whose step to `elapsed` left the loop of its frame:
    // moves it there as its own move does when that is the common case (a restart or yoyo loop, not the end, one
    // its frames stay plain in), makes the frame the one for that loop and writes the value. The setter is called
    // last, after everything of the tween and the frame is in place. False, with nothing changed: the full path.
    [[gnu::noinline]] bool EnterNextLoop(size_t slot, float elapsed)
    {
        HeldFloat& hot = held[slot];
        // Endless loops need nothing of the tween (a crossing frame of many tweens made together meets every one
        // of them); a finite number asks it for its end.
        using NextLoop = HeldFloat::NextLoop;
        float fullDuration = std::numeric_limits<float>::infinity();
        if (hot.nextLoop == NextLoop::FullWay)
            return false;
        if (hot.nextLoop == NextLoop::OfTheTween)
        {
            // Tweens made together cross together: the one some slots on is asked for, for its own crossing.
            if (slot + CrossingPrefetchDistance < items.size())
                if (const Tween* ahead = items[slot + CrossingPrefetchDistance].get())
                    __builtin_prefetch(&ahead->_fullDuration);
            fullDuration = items[slot]->_fullDuration;
        }
        if (!(elapsed < fullDuration))
            return false;
        // As the move finds the loop: the step left the loop of the last move, so by the division.
        const float loopDuration = hot.loopDuration;
        const double time = elapsed;
        const int loopIndex = static_cast<int>(std::min(std::floor(time / loopDuration), 2147483646.0));
        if (loopIndex >= Tween::MaxLoopsCheckedByBounds)
            return false;
        // A float tween's frames of that loop are plain (its restart does nothing), driven as the common float
        // tween's from a time inside its bounds and not before its start.
        const double duration = loopDuration;
        const float from = FloatAtLeast(duration * loopIndex);
        const float start = loopDuration * static_cast<float>(loopIndex);
        if (!(elapsed >= from) || !(elapsed >= start))
            return false;
        // The tween learns its loop and elapsed time from here; the plain frame's loop fields are not read while
        // the frame is held.
        hot.inverseOrLoopStart = start;
        hot.bound = std::min(fullDuration, FloatAtLeast(duration * (loopIndex + 1)));
        const bool yoyo = hot.nextLoop == NextLoop::EndlessYoyo ||
                          (hot.nextLoop == NextLoop::OfTheTween && items[slot]->_loopType == LoopType::Yoyo);
        hot.mirrored = yoyo && loopIndex % 2 == 1;
        hot.elapsed = elapsed;
        hot.loopIndex = loopIndex;
        FloatFrame::WriteBetween(hot.setter, hot.startValue, hot.endValue,
                                 frames[slot].EasedWithin(hot.FractionAt(elapsed)));
        return true;
    }

    // The tween that was in slot `slot` when the walk met it: the slot's, or the one moved away from it since.
    Tween* TweenOfSlot(size_t slot) const
    {
        if (Tween* tween = items[slot].get())
            return tween;
        for (const auto& [from, tween] : movedAway)
            if (from == slot)
                return tween;
        return nullptr;
    }

    // The tween's frame goes back to the full path, which reads the elapsed time the frame kept.
    void DropPlainFrame(Tween& tween)
    {
        const size_t slot = tween._slot;
        PlainFrame& frame = frames[slot];
        if (IsHeld(stepKinds[slot]))
        {
            tween._elapsed = held[slot].elapsed;
            tween._loopIndex = held[slot].loopIndex;
            tween._completedLoops = held[slot].loopIndex;
            ReturnSetter(slot, static_cast<FloatTweener&>(tween));
        }
        else if (frame.render != nullptr)
            tween._elapsed = frame.elapsed;
        frame = {};
        stepKinds[slot] = Other;
    }

    // The least float not below `value`: a float compares to it as to `value`.
    static float FloatAtLeast(double value)
    {
        float rounded = static_cast<float>(value);
        return static_cast<double>(rounded) < value ? std::nextafter(rounded, std::numeric_limits<float>::infinity())
                                                    : rounded;
    }
};

struct TweenManager::TweenState
{
    TweenList lists[TimingCount];
    // Root tweens filed by target and by id.
    std::unordered_map<const Object*, std::vector<Tween*>> index;
    std::vector<Ptr<Tween>> discarded;
    Ease defaultEase = Ease::Linear;
    // User code or a walk under way: compaction waits.
    int busy = 0;

    ~TweenState()
    {
        // Break the cycles that callbacks holding their own tween would leave at exit.
        for (auto& list : lists)
            for (auto& tween : list.items)
                if (tween)
                    tween->ReleaseAll();
    }
};

TweenManager::TweenState& TweenManager::State()
{
    static TweenState state;
    return state;
}

void TweenManager::Compact(TweenList& list, bool always)
{
    auto& state = State();
    if (list.dropped == 0 || list.walking || state.busy > 0)
        return;
    // A kill between walks compacts only once half the list is gone, so killing one by one stays cheap.
    if (!always && static_cast<size_t>(list.dropped) * 2 < list.items.size())
        return;
    size_t kept = 0;
    list.sequences = 0;
    list.coldSetters = 0;
    bool anyHeld = false;
    for (size_t i = 0; i < list.items.size(); ++i)
    {
        Ptr<Tween>& tween = list.items[i];
        if (!tween)
            continue;
        if (!tween->IsActive())
        {
            tween->_list = -1;
            state.discarded.push_back(std::move(tween));
            continue;
        }
        if (kept != i)
        {
            list.items[kept] = std::move(tween);
            list.items[kept]->_slot = static_cast<uint32_t>(kept);
            list.frames[kept] = list.frames[i];
            list.loops[kept] = list.loops[i];
            list.stepKinds[kept] = list.stepKinds[i];
            if (TweenList::IsHeld(list.stepKinds[i]))
            {
                // The slot left is empty: a killed or moved tween's frame went, its setter given back.
                TweenList::HeldFloat& to = list.held[kept];
                to = std::move(list.held[i]);
                list.stepKinds[i] = TweenList::Other;
                static_cast<FloatTweener&>(*list.items[kept])._setter = FloatSetterRelay{&to.setter};
            }
        }
        if (list.items[kept]->_isSequence)
            ++list.sequences;
        if (list.frames[kept].setter != nullptr)
            ++list.coldSetters;
        anyHeld |= TweenList::IsHeld(list.stepKinds[kept]);
        ++kept;
    }
    list.items.resize(kept);
    list.frames.resize(kept);
    list.loops.resize(kept);
    list.stepKinds.resize(kept);
    // A list left without float tweens lets their held frames' memory go.
    if (list.floatTweens == 0 && !anyHeld)
        std::vector<TweenList::HeldFloat>().swap(list.held);
    else if (list.held.size() > kept)
        list.held.resize(kept);
    list.dropped = 0;
}

void TweenManager::CompactAll(bool always)
{
    auto& state = State();
    if (state.busy > 0)
        return;
    for (auto& list : state.lists)
        Compact(list, always);
    if (state.discarded.empty())
        return;
    // Freed only now, with every list consistent: what the destructors do sees a settled manager.
    ++state.busy;
    for (auto& tween : state.discarded)
        tween->ReleaseAll();
    state.discarded.clear();
    --state.busy;
}

TweenManager::CallbackScope::CallbackScope() { ++State().busy; }

TweenManager::CallbackScope::~CallbackScope() { --State().busy; }

void TweenManager::Run(UpdateTiming timing, float deltaTime, float unscaledDeltaTime)
{
    auto& state = State();
    TweenList& list = state.lists[static_cast<int>(timing)];
    if (list.walking)
        return; // an update of the same timing from inside a callback
    // No setter of this list runs now: the slots made since its last walk get their held frames.
    if (list.floatTweens != 0)
        list.SizeHeld();
    list.walking = true;
    ++state.busy;
    const int listIndex = static_cast<int>(timing);
    const size_t count = list.items.size();
    // Nothing grows, moves or frees the held frames until the walk is over.
    TweenList::HeldFloat* const held = list.held.data();
    // The steps of the tweens of time scale 1, scaled and unscaled; from index 1 on, as the common float tween's
    // frame names its own.
    const float frameSteps[3] = {0.0f, Tween::FrameStep(deltaTime, 1.0f), Tween::FrameStep(unscaledDeltaTime, 1.0f)};
    const float* unitSteps = frameSteps + 1;
    // One slot of the walk.
    auto walkSlot = [&](size_t i) __attribute__((always_inline)) {
        // Slots by index throughout: a callback or setter may add tweens, which moves both arrays.
        TweenList::PlainFrame& frame = list.frames[i];
        Tween* tween = nullptr;
        try
        {
            const uint8_t kind = list.stepKinds[i];
            if (TweenList::IsHeld(kind))
            {
                // The common float tween, all its frame checks made when the frame was stored: only its held
                // frame is read (the plain one only for an ease `PowerEases` does not cover).
                TweenList::HeldFloat& hot = held[i];
                const float elapsed = hot.elapsed + frameSteps[kind];
                if (elapsed < hot.bound) [[likely]]
                {
                    hot.elapsed = elapsed;
                    // One ease and one write for both kinds of frame: the walk's code stays small.
                    const float fraction = hot.FractionAt(elapsed);
                    const float eased = PowerEases::Evaluate(
                        hot.powerEase, fraction, [&frame](float t) { return frame.values.EasedAtFraction(t); });
                    FloatFrame::WriteBetween(hot.setter, hot.startValue, hot.endValue, eased);
                    return;
                }
                // Past its loop's end: most often the next loop, entered here.
                if (hot.looping && list.EnterNextLoop(i, elapsed))
                    return;
            }
            else if (kind != TweenList::Other)
            {
                // As the looping frame below, its checks made when the frame was stored.
                const float elapsed = frame.elapsed + frameSteps[kind & TweenList::RenderedStepMask];
                if (elapsed < frame.values.fullDuration)
                {
                    // The frame keeps the elapsed time, as the common float tween's does (asked for, it is
                    // answered from here); a plain move leaves the tween as it was, incomplete.
                    tween = list.items[i].get();
                    frame.elapsed = elapsed;
                    const float fraction = list.loops[i].FractionFromStart(frame, elapsed);
                    const float eased =
                        frame.values.ease == &LinearEase ? fraction : frame.values.EasedAtFraction(fraction);
                    if (frame.render(*tween, eased))
                        return;
                    if (tween->_active)
                        tween->_complete = false;
                    return;
                }
            }
            else if (frame.render != nullptr)
            {
                tween = list.items[i].get();
                if (!frame.hasTarget || !tween->TargetLost())
                {
                    const float elapsed =
                        frame.elapsed + (frame.unitTimeScale
                                             ? unitSteps[frame.ignoreTimeScale ? 1 : 0]
                                             : Tween::FrameStep(frame.ignoreTimeScale ? unscaledDeltaTime : deltaTime,
                                                                frame.timeScale));
                    // `frame` is not read after a setter or render: what it does may move the frames.
                    if (!frame.looping)
                    {
                        if (elapsed < frame.values.fullDuration)
                        {
                            frame.elapsed = elapsed;
                            tween->_elapsed = elapsed;
                            if (frame.setter != nullptr)
                                frame.values.Write(*frame.setter, frame.values.EasedAt(elapsed));
                            else
                                frame.render(*tween, frame.values.EasedAtOrLinear(elapsed));
                            return;
                        }
                    }
                    else if (elapsed < frame.values.fullDuration && elapsed >= list.loops[i].from)
                    {
                        frame.elapsed = elapsed;
                        tween->_elapsed = elapsed;
                        const float eased = list.loops[i].EasedAt(frame, elapsed);
                        if (frame.setter != nullptr)
                            frame.values.Write(*frame.setter, eased);
                        else
                            frame.render(*tween, eased);
                        // As a move within one of several loops leaves it.
                        if (tween->_active)
                            tween->_complete = false;
                        return;
                    }
                }
            }
            // The full path moves the tween from its own elapsed time, and its frame is made again after.
            tween = list.items[i].get();
            if (tween == nullptr)
                return;
            if (frame.render != nullptr)
                list.DropPlainFrame(*tween);
            if (!tween->_active || !tween->_playing)
                return;
            tween->Advance(deltaTime, unscaledDeltaTime);
            if (tween->_list == listIndex && tween->_slot == i)
                list.StorePlainFrame(i, *tween);
        }
        catch (...)
        {
            // A setter or getter that throws would throw every frame: the tween is dropped.
            Detail::LogCurrentException();
            if (tween == nullptr)
                tween = list.TweenOfSlot(i);
            if (tween != nullptr)
                tween->KillInternal();
        }
    };
    // The tweens of a long list lie anywhere in memory: the setter a plain frame calls through its tween (which
    // holds what it writes to) is asked for some slots ahead, so that the walk does not wait for it. A list of
    // held frames only (their setters with them) asks for nothing.
    const size_t prefetchUntil =
        count >= MinSlotsPrefetched && (list.sequences != 0 || list.coldSetters != 0) ? count - PrefetchDistance : 0;
    size_t i = 0;
    if (list.sequences == 0)
    {
        // No sequence to look out for: the setter is asked for unchecked (none asks for a line that is never
        // there, which costs nothing).
        for (; i < prefetchUntil; ++i)
        {
            // A held frame has its setter with it.
            if (!TweenList::IsHeld(list.stepKinds[i + PrefetchDistance]))
            {
                const auto setter = reinterpret_cast<std::uintptr_t>(list.frames[i + PrefetchDistance].setter);
                __builtin_prefetch(reinterpret_cast<const void*>(setter));
                __builtin_prefetch(reinterpret_cast<const void*>(setter + sizeof(std::function<void(float)>) - 1));
            }
            walkSlot(i);
        }
    }
    for (; i < prefetchUntil; ++i)
    {
        // A held frame's plain frame has no setter.
        const TweenList::PlainFrame& ahead = list.frames[i + PrefetchDistance];
        if (const auto* setter = reinterpret_cast<const char*>(ahead.setter))
        {
            __builtin_prefetch(setter);
            __builtin_prefetch(setter + sizeof(std::function<void(float)>) - 1);
        }
        else if (ahead.render == &Sequence::RenderPlain)
        {
            // A sequence's replay reads the root first. (Its steps, and the setters they call, which the root
            // keeps, come in time without being asked for: asking for them as well made the walk slower.)
            list.items[i + PrefetchDistance]->PrefetchFrame(SequenceRootBytes);
        }
        walkSlot(i);
    }
    for (; i < count; ++i)
        walkSlot(i);
    for (const auto& [slot, tween] : list.returnAfterWalk)
        list.GiveBack(slot, static_cast<FloatTweener&>(*tween));
    list.returnAfterWalk.clear();
    --state.busy;
    list.walking = false;
    list.movedAway.clear();
    CompactAll(true);
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime)
{
    Run(UpdateTiming::Normal, deltaTime, unscaledDeltaTime);
}

void TweenManager::LateUpdate(float deltaTime, float unscaledDeltaTime)
{
    Run(UpdateTiming::Late, deltaTime, unscaledDeltaTime);
}

void TweenManager::FixedUpdate(float deltaTime, float unscaledDeltaTime)
{
    Run(UpdateTiming::Fixed, deltaTime, unscaledDeltaTime);
}

void TweenManager::ManualUpdate(float deltaTime, float unscaledDeltaTime)
{
    Run(UpdateTiming::Manual, deltaTime, unscaledDeltaTime);
}

int TweenManager::KillAll(bool complete)
{
    auto& state = State();
    int killed = 0;
    ++state.busy;
    for (int round = 0; round < MaxKillAllRounds; ++round)
    {
        int killedThisRound = 0;
        for (auto& list : state.lists)
        {
            // Slots by index: tweens made by the callbacks land behind and are met by this or the next round.
            for (size_t i = 0; i < list.items.size(); ++i)
            {
                Tween* tween = list.items[i].get();
                if (tween == nullptr || !tween->_active)
                    continue;
                tween->Kill(complete);
                ++killedThisRound;
            }
        }
        killed += killedThisRound;
        if (killedThisRound == 0)
            break;
    }
    --state.busy;
    CompactAll(true);
    return killed;
}

int TweenManager::Kill(const Object* targetOrId, bool complete)
{
    if (targetOrId == nullptr)
        return 0;
    auto& state = State();
    auto found = state.index.find(targetOrId);
    if (found == state.index.end())
        return 0;
    // Taken out first: tweens the callbacks make for the same object are not part of this kill.
    std::vector<Tween*> tweens = std::move(found->second);
    state.index.erase(found);
    for (Tween* tween : tweens)
        for (auto& slot : tween->_link->indexed)
            if (slot.key == targetOrId)
                slot.key = nullptr;
    int killed = 0;
    ++state.busy; // the lists keep every tween found alive until the kills are over
    for (Tween* tween : tweens)
    {
        if (!tween->_active)
            continue;
        tween->Kill(complete);
        ++killed;
    }
    --state.busy;
    CompactAll(false);
    return killed;
}

std::vector<Ptr<Tween>> TweenManager::TweensOf(const Object* targetOrId)
{
    std::vector<Ptr<Tween>> found;
    if (targetOrId == nullptr)
        return found;
    auto& state = State();
    auto entry = state.index.find(targetOrId);
    if (entry == state.index.end())
        return found;
    for (Tween* tween : entry->second)
        if (tween->_active)
            found.push_back(tween->SharedAs<Tween>());
    return found;
}

int TweenManager::ActiveTweenCount()
{
    int count = 0;
    for (auto& list : State().lists)
        for (auto& tween : list.items)
            if (tween && tween->_active)
                ++count;
    return count;
}

Ease TweenManager::DefaultEase() { return State().defaultEase; }

void TweenManager::SetDefaultEase(Ease ease) { State().defaultEase = ease; }

void TweenManager::Add(const Ptr<Tween>& tween)
{
    if (!tween || tween->_list >= 0 || tween->_nested || !tween->_active)
        return;
    TweenList& list = State().lists[static_cast<int>(tween->_timing)];
    tween->_list = static_cast<int>(tween->_timing);
    tween->_slot = static_cast<uint32_t>(list.items.size());
    list.items.push_back(tween);
    list.frames.emplace_back();
    list.loops.emplace_back();
    list.stepKinds.push_back(TweenList::Other);
    list.floatTweens += FloatFrame::IsFloatTween(*tween) ? 1 : 0;
    if (tween->_isSequence)
        ++list.sequences;
    Reindex(*tween);
}

void TweenManager::RemoveFromIndex(Tween& tween)
{
    auto& state = State();
    if (!tween._link)
        return;
    for (auto& slot : tween._link->indexed)
    {
        if (slot.key == nullptr)
            continue;
        auto entry = state.index.find(slot.key);
        if (entry != state.index.end())
        {
            // Swap-remove, telling the tween moved into the gap where it is now.
            std::vector<Tween*>& filed = entry->second;
            Tween* moved = filed.back();
            filed[slot.position] = moved;
            filed.pop_back();
            if (moved != &tween)
                for (auto& movedSlot : moved->_link->indexed)
                    if (movedSlot.key == slot.key)
                        movedSlot.position = slot.position;
            if (filed.empty())
                state.index.erase(entry);
        }
        slot.key = nullptr;
    }
}

void TweenManager::Forget(Tween& tween)
{
    RemoveFromIndex(tween);
    if (tween._list < 0)
        return;
    TweenList& list = State().lists[tween._list];
    ++list.dropped;
    list.floatTweens -= FloatFrame::IsFloatTween(tween) ? 1 : 0;
    list.DropPlainFrame(tween);
}

void TweenManager::SettingsChanged(Tween& tween)
{
    if (tween._list >= 0)
        State().lists[tween._list].DropPlainFrame(tween);
}

int TweenManager::LoopIndexOf(const Tween& tween, int otherwise)
{
    if (tween._list >= 0)
    {
        const TweenList& list = State().lists[tween._list];
        if (TweenList::IsHeld(list.stepKinds[tween._slot]))
            return list.held[tween._slot].loopIndex;
    }
    return otherwise;
}

float TweenManager::ElapsedOf(const Tween& tween)
{
    if (tween._list >= 0)
    {
        const TweenList& list = State().lists[tween._list];
        if (TweenList::IsHeld(list.stepKinds[tween._slot]))
            return list.held[tween._slot].elapsed;
        const TweenList::PlainFrame& frame = list.frames[tween._slot];
        if (frame.render != nullptr)
            return frame.elapsed;
    }
    return tween._elapsed;
}

void TweenManager::Unregister(Tween& tween)
{
    if (tween._list < 0)
        return;
    Forget(tween);
    TweenList& list = State().lists[tween._list];
    // The sequence holds the tween now; the empty slot is dropped at the next compaction.
    list.items[tween._slot].reset();
    tween._list = -1;
}

void TweenManager::Reindex(Tween& tween)
{
    auto& state = State();
    RemoveFromIndex(tween);
    if (!tween._link)
        return;
    const Object* keys[2] = {tween._hasTarget ? tween._link->targetRaw : nullptr, tween._link->id};
    if (keys[1] == keys[0])
        keys[1] = nullptr;
    for (int k = 0; k < 2; ++k)
    {
        if (keys[k] == nullptr)
            continue;
        std::vector<Tween*>& filed = state.index[keys[k]];
        tween._link->indexed[k] = {keys[k], static_cast<uint32_t>(filed.size())};
        filed.push_back(&tween);
    }
}

void TweenManager::MoveToTiming(Tween& tween, UpdateTiming timing)
{
    auto& state = State();
    TweenList& from = state.lists[tween._list];
    // The walk of the old list meets an empty slot; the new list's walk meets it from its next update on.
    Ptr<Tween> held = std::move(from.items[tween._slot]);
    from.DropPlainFrame(tween);
    if (from.walking)
        from.movedAway.emplace_back(tween._slot, &tween);
    ++from.dropped;
    from.floatTweens -= FloatFrame::IsFloatTween(tween) ? 1 : 0;
    TweenList& to = state.lists[static_cast<int>(timing)];
    tween._list = static_cast<int>(timing);
    tween._slot = static_cast<uint32_t>(to.items.size());
    to.items.push_back(std::move(held));
    to.frames.emplace_back();
    to.loops.emplace_back();
    to.stepKinds.push_back(TweenList::Other);
    to.floatTweens += FloatFrame::IsFloatTween(tween) ? 1 : 0;
    if (tween._isSequence)
        ++to.sequences;
}

namespace Tweens
{
Ptr<Sequence> NewSequence()
{
    auto sequence = MakeObject<Sequence>();
    TweenManager::Add(sequence);
    return sequence;
}
} // namespace Tweens

} // namespace Engine
