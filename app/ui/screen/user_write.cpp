/*
 * Turns a caught write failure into a log entry and, given a toast, an error message that names
 * the cause.
 */
#include "app/ui/screen/user_write.h"

#include "app/core/edge.h"
#include "app/l10n/strings.h"
#include "app/state/user_data.h"
#include "app/ui/toast_host.h"

namespace kalimor {

void reportWriteFailure(const char* where, ToastHost* toast, const QString& message, const std::exception* failure)
{
    logEdgeFailure(where, failure);
    if (!toast)
        return;
    // A null `failure`, from a throw that was no std::exception, gets the general cause.
    toast->showError(message.arg(failure ? writeFailureCause(*failure) : S::writeFailedOther()),
                     kWriteFailureToastWidth);
}

} // namespace kalimor
