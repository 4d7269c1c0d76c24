/*
 * Forwards each request to the parts given at construction. Parts holds mostly references, so the
 * objects behind them must outlive this context.
 */
#include "app/ui/screen/screen_context.h"

#include "app/data/data_providers.h"
#include "app/platform/service_registry.h"
#include "app/state/audio_controller.h"

namespace kalimor {

ScreenContext::ScreenContext(Parts parts, QObject* parent) : QObject(parent), parts_(std::move(parts))
{
    // ready() reads the provider afresh, so nothing is stored here.
    parts_.data.repoProviderSafe.onChanged(this, [this] { Q_EMIT readyChanged(); });
}

bool ScreenContext::ready() const
{
    return parts_.data.repoProviderSafe.get() != nullptr;
}

Repo& ScreenContext::repo() const
{
    // Unlike the provider ready() tests for null, this one yields a reference, so check ready()
    // first.
    return parts_.data.repoProvider.get();
}

QString ScreenContext::appSupportDir() const
{
    return parts_.data.appSupportDir();
}

SaveDialog& ScreenContext::saveDialog() const
{
    return parts_.services.saveDialog();
}

PreferenceStore& ScreenContext::preferences() const
{
    return parts_.services.preferences();
}

AudioController& ScreenContext::audio() const
{
    return parts_.audio.get();
}

} // namespace kalimor
