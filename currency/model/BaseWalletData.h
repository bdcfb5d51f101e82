#pragma once

#include <optional>

#include "currency/model/IWalletData.h"
#include "data/serialization/JsonDescriptionFwd.h"

namespace Vesk::CurrencySystem
{

/// The usual wallet record: "CItms", the pocket records, each with its type marker (null when there is none; the
/// list is replaced, not merged, when read).
class BaseWalletData : public Engine::Object, public IWalletData
{
public:
    PocketList* CurrencyPocketSOs() override { return m_CurrencyPocketSOs ? &*m_CurrencyPocketSOs : nullptr; }
    void AddCurrencyPocketSO(Engine::Ptr<ACurrencyPocketSO> pocketSO) override;
    /// The list becomes absent.
    virtual void WriteDefaults() { m_CurrencyPocketSOs.reset(); }

    /// For each record of pocketsToOverride in order: the first record of target of that currency takes its value,
    /// or it is appended to target. Answers target.
    static PocketList& OverrideCurrencyPockets(PocketList& target, const PocketList& pocketsToOverride);

    static void DescribeJson(Serialization::JsonDescription<BaseWalletData>& json);

private:
    std::optional<PocketList> m_CurrencyPocketSOs;
};

} // namespace Vesk::CurrencySystem
