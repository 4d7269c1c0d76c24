#pragma once

// Runs the event loop until an asynchronous account step completes.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>
#include <optional>
#include <stdexcept>

#include "app/state/account/api_client.h"
#include "app/state/account/outcome.h"

namespace kalimor::test {

template <typename T, typename Start>
Outcome<T> awaitOutcome(Start&& start, int timeoutMs = 15000)
{
    auto result = std::make_shared<std::optional<Outcome<T>>>();
    std::forward<Start>(start)([result](Outcome<T> o) { result->emplace(std::move(o)); });
    QElapsedTimer clock;
    clock.start();
    while (!result->has_value() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    if (!result->has_value())
        throw std::runtime_error("asynchronous step did not complete in time");
    return **result;
}

// Runs the event loop until `condition` holds or the time is up.
template <typename Condition>
bool waitUntil(Condition&& condition, int timeoutMs = 15000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    return condition();
}

inline void spinFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
}

// The ApiException a failed outcome carries, or nullopt for success or any
// other failure.
template <typename T>
std::optional<ApiException> apiErrorOf(const Outcome<T>& outcome)
{
    if (outcome.ok())
        return std::nullopt;
    try {
        std::rethrow_exception(outcome.error());
    } catch (const ApiException& e) {
        return e;
    } catch (...) {
    }
    return std::nullopt;
}

} // namespace kalimor::test
