/*
 * Takes the same share out of each positive pocket through the wallet's own spend call: 0.25 takes
 * 25 from 100.
 */
#include "currency/model/WalletExtensionMethods.h"

#include "utils/math/MathHelper.h"

namespace Vesk::CurrencySystem::WalletExtensionMethods
{

void ReduceCurrencyByPercentage(Wallet& wallet, float percentage)
{
    const float share = Vesk::Utils::Helpers::MathHelper::Limit(percentage, 0.0f, 1.0f);
    // A local copy of the list, so spending cannot disturb the loop.
    const std::vector<Wallet::PocketPtr> pockets = wallet.CurrencyPockets();
    for (const Wallet::PocketPtr& pocket : pockets)
    {
        const Engine::Ptr<ICurrencyAmount<>> held = pocket->CurrencyAmount();
        if (held->GetValue<double>() <= 0.0)
            continue;
        wallet.SpendCurrency(*held->Multiply(share), Saving::Dirty::DirtyFlag::Manual);
    }
}

} // namespace Vesk::CurrencySystem::WalletExtensionMethods
