#pragma once

#include <memory>

#include "core/globalmanager/DefaultGame.h"
#include "platform/runtime/Runtime.h"

namespace Bench
{

/// An engine with one root object in a scene, for the duration of a benchmark; the log stays off the console.
class BenchGame
{
public:
    /// Runs `startFrames` frames after making the root (2 start its frame routine).
    explicit BenchGame(int startFrames = 0);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Ptr<Vesk::Core::GlobalManager::DefaultGame> root;
};

} // namespace Bench
