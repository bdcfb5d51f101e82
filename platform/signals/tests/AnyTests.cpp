/*
 * Checks how a boxed Any answers for its type, its value and its equality. The first test boxes
 * plain values, which come back only as their exact type. The second boxes object pointers, which
 * can be asked for as a class or interface of the object, whichever pointer type they were boxed
 * from.
 */
#include "platform/object/Any.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace
{
class IShape
{
public:
    virtual ~IShape() = default;
};
class Square : public Object, public IShape
{
};
class Other : public Object
{
};
struct Point
{
    int X = 0;
};
} // namespace

TEST(AnyTest, NullAndBoxedValues)
{
    Any none;
    EXPECT_TRUE(none.IsNull());
    EXPECT_FALSE(none.Is<int>());
    EXPECT_EQ(none, Any(nullptr));
    EXPECT_EQ(none.As<Ptr<Square>>(), nullptr);

    Any number = 5;
    EXPECT_TRUE(number.Is<int>());
    EXPECT_FALSE(number.Is<long>()) << "boxed values unbox only as their exact type";
    EXPECT_EQ(number.As<int>(), 5);
    EXPECT_EQ(number, Any(5));
    EXPECT_NE(number, Any(6));
    // The same digit boxed as long and as int is unequal, because the stored type takes part in
    // the comparison.
    EXPECT_NE(number, Any(5L));
    EXPECT_EQ(Any("text"), Any(std::string("text")));
    EXPECT_EQ(number.Type(), std::type_index(typeid(int)));

    long out = 7;
    EXPECT_FALSE(number.TryGet(out));
    // A failed TryGet does not leave its argument alone: 7 becomes 0 here.
    EXPECT_EQ(out, 0);
    int in = 0;
    EXPECT_TRUE(number.TryGet(in));
    EXPECT_EQ(in, 5);

    try
    {
        (void)number.As<double>();
        FAIL() << "expected an invalid cast";
    }
    catch (const InvalidCastException& error)
    {
        EXPECT_STREQ(error.what(), "Unable to cast object of type 'int' to type 'double'.");
    }

    // Without ==, a boxed value equals only its own box (and copies of the Any).
    Any point = Point{3};
    EXPECT_EQ(point, Any(point));
    EXPECT_NE(point, Any(Point{3}));
    EXPECT_EQ(point.As<Point>().X, 3);
}

TEST(AnyTest, ObjectReferencesThroughClassesAndInterfaces)
{
    auto square = MakeObject<Square>();
    Ptr<IShape> shape = square;
    Any fromInterface = shape;
    Any fromClass = square;

    EXPECT_TRUE(fromInterface.IsObject());
    EXPECT_EQ(fromInterface, fromClass);
    EXPECT_NE(fromClass, Any(MakeObject<Square>()));
    EXPECT_TRUE(fromClass.Is<IShape>());
    EXPECT_TRUE(fromClass.Is<Ptr<Square>>());
    EXPECT_TRUE(fromClass.Is<Object>());
    EXPECT_FALSE(fromClass.Is<Other>());
    EXPECT_EQ(fromInterface.As<Ptr<Square>>(), square);
    EXPECT_EQ(fromClass.As<Ptr<IShape>>(), shape);
    // A mismatched pointer type answers null, where the mismatched value type above throws.
    EXPECT_EQ(fromClass.As<Ptr<Other>>(), nullptr);
    EXPECT_EQ(fromClass.Type(), std::type_index(typeid(Square)));

    // Starts non-null so that the reset by the failed TryGet shows.
    Ptr<Other> other = MakeObject<Other>();
    EXPECT_FALSE(fromClass.TryGet(other));
    EXPECT_EQ(other, nullptr);
    EXPECT_TRUE(Any(Ptr<Square>()).IsNull());
}
