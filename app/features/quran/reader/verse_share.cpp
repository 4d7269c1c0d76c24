/*
 * Builds a verse's share text from the repo and puts it on the clipboard. The QML entry point,
 * share, passes its context's repo and providers to shareVerse, which picks the translation key,
 * has the text built, writes the clipboard and then confirms in the toast. The building functions
 * take the repo as an argument and keep no state, so they also work without a screen.
 */
#include "app/features/quran/reader/verse_share.h"

#include <QClipboard>
#include <QGuiApplication>

#include "app/core/edge.h"
#include "app/data/repo.h"
#include "app/l10n/strings.h"
#include "app/state/quran_providers.h"

namespace kalimor {

QString surahNameDe(Repo& repo, int surah)
{
    // Looked up by number, not by list position, so that a database that
    // lacks some surahs (a test's, a partial build) still names the others.
    for (const Surah& s : repo.surahs()) {
        if (s.id == surah)
            return s.nameDe;
    }
    return {};
}

QString buildVerseShareText(Repo& repo, int surah, int ayah, const QString& translationKey)
{
    const QString verse = repo.ayahText(surah, ayah).value_or(QString());
    const QString translation = repo.translationText(translationKey, surah, ayah).value_or(QString());
    QString text;
    // Each part brings its own blank line, so a missing one leaves no gap before the signature.
    if (!verse.isEmpty())
        text += verse + QStringLiteral("\n\n");
    if (!translation.isEmpty())
        text += translation + QStringLiteral("\n\n");
    // For surah 2, verse 255, named "Die Kuh", this gives "— Die Kuh 2:255 · Kalimor".
    text += QStringLiteral("— %1 %2:%3 · Kalimor").arg(surahNameDe(repo, surah)).arg(surah).arg(ayah);
    return text;
}

QString shareTranslationKey(const QuranProviders& quran)
{
    const QStringList& keys = quran.selectedTranslationsProvider.get();
    return keys.isEmpty() ? kShareFallbackTranslation : keys.first();
}

void shareVerse(Repo& repo, const QuranProviders& quran, ToastHost* toast, int surah, int ayah)
{
    const QString text = buildVerseShareText(repo, surah, ayah, shareTranslationKey(quran));
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
    if (!toast)
        return;
    // A second share replaces the first toast at once rather than queueing.
    toast->hide();
    toast->show(S::verseSharedToast(), kShareToastWidth, kShareToastMs, QStringLiteral("content_copy"));
}

void VerseShare::setToast(ToastHost* toast)
{
    if (toast_ == toast)
        return;
    toast_ = toast;
    Q_EMIT toastChanged();
}

void VerseShare::share(int surah, int ayah)
{
    // Without open databases nothing is copied and no toast appears.
    if (!hasRepo())
        return;
    atEdgeVoid("VerseShare::share",
               [&] { shareVerse(context()->repo(), context()->quran(), toast_, surah, ayah); });
}

} // namespace kalimor
