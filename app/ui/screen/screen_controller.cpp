/*
 * Brings the end of QML construction, a change of context and the context's ready signal together
 * in one guarded refresh, which first remakes the watches if they belong to another context.
 */
#include "app/ui/screen/screen_controller.h"

#include "app/core/edge.h"

namespace kalimor {

ScreenController::ScreenController(QObject* parent) : QObject(parent) {}

void ScreenController::setContext(ScreenContext* context)
{
    if (context_ == context)
        return;
    disconnect(readyLink_);
    dropWatches();
    context_ = context;
    if (context_)
        readyLink_ = connect(context_, &ScreenContext::readyChanged, this, &ScreenController::requestRefresh);
    Q_EMIT contextChanged();
    requestRefresh();
}

void ScreenController::componentComplete()
{
    complete_ = true;
    requestRefresh();
}

void ScreenController::requestRefresh()
{
    if (!complete_ || !context_)
        return;
    atEdgeVoid(metaObject()->className(), [this] {
        if (watched_ != context_ && (hasRepo() || !watchesWaitForRepo())) {
            watches_.clear();
            // Set before `watchContext`, so that a refresh requested from inside it does not make
            // the watches a second time.
            watched_ = context_;
            watchContext(*context_);
        }
        refresh();
    });
}

void ScreenController::dropWatches()
{
    watches_.clear();
    watched_ = nullptr;
}

} // namespace kalimor
