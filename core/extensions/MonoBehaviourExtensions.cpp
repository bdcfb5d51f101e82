/*
 * Builds routines that wait for a time, a number of frames, the end of a frame or a condition and
 * then call an action, and sorts the children of a transform. Each Invoke method first checks its
 * action, then the behaviour, and starts the matching Execute routine on it. The routines take
 * their arguments by value, so the callables live in the coroutine's own frame after the starting
 * call has returned.
 */
#include "core/extensions/MonoBehaviourExtensions.h"

#include <vector>

#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Core::ExtensionMethods::MonoBehaviourExtensions
{

namespace
{

// Refuses an empty function at the call itself; otherwise it would fail only when the wait is over
// and the routine calls it.
void RequireAction(const std::function<void()>& action)
{
    if (!action)
        throw Engine::ArgumentNullException("Value cannot be null.");
}

MonoBehaviour& RequireBehaviour(const Ptr<MonoBehaviour>& behaviour)
{
    if (!behaviour)
        throw Engine::NullReferenceException();
    return *behaviour;
}

using Children = std::vector<Ptr<Engine::Transform>>;

// Merge sort: its loops are bounded by the ranges alone, so a comparison that is not a strict weak
// order gives some order but never reads outside the list (std::sort may).
void MergeSort(Children& items, Children& scratch, size_t begin, size_t end, const TransformComparison& comparison)
{
    // Ranges of zero or one element are already sorted; this ends the recursion and covers an
    // empty child list.
    if (end - begin < 2)
        return;
    size_t middle = begin + (end - begin) / 2;
    MergeSort(items, scratch, begin, middle, comparison);
    MergeSort(items, scratch, middle, end, comparison);
    size_t left = begin;
    size_t right = middle;
    size_t out = begin;
    // The right element goes first only when it compares strictly less, so on a tie the left one
    // keeps its place. Merging 1, 4 with 1, 3 gives left 1, right 1, 3, 4.
    while (left < middle && right < end)
        scratch[out++] = comparison(items[right], items[left]) < 0 ? items[right++] : items[left++];
    while (left < middle)
        scratch[out++] = items[left++];
    while (right < end)
        scratch[out++] = items[right++];
    // The merged range must be back in items before returning, since the calling level merges from
    // there.
    for (size_t i = begin; i < end; ++i)
        items[i] = std::move(scratch[i]);
}

} // namespace

IEnumerator ExecuteAfterTime(std::function<void()> action, float delay)
{
    co_yield Engine::WaitForSeconds(delay);
    action();
}

IEnumerator ExecuteAfterTimeRealtime(std::function<void()> action, float delay)
{
    co_yield Engine::WaitForSecondsRealtime(delay);
    action();
}

IEnumerator ExecuteAfterFrames(std::function<void()> action, int frames)
{
    // Yields once per frame waited: frames = 2 resumes twice before the action, and zero or less
    // skips the loop.
    for (int waited = 0; waited < frames; ++waited)
        co_yield nullptr;
    action();
}

IEnumerator ExecuteOnEndOfFrame(std::function<void()> action)
{
    co_yield Engine::WaitForEndOfFrame();
    action();
}

IEnumerator ExecuteOnNextEndOfFrame(std::function<void()> action)
{
    // Leaves the current frame first; without this step the wait below could end in the frame that
    // started the routine.
    co_yield nullptr;
    co_yield Engine::WaitForEndOfFrame();
    action();
}

IEnumerator ExecuteOnPredicate(std::function<bool()> predicate, std::function<void()> action)
{
    // The predicate moves into the wait object, while the action stays with the routine until the
    // wait ends.
    co_yield Engine::WaitUntil(std::move(predicate));
    action();
}

Ptr<Coroutine> InvokeAfterTime(const Ptr<MonoBehaviour>& behaviour, std::function<void()> action, float time)
{
    RequireAction(action);
    return RequireBehaviour(behaviour).StartCoroutine(ExecuteAfterTime(std::move(action), time));
}

Ptr<Coroutine> InvokeAfterTimeRealtime(const Ptr<MonoBehaviour>& behaviour, std::function<void()> action, float time)
{
    RequireAction(action);
    return RequireBehaviour(behaviour).StartCoroutine(ExecuteAfterTimeRealtime(std::move(action), time));
}

Ptr<Coroutine> InvokeInFrames(const Ptr<MonoBehaviour>& behaviour, std::function<void()> action, int frames)
{
    RequireAction(action);
    return RequireBehaviour(behaviour).StartCoroutine(ExecuteAfterFrames(std::move(action), frames));
}

Ptr<Coroutine> InvokeNextFrame(const Ptr<MonoBehaviour>& behaviour, std::function<void()> action)
{
    RequireAction(action);
    // A single yield puts the action one frame later.
    return RequireBehaviour(behaviour).StartCoroutine(ExecuteAfterFrames(std::move(action), 1));
}

Ptr<Coroutine> InvokeOnEndOfFrame(const Ptr<MonoBehaviour>& behaviour, std::function<void()> action)
{
    RequireAction(action);
    return RequireBehaviour(behaviour).StartCoroutine(ExecuteOnEndOfFrame(std::move(action)));
}

Ptr<Coroutine> InvokeNextEndOfFrame(const Ptr<MonoBehaviour>& behaviour, std::function<void()> action)
{
    RequireAction(action);
    return RequireBehaviour(behaviour).StartCoroutine(ExecuteOnNextEndOfFrame(std::move(action)));
}

Ptr<Coroutine> InvokeWhen(const Ptr<MonoBehaviour>& behaviour, std::function<bool()> predicate,
                          std::function<void()> action)
{
    RequireAction(action);
    return RequireBehaviour(behaviour).StartCoroutine(ExecuteOnPredicate(std::move(predicate), std::move(action)));
}

void SortChildren(const Ptr<Engine::Transform>& transform, const TransformComparison& comparison)
{
    if (!transform)
        throw Engine::NullReferenceException();
    // The children are copied out first, because setting sibling indices reorders the list that
    // GetChild reads.
    Children children;
    children.reserve(static_cast<size_t>(transform->childCount()));
    for (int i = 0; i < transform->childCount(); ++i)
        children.push_back(transform->GetChild(i));
    // The merge writes scratch by index, so it needs the full size and not just reserved capacity.
    Children scratch(children.size());
    MergeSort(children, scratch, 0, children.size(), comparison);
    // Indices are given in ascending order, so each child is placed behind those already in
    // position.
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->SetSiblingIndex(static_cast<int>(i));
}

} // namespace Vesk::Core::ExtensionMethods::MonoBehaviourExtensions
