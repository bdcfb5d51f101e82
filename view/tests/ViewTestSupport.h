#pragma once

#include <string>
#include <vector>

#include "core/testing/GameTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "view/screens/ScreenDefinition.h"
#include "view/screens/ScreenManager.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

namespace ViewTests
{

using GameTests::AGame;
using GameTests::Journal;
using Vesk::View::ScreenDefinition;
using Vesk::View::ScreenManager;
using Vesk::View::WindowDefinition;
using Vesk::View::WindowManager;

/// A root object, scenes "Menu" and "Shop" in the build list, and helpers to make managers and definitions.
class ViewFixture : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameTests::GameFixture::SetUp();
        CreateGame();
        for (const char* name : {"Menu", "Shop"})
            Engine::SceneManager::AddToBuildList(name, [](Engine::Scene&) {});
    }

    /// A screen definition of the build-list scene `scene`.
    static Engine::Ptr<ScreenDefinition> Screen(const std::string& id, const std::string& scene)
    {
        auto screen = Engine::MakeObject<ScreenDefinition>();
        screen->SetUniqueID(id);
        screen->SetScenePath(scene);
        return screen;
    }

    /// A window definition whose template is an object named `name`.
    static Engine::Ptr<WindowDefinition> Window(const std::string& name)
    {
        auto window = Engine::MakeObject<WindowDefinition>();
        window->SetUniqueID(name);
        window->SetPrefab(Engine::Prefab::FromBuilder(name, [name]() { return Engine::GameObject::Create(name); }));
        return window;
    }

    /// A manager of type M on a new object, loaded (so registered).
    template <class M> Engine::Ptr<M> LoadedManager(const std::string& name)
    {
        auto manager = Engine::GameObject::Create(name)->AddComponent<M>();
        EXPECT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
        return manager;
    }

    /// Steps frames until `task` completes (at most `maxFrames`).
    template <class T> void StepUntil(const Engine::Task<T>& task, int maxFrames = 10)
    {
        for (int frame = 0; frame < maxFrames && !task.IsCompleted(); ++frame)
            Step();
    }
};

} // namespace ViewTests
