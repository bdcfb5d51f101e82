#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/serialization/JsonDescriptionFwd.h"
#include "liveops/quests/AQuestDefinition.h"
#include "liveops/quests/AQuestInstance.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "utils/conditions/ICondition.h"

namespace Vesk::QuestSystem
{

using QuestDefinitionList = std::vector<Engine::Ptr<AQuestDefinition>>;
using QuestInstanceList = std::vector<Engine::Ptr<AQuestInstance>>;

class AQuestCategoryDefinition;

/// What a category hands its strategy along with the definitions.
class IQuestGenerateStrategyContext
{
public:
    virtual ~IQuestGenerateStrategyContext() = default;
    /// Fills the context from the category about to generate.
    virtual void Initialize(AQuestCategoryDefinition& questCategoryDefinition) = 0;
};

/// A context that says how many quests to make.
class IQuestAmountGenerateStrategyContext : public IQuestGenerateStrategyContext
{
public:
    virtual int32_t Amount() const = 0;
};

class QuestAmountGenerateStrategyContext : public Engine::Object,
                                           public IQuestAmountGenerateStrategyContext,
                                           public Engine::IAssetFieldReader
{
public:
    explicit QuestAmountGenerateStrategyContext(int32_t amount = 0) : _Amount(amount) {}
    int32_t Amount() const override { return _Amount; }
    void SetAmount(int32_t amount) { _Amount = amount; }
    /// Nothing to fill.
    void Initialize(AQuestCategoryDefinition& /*questCategoryDefinition*/) override {}

    /// Reads "_Amount" (0 or more).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// Saved as "amt".
    static void DescribeJson(Serialization::JsonDescription<QuestAmountGenerateStrategyContext>& json);

private:
    int32_t _Amount;
};

/// An amount context that also carries the quests a unique strategy must not repeat.
class UniqueQuestAmountGenerateStrategyContext : public QuestAmountGenerateStrategyContext
{
public:
    using QuestAmountGenerateStrategyContext::QuestAmountGenerateStrategyContext;
    const QuestInstanceList& ActiveQuests() const { return _ActiveQuests; }
    void SetActiveQuests(QuestInstanceList quests) { _ActiveQuests = std::move(quests); }
    /// None until the category's archive was copied in.
    const std::optional<QuestInstanceList>& ArchivedQuests() const { return _ArchivedQuests; }
    void SetArchivedQuests(std::optional<QuestInstanceList> quests) { _ArchivedQuests = std::move(quests); }
    /// Copies the category's current and archived quests.
    void Initialize(AQuestCategoryDefinition& questCategoryDefinition) override;

    /// The amount only: the quests are taken from the category each time.
    static void DescribeJson(Serialization::JsonDescription<UniqueQuestAmountGenerateStrategyContext>& json);

private:
    QuestInstanceList _ActiveQuests;
    std::optional<QuestInstanceList> _ArchivedQuests;
};

/// Turns a category's definitions into new quests.
class IQuestGenerateStrategy
{
public:
    using ContextPtr = Engine::Ptr<IQuestGenerateStrategyContext>;

    virtual ~IQuestGenerateStrategy() = default;
    /// New quests in the order made; never holds empty entries.
    virtual QuestInstanceList GenerateQuests(const QuestDefinitionList& definitions, const ContextPtr& context) = 0;
    virtual bool SupportsContext(const ContextPtr& context) const = 0;
};

class NoneQuestGenerateStrategy final : public Engine::Object, public IQuestGenerateStrategy
{
public:
    QuestInstanceList GenerateQuests(const QuestDefinitionList&, const ContextPtr&) override { return {}; }
    bool SupportsContext(const ContextPtr&) const override { return true; }

