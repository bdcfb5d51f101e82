/*
 * Answers purchase calls in web builds with a warning to the registered loggers and, where a value
 * is due, with null, nullopt or false. The deferred query is the quiet one: it returns false
 * without logging.
 */
#include "purchasing/iap/WebGLIAPManager.h"

namespace Vesk::Purchasing
{

void WebGLIAPManager::LogWarning(const std::string& message)
{
    // Loops over a copy, so a logger that registers another while being called cannot invalidate
    // the iteration.
    const std::vector<std::shared_ptr<IIAPLogger>> loggers = _iapLoggers;
    for (const std::shared_ptr<IIAPLogger>& logger : loggers)
        logger->LogFormat(Engine::LogType::Warning, message, this, Vesk::Core::LogOption::None);
}

void WebGLIAPManager::InitializePurchasing()
{
    LogWarning("InitializePurchasing - no store is connected in web builds");
}

Engine::Ptr<Engine::Purchasing::Product> WebGLIAPManager::GetProduct(const std::string& /*productID*/)
{
    LogWarning("GetProduct - Purchasing is not initialized!");
    return nullptr;
}

std::optional<std::vector<std::string>> WebGLIAPManager::GetProductIDs()
{
    LogWarning("[WebGLIAPManager] GetProductIDs - Purchasing is not initialized!");
    return std::nullopt;
}

bool WebGLIAPManager::InitiatePurchase(const std::string& /*productID*/)
{
    LogWarning("InitiatePurchase - Purchasing is not initialized!");
    return false;
}

void WebGLIAPManager::RestoreTransactions() { LogWarning("RestoreTransactions - Purchasing is not initialized!"); }

void WebGLIAPManager::RegisterLogger(std::shared_ptr<IIAPLogger> logger)
{
    // Null is dropped here because LogWarning dereferences each entry without a check.
    if (logger)
        _iapLoggers.push_back(std::move(logger));
}

bool WebGLIAPManager::IsProductDeferred(const std::string& /*productID*/) { return false; }

} // namespace Vesk::Purchasing
