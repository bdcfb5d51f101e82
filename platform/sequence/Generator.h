#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace Engine
{

/// A lazy one-pass coroutine generator: the body runs only when the next element is asked for, up to
/// its next `co_yield`. Awaiting inside a generator is not allowed. Seq<T> wraps a factory of these so
/// that every walk is a fresh pass.
template <class T> class Generator
{
public:
    /// The coroutine machinery of a generator.
    struct promise_type
    {
        /// The element last yielded.
        std::optional<T> Current;
        /// An exception that escaped the body, rethrown by Next().
        std::exception_ptr Error;

        /// The generator handed to the caller.
        Generator get_return_object() { return Generator(std::coroutine_handle<promise_type>::from_promise(*this)); }
        // Lazy: making the generator runs nothing.
        std::suspend_always initial_suspend() const noexcept { return {}; }
        /// Stays suspended at the end so Next() can see it is done.
        std::suspend_always final_suspend() const noexcept { return {}; }
        /// `co_yield value;` hands one element to Next().
        std::suspend_always yield_value(T value)
        {
            Current.emplace(std::move(value));
            return {};
        }
        /// The end of the body ends the pass.
        void return_void() const noexcept {}
        /// Keeps an escaping exception for Next().
        void unhandled_exception() noexcept { Error = std::current_exception(); }
        /// Generators cannot await.
        template <class U> std::suspend_never await_transform(U&&) = delete;
    };

    /// Takes over the frame of `other`.
    Generator(Generator&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Generator(const Generator&) = delete;
    Generator& operator=(Generator other) noexcept
    {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Generator()
    {
        if (_frame)
            _frame.destroy();
    }

    /// Runs the body to its next element; nothing at the end. Rethrows an exception of the body.
    std::optional<T> Next()
    {
        if (!_frame || _frame.done())
            return std::nullopt;
        _frame.promise().Current.reset();
        _frame.resume();
        if (_frame.promise().Error)
            std::rethrow_exception(std::exchange(_frame.promise().Error, nullptr));
        if (_frame.done())
            return std::nullopt;
        return std::move(_frame.promise().Current);
    }

private:
    explicit Generator(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

} // namespace Engine