    static void DescribeJson(Serialization::JsonDescription<NoneQuestGenerateStrategy>& json);
};

/// Draws available definitions without repeats until each pass over them is used up.
class RandomQuestGenerateStrategy final : public Engine::Object,
                                          public IQuestGenerateStrategy,
                                          public Engine::IAssetFieldReader
{
public:
    QuestInstanceList GenerateQuests(const QuestDefinitionList& definitions, const ContextPtr& context) override;
    /// True for an amount context, whose amount then wins.
    bool SupportsContext(const ContextPtr& context) const override;

    int32_t GenerateAmount() const { return _GenerateAmount; }
    void SetGenerateAmount(int32_t amount) { _GenerateAmount = amount; }

    /// Reads "_GenerateAmount" (0 or more).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// Saved as "amt".
    static void DescribeJson(Serialization::JsonDescription<RandomQuestGenerateStrategy>& json);

private:
    int32_t _GenerateAmount = 1;
};

/// Draws each available definition at most once, skipping the ones the context's quests already use.
class UniqueRandomQuestGenerateStrategy final : public Engine::Object,
                                                public IQuestGenerateStrategy,
                                                public Engine::IAssetFieldReader
{
public:
    QuestInstanceList GenerateQuests(const QuestDefinitionList& definitions, const ContextPtr& context) override;
    /// True for a unique amount context.
    bool SupportsContext(const ContextPtr& context) const override;

    int32_t GenerateAmount() const { return _GenerateAmount; }
    void SetGenerateAmount(int32_t amount) { _GenerateAmount = amount; }
    bool IncludeArchivedQuests() const { return _IncludeArchivedQuests; }
    void SetIncludeArchivedQuests(bool include) { _IncludeArchivedQuests = include; }

    /// Reads "_GenerateAmount" (0 or more) and "_IncludeArchivedQuests".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// No saved members: both switches are authored only.
    static void DescribeJson(Serialization::JsonDescription<UniqueRandomQuestGenerateStrategy>& json);

private:
    int32_t _GenerateAmount = 1;
    bool _IncludeArchivedQuests = false;
};

/// Makes its own definitions, in order, ignoring the category's.
class SpecificQuestGenerateStrategy final : public Engine::Object,
                                            public IQuestGenerateStrategy,
                                            public Engine::IAssetFieldReader
{
public:
    QuestInstanceList GenerateQuests(const QuestDefinitionList& definitions, const ContextPtr& context) override;
    bool SupportsContext(const ContextPtr& context) const override { return context == nullptr; }

    const QuestDefinitionList& Quests() const { return _Quests; }
    void SetQuests(QuestDefinitionList quests) { _Quests = std::move(quests); }

    /// Reads "_Quests" (references to definitions).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// No saved members: the definitions are authored only.
    static void DescribeJson(Serialization::JsonDescription<SpecificQuestGenerateStrategy>& json);

private:
    QuestDefinitionList _Quests;
};

/// Hands generation to the first entry whose condition holds, else to the default.
class ConditionalQuestGenerateStrategy final : public Engine::Object,
                                               public IQuestGenerateStrategy,
                                               public Engine::IAssetFieldReader
{
public:
    struct ConditionalStrategy
    {
        Engine::Ptr<Conditions::ICondition> Condition;
        Engine::Ptr<IQuestGenerateStrategy> Strategy;

        /// Saved as "cnd" and "strategy".
        static void DescribeJson(Serialization::JsonDescription<ConditionalStrategy>& json);
    };

    QuestInstanceList GenerateQuests(const QuestDefinitionList& definitions, const ContextPtr& context) override;
    bool SupportsContext(const ContextPtr& context) const override { return context == nullptr; }

    const std::vector<ConditionalStrategy>& Strategies() const { return _Strategies; }
    void SetStrategies(std::vector<ConditionalStrategy> strategies) { _Strategies = std::move(strategies); }
    const Engine::Ptr<IQuestGenerateStrategy>& DefaultStrategy() const { return _DefaultStrategy; }
    void SetDefaultStrategy(Engine::Ptr<IQuestGenerateStrategy> strategy) { _DefaultStrategy = std::move(strategy); }

    /// Reads "_Strategies" (each "_Condition" and "_Strategy") and "_DefaultStrategy".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// Saved as "strategies" and "default".
    static void DescribeJson(Serialization::JsonDescription<ConditionalQuestGenerateStrategy>& json);

private:
    std::vector<ConditionalStrategy> _Strategies;
    Engine::Ptr<IQuestGenerateStrategy> _DefaultStrategy;
};

} // namespace Vesk::QuestSystem
