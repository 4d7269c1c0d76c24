#pragma once

// Qt's own texts (the file dialog's buttons and labels, the text fields'
// context menu) in German, to match our interface. The toolkit's locale
// stays English (see appMain); only the translations of Qt's strings are
// loaded, from the system's Qt translations.

#include <QString>

#include "app/core/export.h"

namespace kalimor {

// Installs the German translations of Qt's own texts once per process;
// false when the system has none (the dialogs then speak English).
KALIMOR_APP_EXPORT bool installQtGermanTranslations();

// Where the system keeps Qt's translations.
QString qtTranslationsDir();

} // namespace kalimor
