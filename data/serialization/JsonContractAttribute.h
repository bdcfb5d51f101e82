#pragma once

#include "data/serialization/JsonDescription.h"

namespace Vesk::Serialization
{

/// Marks a registered type as written and read by its JSON contract when it stands behind a reference of a base type:
/// `types.Register<Sword>("Game.Sword").Base<Item>().Factory().Attribute(JsonContractAttribute::Of<Sword>())`.
class JsonContractAttribute
{
public:
    /// The attribute for T's contract.
    template <class T> static JsonContractAttribute Of() { return JsonContractAttribute(JsonContractOf<T>()); }

    /// The contract.
    const JsonContract& Contract() const { return *_contract; }

private:
    explicit JsonContractAttribute(const JsonContract& contract) : _contract(&contract) {}

    const JsonContract* _contract;
};

} // namespace Vesk::Serialization
