// Built as a game build without SHOW_WARNING_LOGS (see CMakeLists.txt), in an executable of its own: the inline
// code of the headers below compiles here with the warnings removed, which no other test may share.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/logging/Debug.h"
#include "currency/model/ACurrencyPocket.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/testing/CurrencyTestSupport.h"
#include "platform/testing/EngineFixture.h"

#if defined(SHOW_WARNING_LOGS) || !defined(SHOW_ERROR_LOGS)
#error "this test is built with errors shown and warnings removed"
#endif

namespace CurrencyWarningsOffTests
{

using namespace Vesk::CurrencySystem;
using Engine::LogLevel;

class TakingHandler final : public ICurrencyAnimatedChangeHandler<int32_t>
{
public:
    bool TryHandleCurrencyAnimatedChange(ACurrencyPocket<int32_t>&, const CurrencyAnimatedChange<int32_t>&) override
    {
        return true;
    }
};

class CurrencyWarningsOffTest : public Engine::EngineFixture
{
};

TEST_F(CurrencyWarningsOffTest, ACurrencyWarningIsRemovedWithTheWarningLevel)
{
    auto gold = CurrencyTesting::MakeCurrency<CurrencyDefinitionInt>("gold", 100);
    const auto pocket = std::dynamic_pointer_cast<ACurrencyPocket<int32_t>>(gold->CreateNewCurrencyPocket({}));
    ASSERT_NE(pocket, nullptr);
    TakingHandler takes, alsoTakes;
    pocket->RegisterCurrencyAnimatedChangeHandler(&takes);
    pocket->RegisterCurrencyAnimatedChangeHandler(&alsoTakes);

    // Two takers: a build that shows warnings logs "[...] 2 handlers took the animated change of 'gold' ...".
    const CurrencyAnimatedChange<int32_t> change(pocket->Add(1).CurrencyChange, std::nullopt, 0.0f);
    EXPECT_TRUE(pocket->TryPerformCurrencyAnimatedChange(change));
    VDEBUG_LOG_ERROR("errors stay");

    EXPECT_TRUE(log().Messages(LogLevel::Warning).empty());
    EXPECT_EQ(log().Messages(LogLevel::Error), (std::vector<std::string>{"errors stay"}));
}

} // namespace CurrencyWarningsOffTests
