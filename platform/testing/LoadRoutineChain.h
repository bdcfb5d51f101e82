#pragma once

// Routines that wait on each other the way the game's start-up does while its loader loads, for tests of what
// happens to such a chain when the game quits or its routines are stopped.

#include <memory>
#include <optional>
#include <vector>

#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Engine::LoadRoutineChain
{

/// What the routines of a test did: frames destroyed, and bodies that went on past a wait.
struct Probe
{
    int Destroyed = 0;
    int Resumed = 0;
};

/// Counts the destruction of the coroutine frame holding it.
struct FrameGuard
{
    Probe* Owner;
    ~FrameGuard() { ++Owner->Destroyed; }
};

/// A load item as the loader has them: others wait for Done, and the routine loading it keeps it alive.
struct Item
{
    TaskCompletionSource<> Done;
    std::vector<std::shared_ptr<Item>> Dependencies;
    /// Frames its content takes once its dependencies are done; none: the content waits for ever.
    std::optional<int> ContentFrames;
};

/// Waits for the item's dependencies, then its content, then completes its Done.
Task<> LoadItem(std::shared_ptr<Item> item, Probe* probe);

/// Loads all items at once and waits for them all.
Task<> LoadAll(std::vector<std::shared_ptr<Item>> items, Probe* probe);

/// Four frames: this one, LoadAll and an item routine for each of two items, the second depending on the first
/// (whose content takes `contentFrames`). Once the first item's content wait is dropped, the second item's frame,
/// through its item, keeps the first item's source alive: the rest wait on each other for ever.
Task<> StartUp(Probe* probe, std::optional<int> contentFrames = std::nullopt);

} // namespace Engine::LoadRoutineChain
