#pragma once

// The German and Turkish names of the 114 surahs. No data file gives them, so
// they are written here: the short standard names under which German and
// Turkish readers know the surahs.

#include <QString>

namespace kalimor::content {

// Surah 1 to 114; an empty text outside that range.
QString surahNameDe(int surah);
QString surahNameTr(int surah);

} // namespace kalimor::content
