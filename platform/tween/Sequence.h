#pragma once

#include "platform/tween/Tween.h"

#include <vector>

namespace Engine
{

/// A tween made of other tweens placed on one timeline. Its ease maps the sequence's own time before the children
/// are placed on it; each child keeps its own ease on top. Build it before it starts (on the next update).
class Sequence final : public Tween
{
public:
    /// Made by `Tweens::NewSequence`; eases linearly until `SetEase` is called.
    Sequence();

    /// Places `tween` to start at `atPosition` seconds; the sequence takes it over from the manager.
    /// Fails with `InvalidOperationException` once the sequence started, or for a started, nested or killed tween.
    Sequence& Insert(float atPosition, const Ptr<Tween>& tween);
    /// Places `tween` at the current end of the sequence.
    Sequence& Append(const Ptr<Tween>& tween);
    /// Places `tween` at the start of the most recently placed tween.
    Sequence& Join(const Ptr<Tween>& tween);
    /// Lengthens the sequence by `seconds` of nothing.
    Sequence& AppendInterval(float seconds);
    /// Calls `callback` when the sequence's time reaches `atPosition` (once per loop).
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);
    /// Calls `callback` at the current end of the sequence.
    Sequence& AppendCallback(std::function<void()> callback);

    /// How many tweens were placed.
    int ChildCount() const { return static_cast<int>(_children.size()); }

protected:
    float LoopDuration() const override { return _duration; }
    void Render(float easedPosition) override;
    void Release() override;

private:
    struct Child
    {
        float At;
        Ptr<Engine::Tween> Item;
    };
    struct Callback
    {
        float At;
        std::function<void()> Call;
        bool Fired = false;
    };

    void CheckBuildable() const;

    std::vector<Child> _children;
    std::vector<Callback> _callbacks;
    float _duration = 0.0f;
    float _lastInsertAt = 0.0f;
    float _lastRendered = -1.0f;
};

} // namespace Engine
