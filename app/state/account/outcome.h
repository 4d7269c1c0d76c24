#pragma once

// The result of an asynchronous step of the account: a value or the failure
// that ended it. Failures travel as exception_ptr so that callers can tell an
// ApiException (a message for the user) from any other error.

#include <exception>
#include <functional>
#include <utility>
#include <variant>

namespace kalimor {

template <typename T>
class Outcome {
public:
    static Outcome success(T value) { return Outcome(std::move(value)); }
    static Outcome failure(std::exception_ptr error) { return Outcome(std::move(error)); }
    // The failure currently being handled (call inside a catch block).
    static Outcome caught() { return failure(std::current_exception()); }

    bool ok() const { return std::holds_alternative<T>(data_); }
    // The value; rethrows the failure when there is none.
    const T& value() const
    {
        if (!ok())
            std::rethrow_exception(std::get<std::exception_ptr>(data_));
        return std::get<T>(data_);
    }
    std::exception_ptr error() const { return ok() ? nullptr : std::get<std::exception_ptr>(data_); }

private:
    explicit Outcome(T value) : data_(std::move(value)) {}
    explicit Outcome(std::exception_ptr error) : data_(std::move(error)) {}
    std::variant<T, std::exception_ptr> data_;
};

using Nothing = std::monostate;

template <typename T>
using Done = std::function<void(Outcome<T>)>;

} // namespace kalimor
