#pragma once

// State cells: named, application-wide observable values.
//
// A cell holds one value. Writing it runs every listener synchronously, in the
// order the listeners were registered, before `set` returns, so a writer can
// rely on the listeners' effects in its next step. QML sees a cell through a
// Q_PROPERTY whose NOTIFY is driven by the cell's `changed` signal; bindings
// re-evaluate at once and the scene shows them on the next frame.

#include <QObject>
#include <QString>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/core/export.h"

namespace kalimor {

// Cancels a listener when it goes out of scope (or on `reset`). Move-only.
class KALIMOR_APP_EXPORT Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            reset();
            cancel_ = std::exchange(other.cancel_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset()
    {
        if (auto cancel = std::exchange(cancel_, {}))
            cancel();
    }
    bool active() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

// The QObject side of a cell: one signal per write, for QML NOTIFY wiring and
// for `connect`-style users. Emitted after the typed listeners have run.
class KALIMOR_APP_EXPORT CellSignal : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
    void changed();
};

// A plain-value cell. `set` compares with the stored value when the type can be
// compared and does nothing when they are equal, so listeners hear only real
// changes; a value is never changed in place, only replaced through `set` or
// `update`.
template <typename T>
class Cell {
public:
    using Listener = std::function<void(const T& previous, const T& next)>;

    explicit Cell(T initial = T{}) : value_(std::move(initial)), shared_(std::make_shared<Shared>()) {}
    Cell(const Cell&) = delete;
    Cell& operator=(const Cell&) = delete;

    const T& get() const { return value_; }
    const T& operator()() const { return value_; }

    void set(T next)
    {
        if constexpr (std::equality_comparable<T>) {
            if (next == value_)
                return;
        }
        T previous = std::exchange(value_, std::move(next));
        dispatch(previous);
    }

    // Applies `fn` to a copy of the value and stores the result.
    template <typename F>
    void update(F&& fn)
    {
        set(std::forward<F>(fn)(value_));
    }

    // Listeners run on every effective write, oldest first. A listener added
    // while listeners run first hears the next write; one removed while they
    // run is not called any more.
    [[nodiscard]] Subscription listen(Listener listener)
    {
        const std::uint64_t id = ++shared_->nextId;
        shared_->entries.push_back({id, std::make_shared<Listener>(std::move(listener))});
        std::weak_ptr<Shared> weak = shared_;
        return Subscription([weak, id] {
            if (auto shared = weak.lock()) {
                auto& entries = shared->entries;
                entries.erase(std::remove_if(entries.begin(), entries.end(),
                                             [id](const Entry& e) { return e.id == id; }),
                              entries.end());
            }
        });
    }

    // Convenience for QObject owners: calls `fn()` after each write for as long
    // as `context` lives.
    template <typename F>
    void onChanged(QObject* context, F&& fn)
    {
        QObject::connect(&signal_, &CellSignal::changed, context, std::forward<F>(fn), Qt::DirectConnection);
    }

    CellSignal* signal() { return &signal_; }
    std::size_t listenerCount() const { return shared_->entries.size(); }

private:
    using ListenerPtr = std::shared_ptr<Listener>;
    struct Entry {
        std::uint64_t id;
        ListenerPtr fn;
    };
    struct Shared {
        std::uint64_t nextId = 0;
        std::vector<Entry> entries;
    };

    void dispatch(const T& previous)
    {
        // Iterate a snapshot of ids so that listeners may (un)subscribe freely.
        std::vector<Entry> snapshot = shared_->entries;
        for (const Entry& entry : snapshot) {
            const auto& live = shared_->entries;
            const bool stillRegistered = std::any_of(live.begin(), live.end(),
                                                     [&](const Entry& e) { return e.id == entry.id; });
            if (stillRegistered)
                (*entry.fn)(previous, value_);
        }
        Q_EMIT signal_.changed();
    }

    T value_;
    std::shared_ptr<Shared> shared_;
    CellSignal signal_;
};

// The value of an asynchronous cell: loading, then data or an error.
template <typename T>
struct AsyncValue {
    enum class State { loading, data, error };
    State state = State::loading;
    std::optional<T> value;
    QString error;

    static AsyncValue loading() { return {}; }
    static AsyncValue ofData(T v) { return {State::data, std::move(v), {}}; }
    static AsyncValue ofError(QString message) { return {State::error, std::nullopt, std::move(message)}; }

    bool isLoading() const { return state == State::loading; }
    bool hasData() const { return state == State::data; }
    bool hasError() const { return state == State::error; }
};

// An asynchronous cell never compares values: every transition is reported.
template <typename T>
class AsyncCell : public Cell<AsyncValue<T>> {
public:
    AsyncCell() : Cell<AsyncValue<T>>(AsyncValue<T>::loading()) {}
    void setData(T v) { this->set(AsyncValue<T>::ofData(std::move(v))); }
    void setError(QString message) { this->set(AsyncValue<T>::ofError(std::move(message))); }
};

} // namespace kalimor
