/*
 * Checks surah and verse numbers for the state wrappers; a rejected number is logged under the
 * caller's label `what`, and the false result leaves skipping the write to the caller.
 */
#include "app/state/qml/qml_input.h"

#include <QDebug>

#include "app/state/quran_providers.h"

namespace kalimor {

bool acceptSurah(int surah, const char* what)
{
    if (isValidSurah(surah))
        return true;
    qWarning().noquote() << what << "ignored: no surah" << surah;
    return false;
}

bool acceptVerse(int surah, int ayah, const char* what)
{
    if (isPlausibleVerse(surah, ayah))
        return true;
    qWarning().noquote() << what << "ignored: no verse" << surah << ":" << ayah;
    return false;
}

} // namespace kalimor
