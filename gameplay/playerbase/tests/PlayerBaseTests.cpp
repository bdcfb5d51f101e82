/*
 * Tests the player's base together with its lives display, without moving anything through a
 * scene. Enter dispatches the area's signal by hand, which sets off the whole chain of damage,
 * lives and termination. The fixture's listeners count hits, deaths and terminated entities and
 * record every announced number of lives.
 */
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/battle/ABattleEntity.h"
#include "gameplay/battle/BattleEntityAreaDetector.h"
#include "gameplay/playerbase/PlayerController.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Text.h"

namespace Cogfront::PlayerBaseTests
{
namespace
{

// An enemy whose right to damage the base can be switched for each case.
class Walker final : public ABattleEntity
{
public:
    bool DamagesBase() const override { return Damages; }
    bool Damages = true;
};

class PlayerBaseTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        const auto base = Engine::GameObject::Create("Base");
        area = base->AddComponent<BattleEntityAreaDetector>();
        player = base->AddComponent<PlayerController>();
        // The area must be known before Initialize, which is where the base starts watching it.
        player->SetDestroyArea(area);
        lives = base->AddComponent<PlayerLivesDisplay>();
        text = Engine::GameObject::Create("Lives")->AddComponent<Engine::Text>();
        lives->SetLivesText(text);
        player->OnLivesChanged().AddListener([this](int32_t count) { changes.push_back(count); });
        player->OnTakeDamage().AddListener([this] { ++hits; });
        player->OnDied().AddListener([this] { ++deaths; });
    }

    Engine::Ptr<Walker> Enter(int32_t team, bool damages)
    {
        const auto walker = Engine::GameObject::Create("Walker")->AddComponent<Walker>();
        walker->Initialize(team, 1.0f);
        walker->Damages = damages;
        // Attached before the entity enters, because the base terminates it during the dispatch
        // below.
        walker->Terminated().AddListener([this] { ++terminated; });
        area->EntityEntered().Dispatch(walker);
        return walker;
    }

    Engine::Ptr<BattleEntityAreaDetector> area;
    Engine::Ptr<PlayerController> player;
    Engine::Ptr<PlayerLivesDisplay> lives;
    Engine::Ptr<Engine::Text> text;
    std::vector<int32_t> changes;
    int hits = 0;
    int deaths = 0;
    int terminated = 0;
};

TEST_F(PlayerBaseTest, ThreeHitsTakeTheThreeLivesAndTheBaseDiesOnce)
{
    player->SetBaseLives(3);
    player->Initialize();
    lives->Initialize(player);
    EXPECT_EQ(text->text(), "3");
    // Drops the 3 announced by Initialize, leaving only the changes made by hits.
    changes.clear();
    for (int i = 0; i < 3; ++i)
        Enter(1, true);
    EXPECT_EQ(changes, (std::vector<int32_t>{2, 1, 0}));
    EXPECT_EQ(hits, 3);
    // The first two hits leave 2 and 1 lives; only the third reaches 0 and tells of the death.
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(terminated, 3) << "every enemy that hit the base ends there";
    EXPECT_EQ(text->text(), "0");
}

TEST_F(PlayerBaseTest, OnlyEnemiesThatDamageTheBaseCostALife)
{
    struct Case
    {
        int32_t team;
        bool damages;
        int32_t lives;
    };
    // An enemy that may not damage the base and an entity of team 0 both leave the 2 lives alone;
    // only the last case costs one.
    for (const Case& c : {Case{1, false, 2}, Case{0, true, 2}, Case{1, true, 1}})
    {
        SCOPED_TRACE(testing::Message() << "team " << c.team << ", damages " << c.damages);
        player->SetBaseLives(2);
        // The player is reused, so the same delegate is added once per case. The third case still
        // expects a single life lost, which holds only if repeated adding does not multiply the
        // calls.
        player->Initialize();
        terminated = 0;
        Enter(c.team, c.damages);
        EXPECT_EQ(player->CurrentLives(), c.lives);
        // An entity is terminated exactly when it cost a life: 2 - 2 = 0 for the first two cases,
        // 2 - 1 = 1 for the last.
        EXPECT_EQ(terminated, 2 - c.lives);
    }
}

TEST_F(PlayerBaseTest, ABigHitStopsAtNoLives)
{
    player->SetBaseLives(2);
    player->Initialize();
    // One blow larger than the lives left is still one change, from 2 straight to 0, and one
    // death.
    player->Damage(5);
    EXPECT_EQ(player->CurrentLives(), 0);
    EXPECT_EQ(changes.back(), 0);
    EXPECT_EQ(deaths, 1);
}

} // namespace
} // namespace Cogfront::PlayerBaseTests
