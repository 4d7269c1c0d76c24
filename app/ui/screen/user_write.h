#pragma once

// A screen's write of user data, at its edge. UserData throws when the
// database refuses a write and then moves no counter, so the screen keeps
// showing what is stored; what is left is to say so. The screen shows the
// failure on its toast, with the cause in words the user can act on, and
// confirms nothing: a success toast comes only after a write that went
// through, which the return value tells.

#include <QString>

#include <exception>
#include <utility>

namespace kalimor {

class ToastHost;

// Wide enough for the sentence and the cause on two or three lines.
inline constexpr int kWriteFailureToastWidth = 360;

// Logs `failure` for `where` and shows `message` on `toast` as an error, its
// "%1" filled with the cause (see `writeFailureCause`). Without a toast the
// failure is only logged.
void reportWriteFailure(const char* where, ToastHost* toast, const QString& message, const std::exception* failure);

// Runs `write`; a failure is reported as above. Whether the write went through.
template <typename F>
bool writeOrReport(const char* where, ToastHost* toast, const QString& message, F&& write)
{
    try {
        std::forward<F>(write)();
        return true;
    } catch (const std::exception& e) {
        reportWriteFailure(where, toast, message, &e);
    } catch (...) {
        reportWriteFailure(where, toast, message, nullptr);
    }
    return false;
}

} // namespace kalimor
