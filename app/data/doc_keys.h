#pragma once

// Document keys: the text that names the passage a marking belongs to, or the
// book a reading position belongs to. A key is a kind followed by parts, all
// joined by ":". Writers build keys only through the functions below, so that
// two views showing the same text always build the same key; readers split a
// stored key back into its parts.

#include <QString>
#include <QStringList>

#include <optional>

namespace kalimor::docKey {

// The kinds, as they stand first in a key.
inline constexpr QLatin1StringView kSection{"section"};
inline constexpr QLatin1StringView kHadith{"hadith"};
inline constexpr QLatin1StringView kSharh{"sharh"};
inline constexpr QLatin1StringView kEncyclopedia{"enc"};
inline constexpr QLatin1StringView kTafsir{"tafsir"};
inline constexpr QLatin1StringView kTafsirAyah{"tafsir-ayah"};
inline constexpr QLatin1StringView kTranslation{"trans"};
inline constexpr QLatin1StringView kBook{"book"};

// "section:<id>": a section's text, and the translation half of a bilingual one.
QString section(qint64 sectionId);
// "section:<id>:ar": the Arabic half of a bilingual section.
QString sectionArabic(qint64 sectionId);
// "hadith:<id>:<lang>", lang "ar" for the Arabic text, "de" or "en" for the
// translation shown.
QString hadith(qint64 hadithId, const QString& lang);
// "sharh:jami:<hadith number>:<paragraph index from 0>".
QString sharhJami(int hadithNo, int paragraphIndex);
// "enc:<book id>:<section id>:<lang>", lang "ar" or "de".
QString encyclopedia(qint64 bookId, qint64 sectionId, const QString& lang);
// "tafsir:<tafsir key>:<surah>:<ayah>": one commentary on one verse.
QString tafsir(const QString& tafsirKey, int surah, int ayah);
// "tafsir-ayah:<tafsir key>:<surah>:<ayah>": the verse text above a tafsir entry.
QString tafsirAyah(const QString& tafsirKey, int surah, int ayah);
// "trans:<translation key>:<surah>:<ayah>": one translation of one verse.
QString translation(const QString& translationKey, int surah, int ayah);
// "book:<id>": a reading position, not a marking.
QString book(qint64 bookId);

// The parts of a stored key, the kind first; split at every ":".
QStringList parts(const QString& key);

// A key part read as a decimal whole number: ASCII digits only (leading zeros
// allowed, no sign, no blanks); nothing when it is anything else or too large.
std::optional<qint64> number(const QString& part);

} // namespace kalimor::docKey
