#pragma once

// Sharing a verse: a short, self-contained text on the clipboard (the Arabic
// verse, one translation and a signature naming surah, verse and the program)
// and a toast that says so. The reader's verse menu, the library home's verse
// of the day and the context panel's verse header all share through here.

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/ui/screen/screen_controller.h"
#include "app/ui/toast_host.h"

namespace kalimor {

class QuranProviders;
class Repo;

// The translation shared when none is selected.
inline const QString kShareFallbackTranslation = QStringLiteral("de_morvaken");
inline constexpr int kShareToastWidth = 300;
inline constexpr int kShareToastMs = 1800;

// "<verse>\n\n<translation>\n\n— <German surah name> <s>:<a> · Kalimor". A
// missing or empty verse text or translation leaves its part out; neither is
// trimmed, and no line break follows the signature.
QString buildVerseShareText(Repo& repo, int surah, int ayah, const QString& translationKey);

// The German name of a surah; empty for a number the database does not have.
QString surahNameDe(Repo& repo, int surah);

// The first selected translation, else the fallback.
QString shareTranslationKey(const QuranProviders& quran);

// Puts the verse's share text on the clipboard as plain text and, when a
// toast host is given, replaces whatever toast it shows with the
// confirmation.
void shareVerse(Repo& repo, const QuranProviders& quran, ToastHost* toast, int surah, int ayah);

// `shareVerse` for QML: `VerseShare { context: ScreenContext; toast: ... }`
// then `share(surah, ayah)`.
class VerseShare : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kalimor::ToastHost* toast READ toast WRITE setToast NOTIFY toastChanged)

public:
    using ScreenController::ScreenController;

    ToastHost* toast() const { return toast_; }
    void setToast(ToastHost* toast);

    Q_INVOKABLE void share(int surah, int ayah);

Q_SIGNALS:
    void toastChanged();

private:
    QPointer<ToastHost> toast_;
};

} // namespace kalimor
