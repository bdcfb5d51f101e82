#include <algorithm>
#include <cstddef>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/globalmanager/HandlerList.h"
#include "core/globalmanager/tests/JournalingTarget.h"

namespace HandlerListTests
{

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Vesk::Core::GlobalManager::HandlerList;

using Handler = GlobalManagerTests::JournalingTarget;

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

// Each removal at or before the walking position makes one more of the following handlers miss the pass,
// as if the rest had shifted down; a removal after it only drops that handler.
TEST_F(HandlerListTest, RemovalDuringAPassAtOrBeforeThePositionSkipsTheNextHandlers)
{
    struct Case
    {
        std::vector<int> removed;          // indices removed, in order, while "b" (index 1) is being called
        std::vector<std::string> expected; // called in that pass
    };
    const Case cases[] = {
        {{0}, {"a", "b", "d", "e"}}, {{1}, {"a", "b", "d", "e"}}, {{2}, {"a", "b", "d", "e"}},
        {{3}, {"a", "b", "c", "e"}}, {{0, 1}, {"a", "b", "e"}},   {{0, 2}, {"a", "b", "e"}},
        {{2, 0}, {"a", "b", "e"}},   {{2, 3}, {"a", "b", "e"}},   {{0, 1, 2, 3}, {"a", "b"}},
        {{4, 3}, {"a", "b", "c"}},   {{0, 1, 2}, {"a", "b"}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE("removing " + ::testing::PrintToString(test.removed));
        HandlerList<Handler> handlers;
        std::vector<Engine::Ptr<Handler>> added{Make("a"), Make("b"), Make("c"), Make("d"), Make("e")};
        for (const auto& handler : added)
            handlers.Add(handler);
        std::vector<Engine::Weak<Handler>> removed;
        for (int index : test.removed)
            removed.push_back(added[index]);
        added[1]->Action = [&handlers, removed] {
            for (const auto& handler : removed)
                handlers.Remove(handler.lock());
        };
        journal.clear();

        handlers.ForEach([](Handler& handler) { handler.Call(); });
        EXPECT_THAT(journal, ElementsAreArray(test.expected));
        EXPECT_EQ(handlers.Count(), 5 - test.removed.size());
    }
}

TEST_F(HandlerListTest, ARemovalInANestedPassAlsoMovesTheOuterPassOn)
{
    // The outer pass stands at "b" when the nested pass (run by "b") removes "a": the outer one then
    // misses "c", while the nested pass itself stood at "a" and misses "b".
    auto a = Make("a");
    auto b = Make("b");
    auto c = Make("c");
    auto d = Make("d");
    bool nested = false;
    a->Action = [this, &nested, a = Engine::Weak<Handler>(a)] {
        if (nested)
            list.Remove(a.lock());
    };
    b->Action = [this, &nested] {
        if (nested)
            return;
        nested = true;
        journal.push_back("(");
        Pass();
        journal.push_back(")");
    };
    for (const auto& handler : {a, b, c, d})
        list.Add(handler);

    Pass();
    EXPECT_THAT(journal, ElementsAre("a", "b", "(", "a", "c", "d", ")", "d"));
}

TEST_F(HandlerListTest, RemovingAHandlerAddedTwiceTakesItsFirstOccurrenceDuringAPass)
{
    auto a = Make("a");
    auto b = Make("b");
    auto c = Make("c");
    b->Action = [this, a = Engine::Weak<Handler>(a)] { list.Remove(a.lock()); };
    for (const auto& handler : {a, b, c, a})
        list.Add(handler);

    Pass(); // the first "a" goes, before the position: "c" misses the pass, the second "a" does not
    EXPECT_THAT(journal, ElementsAre("a", "b", "a"));
    EXPECT_TRUE(list.Contains(a));

    journal.clear();
    b->Action = nullptr;
    Pass();
    EXPECT_THAT(journal, ElementsAre("b", "c", "a"));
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

/// The list as it first was: removals shift the later handlers down, so the walking index
/// passes over the one after a removal at or before it. The slot list must call exactly what this one does.
class ShiftingList
{
public:
    void Add(const Engine::Ptr<Handler>& handler)
    {
        if (handler)
            _handlers.push_back(handler);
    }
    bool Remove(const Engine::Ptr<Handler>& handler)
    {
        auto found = std::find(_handlers.begin(), _handlers.end(), handler);
        if (found == _handlers.end())
            return false;
        _handlers.erase(found);
        return true;
    }
    bool Contains(const Engine::Ptr<Handler>& handler) const
    {
        return std::find(_handlers.begin(), _handlers.end(), handler) != _handlers.end();
    }
    std::size_t Count() const { return _handlers.size(); }
    template <class Call> void ForEach(Call&& call)
    {
        for (std::size_t index = 0; index < _handlers.size(); ++index)
        {
            Engine::Ptr<Handler> handler = _handlers[index];
            call(*handler);
        }
    }

private:
    std::vector<Engine::Ptr<Handler>> _handlers;
};

struct Script
{
    unsigned seed;
    int handlers;    // distinct handlers
    int entries;     // entries added before the first pass (duplicates likely)
    int removalOdds; // out of 8, per call: remove a random handler; 1 in 8 add one, 1 in 8 nest a pass
};

// Runs the same random script on `List`: handlers that, when called, remove or add handlers (themselves
// too) or run a nested pass; between passes, removals and additions outside any pass. Journals the calls,
// the pass brackets, and after each pass the count and which handlers are in the list.
template <class List> std::vector<std::string> RunScript(const Script& script)
{
    std::vector<std::string> journal;
    List list;
    std::mt19937 random(script.seed);
    std::vector<Engine::Ptr<Handler>> pool;
    for (int index = 0; index < script.handlers; ++index)
        pool.push_back(Engine::MakeObject<Handler>("h" + std::to_string(index), journal));
    auto any = [&]() -> const Engine::Ptr<Handler>& { return pool[random() % pool.size()]; };
    int depth = 0;
    int budget = 300;
    std::function<void()> pass = [&] {
        ++depth;
        journal.push_back("(");
        list.ForEach([](Handler& handler) { handler.Call(); });
        journal.push_back(")");
        --depth;
    };
    for (const auto& handler : pool)
        handler->Action = [&] {
            if (--budget < 0)
                return;
            const int roll = static_cast<int>(random() % 8);
            if (roll < script.removalOdds)
                list.Remove(any());
            else if (roll == script.removalOdds)
                list.Add(any());
            else if (roll == script.removalOdds + 1 && depth < 3)
                pass();
        };
    for (int entry = 0; entry < script.entries; ++entry)
        list.Add(any());
    for (int round = 0; round < 4; ++round)
    {
        pass();
        journal.push_back(std::to_string(list.Count()));
        for (const auto& handler : pool)
            journal.push_back(list.Contains(handler) ? "+" : "-");
        for (int change = 0; change < script.handlers / 2; ++change)
        {
            list.Remove(any());
            if (change % 3 == 0)
                list.Add(any());
        }
    }
    for (const auto& handler : pool)
        handler->Action = nullptr; // the actions refer to this frame's locals
    return journal;
}

TEST(HandlerListScriptTest, CallsExactlyWhatTheShiftingListCalls)
{
    std::vector<Script> scripts;
    for (unsigned seed = 1; seed <= 150; ++seed)
        scripts.push_back(Script{seed, 5, 12, 2});
    for (unsigned seed = 1; seed <= 10; ++seed)
        scripts.push_back(Script{seed, 60, 150, 5});
    for (const Script& script : scripts)
    {
        SCOPED_TRACE("seed " + std::to_string(script.seed) + ", " + std::to_string(script.handlers) + " handlers");
        EXPECT_EQ(RunScript<HandlerList<Handler>>(script), RunScript<ShiftingList>(script));
    }
}

TEST_F(HandlerListTest, ManyRemovalsOutsideAPassKeepOrderDuplicatesAndLookups)
{
    std::vector<Engine::Ptr<Handler>> added;
    for (int index = 0; index < 2000; ++index)
    {
        added.push_back(Make(std::to_string(index)));
        list.Add(added.back());
    }
    list.Add(added[1990]); // a second occurrence near the end
    for (int index = 0; index < 2000; ++index)
    {
        if (index % 100 != 90)
        {
            EXPECT_TRUE(list.Remove(added[index]));
        }
    }

    EXPECT_EQ(list.Count(), 21u);
    EXPECT_TRUE(list.Contains(added[1990])) << "its second occurrence is left";
    EXPECT_FALSE(list.Contains(added[1991]));
    Pass();
    std::vector<std::string> expected;
    for (int index = 90; index < 2000; index += 100)
        expected.push_back(std::to_string(index));
    expected.push_back("1990");
    EXPECT_THAT(journal, ElementsAreArray(expected));

    EXPECT_TRUE(list.Remove(added[1990]));
    EXPECT_TRUE(list.Remove(added[1990]));
    EXPECT_FALSE(list.Remove(added[1990]));
    EXPECT_EQ(list.Count(), 19u);
}

TEST_F(HandlerListTest, OccurrencesAddedAcrossTheTableGrowingStayInOrder)
{
    auto repeated = Make("r");
    std::vector<Engine::Ptr<Handler>> markers;
    std::vector<Engine::Ptr<Handler>> fillers;
    const int fillersBefore[] = {0, 30, 500}; // the index grows between the occurrences
    for (int count : fillersBefore)
    {
        for (int index = 0; index < count; ++index)
        {
            fillers.push_back(Make("filler"));
            list.Add(fillers.back());
        }
        list.Add(repeated);
        markers.push_back(Make(std::to_string(markers.size())));
        list.Add(markers.back());
    }
    for (const auto& filler : fillers)
        list.Remove(filler);

    const std::vector<std::vector<std::string>> afterRemovals = {
        {"r", "0", "r", "1", "r", "2"}, {"0", "r", "1", "r", "2"}, {"0", "1", "r", "2"}, {"0", "1", "2"}};
    for (std::size_t removals = 0; removals < afterRemovals.size(); ++removals)
    {
        SCOPED_TRACE(removals);
        if (removals > 0)
        {
            EXPECT_TRUE(list.Remove(repeated));
        }
        journal.clear();
        Pass();
        EXPECT_EQ(journal, afterRemovals[removals]);
    }
    EXPECT_FALSE(list.Remove(repeated));
}

} // namespace HandlerListTests
