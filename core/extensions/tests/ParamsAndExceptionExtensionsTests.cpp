/*
 * Checks picking typed values out of loosely typed argument lists, joining such lists, and walking
 * nested exceptions. The small class hierarchy tells a match through a base class or interface
 * from an exact type match. Lookups report success by their return value and write the result to
 * an output argument, which is cleared when nothing matches. The exception tests build a
 * three-level chain with the standard nesting functions and expect it back from the outermost
 * error inwards.
 */
#include "core/extensions/ExceptionExtensions.h"
#include "core/extensions/ParamsExtensions.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Vesk::Core::ExtensionMethods
{
namespace
{

using namespace ParamsExtensions;
using Engine::Any;
using Engine::Ptr;

class Animal : public Engine::Object
{
};
class Dog final : public Animal
{
};
class IPet
{
public:
    virtual ~IPet() = default;
};
// Has two bases, so it can be found either as an Animal or through the IPet interface, which is
// not itself an Engine::Object.
class Cat final : public Animal, public IPet
{
};

TEST(ParamsExtensionsTest, TryGetParamTakesTheFirstMatchingElement)
{
    auto dog = Engine::MakeObject<Dog>();
    auto cat = Engine::MakeObject<Cat>();
    // Order matters here: dog precedes cat, so a search for Animal stops at dog, while a search
    // for IPet passes it and reaches cat.
    std::vector<Any> args = {Any(), Any(7), Any(std::string("text")), Any(dog), Any(cat)};

    Ptr<Animal> animal;
    EXPECT_TRUE(TryGetParam(args, animal));
    EXPECT_EQ(dog.get(), animal.get());
    Ptr<IPet> pet;
    EXPECT_TRUE(TryGetParam(args, pet));
    EXPECT_TRUE(Engine::SameObject(pet, cat));
    int number = 0;
    EXPECT_TRUE(TryGetParam(args, number));
    EXPECT_EQ(7, number);
    std::string text;
    EXPECT_TRUE(TryGetParam(args, text));
    EXPECT_EQ("text", text);

    // The int 7 is not converted to float, so nothing matches. The starting value of 3 shows that
    // a failed search overwrites the output with 0 and does not leave it alone.
    float missing = 3.0f;
    EXPECT_FALSE(TryGetParam(args, missing));
    EXPECT_EQ(0.0f, missing);
    Ptr<Dog> none = dog;
    EXPECT_FALSE(TryGetParam(std::vector<Any>{}, none));
    EXPECT_EQ(nullptr, none);
    none = dog;
    EXPECT_FALSE(TryGetParam(ParamList{}, none));
    EXPECT_EQ(nullptr, none);
}

TEST(ParamsExtensionsTest, TryGetParamSkipsNullElements)
{
    auto dog = Engine::MakeObject<Dog>();
    // The first element has the requested type but holds a null pointer, so the search has to go
    // on to the second.
    std::vector<Any> args = {Any(Ptr<Dog>()), Any(dog)};
    Ptr<Dog> found;
    EXPECT_TRUE(TryGetParam(ParamList(args), found));
    EXPECT_EQ(dog, found);
}

TEST(ParamsExtensionsTest, TryGetExactParamSkipsDerivedTypes)
{
    auto dog = Engine::MakeObject<Dog>();
    auto animal = Engine::MakeObject<Animal>();
    std::vector<Any> args = {Any(dog), Any(animal)};
    Ptr<Animal> exact;
    EXPECT_TRUE(TryGetExactParam(args, exact));
    EXPECT_EQ(animal, exact);

    std::vector<Any> onlyDerived = {Any(dog)};
    // The output still holds animal from the search before, so the null below proves that a
    // failure clears it.
    EXPECT_FALSE(TryGetExactParam(ParamList(onlyDerived), exact));
    EXPECT_EQ(nullptr, exact);
    Ptr<Dog> exactDog;
    EXPECT_TRUE(TryGetExactParam(onlyDerived, exactDog));

    // The empty element and the double 2.5 are both passed over, and the search ends at the int 3.
    std::vector<Any> values = {Any(), Any(2.5), Any(3)};
    int number = 9;
    EXPECT_TRUE(TryGetExactParam(values, number));
    EXPECT_EQ(3, number);
}

TEST(ParamsExtensionsTest, CombineJoinsOrPassesThrough)
{
    ParamList one = std::vector<Any>{Any(1)};
    ParamList twoThree = std::vector<Any>{Any(2), Any(3)};
    ParamList empty = std::vector<Any>{};

    // When the first list is empty or null, the second comes back as it is. Empty with null thus
    // gives null, while null with empty gives an empty list.
    EXPECT_FALSE(Combine(empty, std::nullopt).has_value());
    EXPECT_FALSE(Combine(std::nullopt, std::nullopt).has_value());
    EXPECT_EQ(one, Combine(one, empty));
    EXPECT_EQ(one, Combine(one, std::nullopt));
    EXPECT_EQ(twoThree, Combine(std::nullopt, twoThree));
    EXPECT_EQ(empty, Combine(std::nullopt, empty));
    ParamList combined = Combine(one, twoThree);
    ASSERT_TRUE(combined.has_value());
    EXPECT_EQ((std::vector<Any>{Any(1), Any(2), Any(3)}), *combined);
    // Joining builds a new list, so the first input keeps its single element.
    EXPECT_EQ(1u, one->size());
}

// Each std::throw_with_nested call captures the exception being handled at that moment, so it has
// to stand inside the catch block of the level below. The result is outer holding middle holding
// innermost.
std::exception_ptr ThreeLevels()
{
    try
    {
        try
        {
            try
            {
                throw std::runtime_error("innermost");
            }
            catch (...)
            {
                std::throw_with_nested(std::logic_error("middle"));
            }
        }
        catch (...)
        {
            std::throw_with_nested(Engine::InvalidOperationException("outer"));
        }
    }
    catch (...)
    {
        return std::current_exception();
    }
    return nullptr;
}

// The pointer must not be null, because std::rethrow_exception requires a real exception. Anything
// not derived from std::exception would pass through the handler and escape.
std::string MessageOf(const std::exception_ptr& error)
{
    try
    {
        std::rethrow_exception(error);
    }
    catch (const std::exception& exception)
    {
        return exception.what();
    }
}

TEST(ExceptionExtensionsTest, InnerExceptionsAndSelfWalksOutermostFirstOnEveryWalk)
{
    auto chain = ExceptionExtensions::InnerExceptionsAndSelf(ThreeLevels());
    // A second pass over the same chain must start again at the outermost error, so the sequence
    // cannot be used up by one walk.
    for (int walk = 0; walk < 2; ++walk)
    {
        std::vector<std::string> messages;
        for (const std::exception_ptr& error : chain)
            messages.push_back(MessageOf(error));
        EXPECT_EQ((std::vector<std::string>{"outer", "middle", "innermost"}), messages);
    }
}

TEST(ExceptionExtensionsTest, NullAndSingleErrors)
{
    // Null yields an empty sequence, not one entry holding a null pointer.
    EXPECT_EQ(0u, ExceptionExtensions::InnerExceptionsAndSelf(nullptr).ToVector().size());
    auto single = std::make_exception_ptr(std::runtime_error("alone"));
    EXPECT_EQ(1u, ExceptionExtensions::InnerExceptionsAndSelf(single).ToVector().size());
}

} // namespace
} // namespace Vesk::Core::ExtensionMethods
