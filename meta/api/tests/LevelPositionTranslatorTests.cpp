/*
 * Checks how translators register as a game service when two levels overlap: the newest takes the
 * place, and an older one leaving must not clear it.
 */
#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "meta/api/LevelPositionTranslator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"

namespace Cogfront::LevelPositionTranslatorTests
{
namespace
{

using Vesk::Core::GlobalManager::AGame;

class LevelPositionTranslatorTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // The service lookups below go through the game, so it has to exist before a translator is
        // added.
        CreateGame();
    }
};

TEST_F(LevelPositionTranslatorTest, AnOldLevelsTranslatorGoingAwayLeavesTheNewOneRegisteredAndLogsNothing)
{
    const auto old = Engine::GameObject::Create("OldLevelCamera")->AddComponent<LevelPositionTranslator>();
    EXPECT_EQ(AGame::Service<LevelPositionTranslator>(), old);
    const auto current = Engine::GameObject::Create("LevelCamera")->AddComponent<LevelPositionTranslator>();
    EXPECT_EQ(AGame::Service<LevelPositionTranslator>(), current);

    Engine::Destroy(old->gameObject());
    // The step lets the destruction take effect before the service is looked up.
    Step();
    EXPECT_EQ(AGame::Service<LevelPositionTranslator>(), current);
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Warning).empty());
    // Destroying the registered translator does empty the service.
    Engine::Destroy(current->gameObject());
    Step();
    EXPECT_EQ(AGame::Service<LevelPositionTranslator>(), nullptr);
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Warning).empty());
}

} // namespace
} // namespace Cogfront::LevelPositionTranslatorTests
