/*
 * Checks how responses and request errors are built from exceptions, reasons and values. A table
 * runs the same exceptions through the plain and the typed response, and the other tests call the
 * factories and the error's constructor directly. Together they fix what callers may read after a
 * failure: the reason, the code and a default value.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "backend/common/GSResponse.h"
#include "platform/backend/RequestFailedException.h"

namespace
{

using Vesk::GameServices::Common::GSRequestFailedError;
using Vesk::GameServices::Common::GSResponse;
using Vesk::GameServices::Common::GSResponseOf;

TEST(GSResponseTest, AnExceptionGivesItsMessageAndOnlyARequestFailureItsCode)
{
    struct Case
    {
        const char* name;
        std::exception_ptr exception;
        // No value means that no reason is known, which differs from an empty text.
        std::optional<std::string> reason;
        int code;
    };
    // Only the request failure brings its own code, 10003; the runtime error gives 0. A null
    // exception still makes an invalid response, but one without a reason.
    const std::vector<Case> cases = {
        {"request failure", std::make_exception_ptr(Engine::GameServices::RequestFailedException(10003, "denied")),
         "denied", 10003},
        {"other exception", std::make_exception_ptr(std::runtime_error("disk full")), "disk full", 0},
        {"null exception", nullptr, std::nullopt, 0},
    };
    for (const Case& c : cases)
    {
        const GSResponse response = GSResponse::GetInvalidResponse(c.exception);
        EXPECT_FALSE(response.Sucessfull()) << c.name;
        EXPECT_EQ(response.FailureReason(), c.reason) << c.name;
        EXPECT_EQ(response.ErrorCode(), c.code) << c.name;
        // Equal exception pointers refer to the same exception object, so the original is kept and
        // can be rethrown.
        EXPECT_EQ(response.Exception(), c.exception) << c.name;

        const auto typed = GSResponseOf<std::vector<int>>::GetInvalidResponse(c.exception);
        EXPECT_FALSE(typed.Sucessfull()) << c.name;
        EXPECT_EQ(typed.ErrorCode(), c.code) << c.name;
        // A failed typed response can still be read: its value is an empty vector here, and 0 for
        // the int further down.
        EXPECT_TRUE(typed.Value().empty()) << c.name;
    }
}

TEST(GSResponseTest, FactoriesOfReasonsAndValues)
{
    EXPECT_TRUE(GSResponse::GetValidResponse().Sucessfull());
    EXPECT_FALSE(GSResponse::GetValidResponse().FailureReason().has_value());
    const GSResponse invalid = GSResponse::GetInvalidResponse("User not authorized");
    EXPECT_FALSE(invalid.Sucessfull());
    EXPECT_EQ(invalid.FailureReason(), "User not authorized");
    EXPECT_EQ(invalid.ErrorCode(), 0);
    const auto valid = GSResponseOf<std::string>::GetValidResponse("body");
    EXPECT_TRUE(valid.Sucessfull());
    EXPECT_EQ(valid.Value(), "body");
    EXPECT_EQ(GSResponseOf<int>::GetInvalidResponse("no").Value(), 0);
}

TEST(GSResponseTest, ARequestFailedErrorTakesTheExceptionsMessage)
{
    const auto exception = std::make_exception_ptr(Engine::GameServices::RequestFailedException(7, "timed out"));
    EXPECT_EQ(GSRequestFailedError(exception).ErrorMessage(), "timed out");
    // A null exception is accepted and gives an empty message.
    EXPECT_EQ(GSRequestFailedError(nullptr).ErrorMessage(), "");
}

} // namespace
