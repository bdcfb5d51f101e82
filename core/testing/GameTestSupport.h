#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/globalmanager/AGame.h"
#include "core/globalmanager/DefaultGame.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"

namespace GameTests
{

using Vesk::Core::GlobalManager::AGame;

/// A root whose quit and pause fan-outs a test can trigger without shutting the engine down.
class TestGame final : public Vesk::Core::GlobalManager::DefaultGame
{
public:
    /// Runs the root's own quit step (quitting flag, then quit handlers).
    void SimulateQuit() { OnApplicationQuit(); }
    /// Runs the root's own pause step (pause handlers).
    void SimulatePause(bool paused) { OnApplicationPause(paused); }
    /// The root's diagnostic lookup of a related service type.
    template <class T, class TService>
    bool TryCompatibleService(Engine::Ptr<TService>& service, const Engine::TypeRegistry& types)
    {
        return TryGetAnyCompatibleService<T, TService>(service, types);
    }
};

/// What the doubles of a test did, in order.
inline std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

/// Number of elements one walk of a sequence yields.
template <class Sequence> int CountOf(const Sequence& sequence)
{
    int count = 0;
    for (auto it = sequence.begin(); it != sequence.end(); ++it)
        ++count;
    return count;
}

/// An engine per test, fresh root statics, and a root object made in the test scene.
class GameFixture : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        Engine::EngineFixture::SetUp();
        AGame::ResetStaticState();
        Journal().clear();
    }

    void TearDown() override
    {
        game.reset();
        Engine::EngineFixture::TearDown();
        AGame::ResetStaticState();
    }

    /// Makes a root of type G on a new object and keeps it as `game`.
    template <class G = TestGame> Engine::Ptr<G> CreateGame(const std::string& name = "Game")
    {
        auto root = Engine::GameObject::Create(name)->AddComponent<G>();
        game = root;
        return root;
    }

    Engine::Ptr<AGame> game;
};

} // namespace GameTests
