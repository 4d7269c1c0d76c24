#pragma once

// The Quran cells as QML sees them: reading position, recitation, the reading
// preferences (enumerations by their stored names), the verse history, and
// the jumps. Every NOTIFY is driven by its cell, one signal per fact.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "app/core/cell_property.h"
#include "app/core/qml_preset.h"
#include "app/state/quran_providers.h"
#include "app/state/qml/verse_list_model.h"

class QQmlEngine;
class QJSEngine;

namespace kalimor {

class QuranState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    QuranProviders& q_;

    // Translation keys in order; the first is the preferred translation.
    KALIMOR_CELL_PROPERTY(QStringList, selectedTranslations, setSelectedTranslations, q_.selectedTranslationsProvider)
    KALIMOR_CELL_PROPERTY(QString, tafsirKey, setTafsirKey, q_.tafsirKeyProvider)
    KALIMOR_CELL_PROPERTY(bool, wordAudioEnabled, setWordAudioEnabled, q_.wordAudioEnabledProvider)
    // "de" shows German glosses, anything else English.
    KALIMOR_CELL_READONLY(QString, glossLang, q_.glossLangProvider)


    Q_PROPERTY(int currentSurah READ currentSurah WRITE setCurrentSurah NOTIFY currentSurahChanged)
    // The first verse of the reader's topmost item (0 when none).
    Q_PROPERTY(bool hasCurrentAyah READ hasCurrentAyah NOTIFY currentAyahChanged)
    Q_PROPERTY(int currentAyahSurah READ currentAyahSurah NOTIFY currentAyahChanged)
    Q_PROPERTY(int currentAyah READ currentAyah NOTIFY currentAyahChanged)
    // The verse being recited (0 when none).
    Q_PROPERTY(bool hasPlayingAyah READ hasPlayingAyah NOTIFY playingAyahChanged)
    Q_PROPERTY(int playingSurah READ playingSurah NOTIFY playingAyahChanged)
    Q_PROPERTY(int playingAyah READ playingAyah NOTIFY playingAyahChanged)
    Q_PROPERTY(bool hasSelectedWord READ hasSelectedWord NOTIFY selectedWordChanged)
    // "arabic", "translation", "wordByWord", "wordByWordTranslation".
    Q_PROPERTY(QString mushafLayout READ mushafLayout WRITE setMushafLayout NOTIFY mushafLayoutChanged)
    // "uthmani", "indopak", "amiri".
    Q_PROPERTY(QString quranScript READ quranScript WRITE setQuranScript NOTIFY quranScriptChanged)
    Q_PROPERTY(qreal fontScale READ fontScale WRITE setFontScale NOTIFY fontScaleChanged)
    Q_PROPERTY(kalimor::VerseListModel* navHistory READ navHistory CONSTANT)

public:
    explicit QuranState(QuranProviders& quran, QObject* parent = nullptr);

    static QuranState* create(QQmlEngine*, QJSEngine*) { return QmlPreset<QuranState>::take(); }

    int currentSurah() const { return q_.currentSurahProvider.get(); }
    void setCurrentSurah(int surah);
    bool hasCurrentAyah() const { return q_.currentAyahProvider.get().has_value(); }
    int currentAyahSurah() const;
    int currentAyah() const;
    bool hasPlayingAyah() const { return q_.playingAyahProvider.get().has_value(); }
    int playingSurah() const;
    int playingAyah() const;
    bool hasSelectedWord() const { return q_.selectedWordProvider.get().has_value(); }
    QString mushafLayout() const { return mushafLayoutName(q_.mushafLayoutProvider.get()); }
    void setMushafLayout(const QString& name);
    QString quranScript() const { return quranScriptName(q_.quranScriptProvider.get()); }
    void setQuranScript(const QString& name);
    qreal fontScale() const { return q_.fontScaleProvider.get(); }
    void setFontScale(qreal scale);
    VerseListModel* navHistory() { return &history_; }

    // Visits a verse (a jump request and a history entry); a verse that does
    // not exist is ignored.
    Q_INVOKABLE void goToAyah(int surah, int ayah);
    // A jump request without a history entry (the breadcrumb).
    Q_INVOKABLE void requestScroll(int surah, int ayah);
    Q_INVOKABLE void clearSelectedWord();

Q_SIGNALS:
    void currentSurahChanged();
    void currentAyahChanged();
    void playingAyahChanged();
    void selectedWordChanged();
    void mushafLayoutChanged();
    void quranScriptChanged();
    void fontScaleChanged();

private:
    VerseListModel history_;
};

} // namespace kalimor
