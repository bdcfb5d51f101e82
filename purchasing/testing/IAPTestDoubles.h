#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "backend/api/IGameServicesManager.h"
#include "core/testing/GameTestSupport.h"
#include "platform/object/Object.h"
#include "purchasing/iap/APurchaseListener.h"
#include "purchasing/iap/IIAPLogger.h"

namespace Vesk::Purchasing::Testing
{

using Engine::Purchasing::Product;
using Engine::Purchasing::PurchaseFailureReason;
using Engine::Purchasing::PurchaseProcessingResult;

/// The backend's outcome, told when the test says.
class FakeGameServices final : public Engine::Object, public Vesk::GameServices::IGameServicesManager
{
public:
    State InitializeState() const override { return state; }
    Engine::Promise<State>& InitializeResultPromise() override
    {
        // Once the outcome is known, the promise is dispatched again on each request, so a caller
        // that asks after Finish gets one that already has its result.
        if (state != State::Uninitialized)
            promise.Dispatch(state);
        return promise;
    }
    void Finish(State outcome)
    {
        // The state is set before the dispatch, so a handler that reads InitializeState sees the
        // new outcome.
        state = outcome;
        promise.Dispatch(outcome);
    }
    State state = State::Uninitialized;
    Engine::Promise<State> promise;
};

/// Every line the manager logs, as "Warning: text".
class RecordingLogger final : public IIAPLogger
{
public:
    void LogFormat(Engine::LogType logType, const std::string& message, const Engine::Object*,
                   Vesk::Core::LogOption) override
    {
        // Types other than error and warning get no prefix: a warning "low" becomes "Warning:
        // low", a plain log stays "low".
        const char* kind = logType == Engine::LogType::Error     ? "Error: "
                           : logType == Engine::LogType::Warning ? "Warning: "
                                                                 : "";
        lines.push_back(kind + message);
    }
    void Log(const std::string& message, const Engine::Object* context, Vesk::Core::LogOption option) override
    {
        // The three shorthands all go through LogFormat, so the prefix is decided in one place.
        LogFormat(Engine::LogType::Log, message, context, option);
    }
    void LogWarning(const std::string& message, const Engine::Object* context, Vesk::Core::LogOption option) override
    {
        LogFormat(Engine::LogType::Warning, message, context, option);
    }
    void LogError(const std::string& message, const Engine::Object* context, Vesk::Core::LogOption option) override
    {
        LogFormat(Engine::LogType::Error, message, context, option);
    }
    // Compares whole lines, prefix included; part of a message does not match.
    bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    std::vector<std::string> lines;
};

/// Listens to its products and answers by script, writing what it was asked to the journal.
class ScriptedListener final : public APurchaseListener
{
public:
    void OnPurchaseInitiated(const std::string& productID) override
    {
        // The name comes first because several listeners can write to the same journal, where the
        // order of entries is the order of calls.
        GameTests::Journal().push_back(Name() + " initiated " + productID);
    }
    PurchaseProcessingResult ProcessPurchase(const Engine::Ptr<Product>& product) override
    {
        GameTests::Journal().push_back(Name() + " process " + product->definition().id);
        return answer;
    }
    void OnPurchaseFailed(const Engine::Ptr<Product>& product, PurchaseFailureReason reason) override
    {
        GameTests::Journal().push_back(Name() + " failed " + product->definition().id + " " +
                                       Engine::Purchasing::PurchaseFailureReasonName(reason));
    }
    bool IsListeningToId(const std::string& productID) const override
    {
        // Needs an exact match, so a listener with no ids hears of no product.
        return std::find(ids.begin(), ids.end(), productID) != ids.end();
    }
    std::vector<std::string> ids;
    // Returned for each product alike until the test changes it.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
};

} // namespace Vesk::Purchasing::Testing
