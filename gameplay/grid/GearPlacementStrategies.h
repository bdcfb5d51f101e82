#pragma once

#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/math/Vector2Int.h"
#include "platform/object/EnumRange.h"
#include "platform/object/Object.h"

namespace Cogfront
{

class GridController;

/// Which cells of the grid a predefined gear may be placed in.
class ABaseGearPlacementStrategy : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    /// Appends the allowed cells to `destPositions` and returns it.
    virtual std::vector<Engine::Vector2Int>&
    GetPossiblePositions(const GridController& gridController,
                         std::vector<Engine::Vector2Int>& destPositions) const = 0;
    /// The allowed cells, in a new list.
    std::vector<Engine::Vector2Int> GetPossiblePositions(const GridController& gridController) const;
    /// A short name for the authoring tools.
    virtual std::string LabelText() const = 0;

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// A strategy that admits the empty cells its own test accepts, in index order.
class AGearPlacementStrategy : public ABaseGearPlacementStrategy
{
public:
    using ABaseGearPlacementStrategy::GetPossiblePositions;
    /// Appends, in index order, every empty cell that `IsValidPosition` accepts (the list is not cleared first).
    std::vector<Engine::Vector2Int>&
    GetPossiblePositions(const GridController& gridController,
                         std::vector<Engine::Vector2Int>& destPositions) const override;
    /// Whether the cell is allowed.
    virtual bool IsValidPosition(const GridController& gridController, Engine::Vector2Int position) const = 0;
};

/// One cell ("_X", "_Y").
class FixedBaseGearPlacementStrategy final : public AGearPlacementStrategy
{
public:
    FixedBaseGearPlacementStrategy() = default;
    FixedBaseGearPlacementStrategy(int32_t x, int32_t y) : m_X(x), m_Y(y) {}
    bool IsValidPosition(const GridController& gridController, Engine::Vector2Int position) const override;
    std::string LabelText() const override { return "Fixed"; }
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    int32_t m_X = 0;
    int32_t m_Y = 0;
};

/// Any empty cell.
class RandomGearPlacementStrategy final : public AGearPlacementStrategy
{
public:
    bool IsValidPosition(const GridController& gridController, Engine::Vector2Int position) const override;
    std::string LabelText() const override { return "Random"; }
};

/// Any empty cell off the border.
class NonBorderGearPlacementStrategy final : public AGearPlacementStrategy
{
public:
    bool IsValidPosition(const GridController& gridController, Engine::Vector2Int position) const override;
    std::string LabelText() const override { return "Non-border"; }
};

/// Any empty cell beside a source gear, or with "_Negate" any not beside one.
class NextToSourceGearPlacementStrategy final : public AGearPlacementStrategy
{
public:
    explicit NextToSourceGearPlacementStrategy(bool negate = false) : m_Negate(negate) {}
    bool IsValidPosition(const GridController& gridController, Engine::Vector2Int position) const override;
    std::string LabelText() const override { return "Next to source"; }
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    bool m_Negate = false;
};

/// The cells allowed by all ("_Mode" `All`) or any (`Any`) of its "_Strategies"; none without strategies.
class CompoundGearPlacementStrategy final : public ABaseGearPlacementStrategy
{
public:
    enum class Mode : int32_t
    {
        All = 0,
        Any = 1,
    };

    using ABaseGearPlacementStrategy::GetPossiblePositions;
    CompoundGearPlacementStrategy() = default;
    CompoundGearPlacementStrategy(Mode mode, std::vector<Engine::Ptr<ABaseGearPlacementStrategy>> strategies)
        : m_Mode(mode), m_Strategies(std::move(strategies))
    {
    }
    /// Replaces the list with the cells of the combination, in no particular order.
    std::vector<Engine::Vector2Int>&
    GetPossiblePositions(const GridController& gridController,
                         std::vector<Engine::Vector2Int>& destPositions) const override;
    std::string LabelText() const override { return "Compound"; }
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Mode m_Mode = Mode::All;
    std::vector<Engine::Ptr<ABaseGearPlacementStrategy>> m_Strategies;
};

} // namespace Cogfront

template <> struct Engine::EnumRange<Cogfront::CompoundGearPlacementStrategy::Mode>
{
    static constexpr auto First = Cogfront::CompoundGearPlacementStrategy::Mode::All,
                          Last = Cogfront::CompoundGearPlacementStrategy::Mode::Any;
};
