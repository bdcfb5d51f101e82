#pragma once

#include <optional>
#include <string>
#include <vector>

#include "currency/model/BaseWalletData.h"
#include "data/saving/dirty/AJsonSaveObjectDirty.h"
#include "data/serialization/JsonDescriptionFwd.h"

namespace Vesk::CurrencySystem
{

class Wallet;

/// The save object of the currency file: "GlobalW", the global wallet's record, and "CustomWs", the custom wallets
/// (null when none was ever made; the list is replaced, not merged, when read).
class CurrencySO : public Saving::Dirty::AJsonSaveObjectDirty
{
public:
    /// A custom wallet: "WID" and "WData"; the live wallet is never saved.
    struct CustomWallet
    {
        CustomWallet() = default;
        explicit CustomWallet(std::string walletID) : WalletID(std::move(walletID)) {}

        std::string WalletID;
        Engine::Ptr<BaseWalletData> WalletData;
        Engine::Ptr<CurrencySystem::Wallet> Wallet;

        static void DescribeJson(Serialization::JsonDescription<CustomWallet>& json);
    };
    using CustomWalletList = std::vector<CustomWallet>;

    const Engine::Ptr<BaseWalletData>& GlobalWalletData() const { return m_GlobalWalletData; }
    /// The custom wallets, or none. Change them under SyncRoot: a background save may be writing them.
    std::optional<CustomWalletList>& CustomWallets() { return m_CustomWallets; }

    /// Keeps the global record (made when missing) and resets it; no custom wallets.
    void WriteDefaults() override;

    /// Makes a loaded text safe to build wallets on (logged): drops empty records, keeps the first record of a
    /// currency in a wallet (a later one would never be used), and sets fractional records whose parts do not belong
    /// together to 0.
    void Sanitize();

    static void DescribeJson(Serialization::JsonDescription<CurrencySO>& json);

private:
    Engine::Ptr<BaseWalletData> m_GlobalWalletData;
    std::optional<CustomWalletList> m_CustomWallets;
};

} // namespace Vesk::CurrencySystem
