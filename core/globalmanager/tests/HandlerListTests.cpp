#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/globalmanager/HandlerList.h"

namespace HandlerListTests
{

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Vesk::Core::GlobalManager::HandlerList;

/// A handler that journals its name and can run an action when called.
class Handler : public Engine::Object
{
public:
    Handler(std::string name, std::vector<std::string>& journal) : _name(std::move(name)), _journal(&journal) {}
    void Call()
    {
        _journal->push_back(_name);
        if (Action)
            Action();
    }

    std::function<void()> Action;

private:
    std::string _name;
    std::vector<std::string>* _journal;
};

class HandlerListTest : public ::testing::Test
{
protected:
    Engine::Ptr<Handler> Make(const std::string& name) { return Engine::MakeObject<Handler>(name, journal); }
    void Pass()
    {
        list.ForEach([](Handler& handler) { handler.Call(); });
    }

    std::vector<std::string> journal;
    HandlerList<Handler> list;
};

TEST_F(HandlerListTest, CallsInRegistrationOrderWithDuplicatesAndRemovesTheFirstOccurrence)
{
    auto a = Make("a");
    auto b = Make("b");
    list.Add(a);
    list.Add(b);
    list.Add(a);
    list.Add(nullptr);
    EXPECT_EQ(list.Count(), 3u);
    Pass();
    EXPECT_THAT(journal, ElementsAre("a", "b", "a"));

    journal.clear();
    EXPECT_TRUE(list.Remove(a));
    EXPECT_FALSE(list.Remove(Make("never added")));
    Pass();
    EXPECT_THAT(journal, ElementsAre("b", "a"));
}

TEST_F(HandlerListTest, AddUniqueRefusesWhatIsThereAndNull)
{
    auto a = Make("a");
    EXPECT_TRUE(list.AddUnique(a));
    EXPECT_FALSE(list.AddUnique(a));
    EXPECT_FALSE(list.AddUnique(nullptr));
    EXPECT_TRUE(list.Contains(a));
    EXPECT_EQ(list.Count(), 1u);
}

// Removing at or before the walking position shifts the rest down, so the next one misses the pass.
TEST_F(HandlerListTest, RemovalDuringAPassAtOrBeforeThePositionSkipsTheNextHandler)
{
    struct Case
    {
        int removed;                       // index removed while "b" (index 1) is being called
        std::vector<std::string> expected; // called in that pass
    };
    const Case cases[] = {{0, {"a", "b", "d"}}, {1, {"a", "b", "d"}}, {2, {"a", "b", "d"}}, {3, {"a", "b", "c"}}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE("removing index " + std::to_string(test.removed));
        HandlerList<Handler> handlers;
        std::vector<Engine::Ptr<Handler>> added{Make("a"), Make("b"), Make("c"), Make("d")};
        for (const auto& handler : added)
            handlers.Add(handler);
        Engine::Weak<Handler> removed = added[test.removed];
        added[1]->Action = [&handlers, removed] { handlers.Remove(removed.lock()); };
        journal.clear();

        handlers.ForEach([](Handler& handler) { handler.Call(); });
        EXPECT_THAT(journal, ElementsAreArray(test.expected));
    }
}

TEST_F(HandlerListTest, AHandlerAddedDuringAPassIsCalledInIt)
{
    auto adder = Make("adder");
    auto late = Make("late");
    adder->Action = [this, late] { list.Add(late); };
    list.Add(adder);
    Pass();
    EXPECT_THAT(journal, ElementsAre("adder", "late"));
}

TEST_F(HandlerListTest, ARemovedHandlerHeldOnlyByTheListLivesUntilTheOutermostPassEnds)
{
    Engine::Weak<Handler> watch;
    bool aliveAfterRemoval = false;
    bool aliveAfterInnerPass = false;
    {
        auto self = Make("self");
        watch = self;
        self->Action = [this, &watch, &aliveAfterRemoval] {
            list.Remove(watch.lock());
            aliveAfterRemoval = !watch.expired();
        };
        auto outer = Make("outer");
        outer->Action = [this, &watch, &aliveAfterInnerPass, outer = Engine::Weak<Handler>(outer)] {
            list.Remove(outer.lock()); // a nested pass runs "self", which removes itself
            Pass();
            aliveAfterInnerPass = !watch.expired();
        };
        list.Add(outer);
        list.Add(self);
    }

    Pass();
    EXPECT_TRUE(aliveAfterRemoval);
    EXPECT_TRUE(aliveAfterInnerPass) << "only the outermost pass releases";
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(list.Count(), 0u);
}

TEST_F(HandlerListTest, AThrowingHandlerStillEndsThePass)
{
    Engine::Weak<Handler> watch;
    {
        auto thrower = Make("thrower");
        watch = thrower;
        thrower->Action = [this, &watch] {
            list.Remove(watch.lock());
            throw std::runtime_error("failed");
        };
        list.Add(thrower);
    }

    EXPECT_THROW(Pass(), std::runtime_error);
    EXPECT_TRUE(watch.expired()) << "the pass ended and released what was removed in it";

    // Outside any pass again: a removal releases at once.
    auto later = Make("later");
    Engine::Weak<Handler> laterWatch = later;
    list.Add(later);
    later.reset();
    list.Remove(laterWatch.lock());
    EXPECT_TRUE(laterWatch.expired());
}

} // namespace HandlerListTests
