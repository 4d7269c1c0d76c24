#pragma once

// The Quran tab's header bar: what it shows of the current surah, its width
// forms, the surah, script and layout menus, the "Tafsir" button, the
// recitation button and the juz and page label. It keeps no state of its
// own: everything is read from the shared cells, so it always shows the
// surah the reader reports, not the one the tab was opened with. The view is
// QuranHeader.qml beside this file.

#include <QList>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "app/core/cell.h"
#include "app/data/models.h"
#include "app/features/quran/reader/mushaf_view.h"
#include "app/features/quran/tab/header_menus.h"
#include "app/ui/toast_host.h"
#include "app/ui/screen/screen_controller.h"

namespace kalimor {

// The commentary the "Tafsir" button opens: the first German one with a text
// for verse 1 of the surah (`hasFirstVerseText` is asked only for those), else
// the one keyed "sundrel_en", else the first of the list; none for an empty list.
std::optional<TafsirInfo> chooseHeaderTafsir(const std::vector<TafsirInfo>& tafsirs,
                                             const std::function<bool(const QString& key)>& hasFirstVerseText);
// What of the header bar gives way, in this order, when its row of controls
// is wider than the bar (a split column, or the context panel beside it): the
// juz and page label, the Arabic surah name, the recitation button's text,
// the texts of the script and layout menus, the navigation pill's text. The
// surah title is cut only once all of them have given way.
inline constexpr int kHeaderGiveWaySteps = 5;
using HeaderSavings = std::array<qreal, kHeaderGiveWaySteps>;
// How many steps, from the first, must give way so that a row `fullWidth`
// wide with every control in its full form fits `available`; step i saves
// savings[i]. 0 while the bar is not measured (`available` 0 or less).
int headerStepsToFit(qreal available, qreal fullWidth, const HeaderSavings& savings);

class QuranHeaderState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The logical width of the whole window (not of the tab's column).
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY windowWidthChanged)
    // Below 1280 the header shows icons in place of text buttons.
    Q_PROPERTY(bool compact READ compact NOTIFY windowWidthChanged)
    // From 1340 the juz and page label shows, while the bar has room for it.
    Q_PROPERTY(bool showJuzPage READ showJuzPage NOTIFY fitChanged)
    // The forms of the wide header that stay while the bar has room for them
    // (see headerStepsToFit); the compact form shows none of them.
    Q_PROPERTY(bool showSurahNameAr READ showSurahNameAr NOTIFY fitChanged)
    Q_PROPERTY(bool reciteLabelled READ reciteLabelled NOTIFY fitChanged)
    Q_PROPERTY(bool menusLabelled READ menusLabelled NOTIFY fitChanged)
    Q_PROPERTY(bool pillLabelled READ pillLabelled NOTIFY fitChanged)
    Q_PROPERTY(qreal pillLeftPadding READ pillLeftPadding NOTIFY fitChanged)
    Q_PROPERTY(qreal pillRightPadding READ pillRightPadding NOTIFY fitChanged)
    Q_PROPERTY(qreal pillSpacing READ pillSpacing CONSTANT)
    Q_PROPERTY(qreal juzPageGap READ juzPageGap CONSTANT)
    Q_PROPERTY(qreal surahNameArGap READ surahNameArGap CONSTANT)
    // Measured by the view: the width the row of controls has, the row's own
    // width as it is laid out now (the title at its full length), and the
    // natural widths of the parts that give way, in both their forms.
    Q_PROPERTY(qreal barWidth MEMBER barWidth_ WRITE setBarWidth NOTIFY measuresChanged)
    Q_PROPERTY(qreal rowWidth MEMBER rowWidth_ WRITE setRowWidth NOTIFY measuresChanged)
    Q_PROPERTY(qreal juzPageWidth MEMBER juzPageWidth_ WRITE setJuzPageWidth NOTIFY measuresChanged)
    Q_PROPERTY(qreal surahNameArWidth MEMBER surahNameArWidth_ WRITE setSurahNameArWidth NOTIFY measuresChanged)
    Q_PROPERTY(qreal reciteTextWidth MEMBER reciteTextWidth_ WRITE setReciteTextWidth NOTIFY measuresChanged)
    Q_PROPERTY(qreal reciteIconWidth MEMBER reciteIconWidth_ WRITE setReciteIconWidth NOTIFY measuresChanged)
    Q_PROPERTY(qreal menuTextWidth MEMBER menuTextWidth_ WRITE setMenuTextWidth NOTIFY measuresChanged)
    Q_PROPERTY(qreal menuIconWidth MEMBER menuIconWidth_ WRITE setMenuIconWidth NOTIFY measuresChanged)
    Q_PROPERTY(qreal pillLabelWidth MEMBER pillLabelWidth_ WRITE setPillLabelWidth NOTIFY measuresChanged)

    // Whether the content holds any surah; without one the header shows
    // nothing of a surah and its buttons do nothing.
    Q_PROPERTY(bool hasSurah READ hasSurah NOTIFY surahChanged)
    // `currentSurahProvider` held to 1 .. the number of surahs (0 without any).
    Q_PROPERTY(int currentSurah READ currentSurah NOTIFY surahChanged)
    // "Sure 2 · Die Kuh", "" without a surah.
    Q_PROPERTY(QString surahTitle READ surahTitle NOTIFY surahChanged)
    Q_PROPERTY(QString surahNameAr READ surahNameAr NOTIFY surahChanged)
    Q_PROPERTY(bool canGoPrevious READ canGoPrevious NOTIFY surahChanged)
    Q_PROPERTY(bool canGoNext READ canGoNext NOTIFY surahChanged)
    Q_PROPERTY(kalimor::SurahMenuList* surahs READ surahs CONSTANT)

    // A commentary exists, and the one the button opens.
    Q_PROPERTY(bool hasTafsir READ hasTafsir NOTIFY surahChanged)
    Q_PROPERTY(QString tafsirKey READ tafsirKey NOTIFY surahChanged)

    // The recitation button is offered (the current surah lies in 1..114).
    Q_PROPERTY(bool canRecite READ canRecite NOTIFY surahChanged)
    // A verse of the current surah is being recited: the button stops.
    Q_PROPERTY(bool playsHere READ playsHere NOTIFY playsHereChanged)

    // "Dschuzʼ 2 · Seite 42": where the context verse lies when it is in the
    // current surah, else verse 1; "" without a surah.
    Q_PROPERTY(QString juzPageText READ juzPageText NOTIFY juzPageTextChanged)

    // The tab's reader, asked whether the selected verse is in view; none
    // while the reader is not made.
    Q_PROPERTY(kalimor::MushafViewState* reader READ reader WRITE setReader NOTIFY readerChanged)
    // Where a recitation that could not start says so; none shows nothing.
    Q_PROPERTY(kalimor::ToastHost* toast READ toast WRITE setToast NOTIFY toastChanged)

    Q_PROPERTY(kalimor::ReadingChoiceList* scripts READ scripts CONSTANT)
    Q_PROPERTY(QString scriptLabel READ scriptLabel NOTIFY scriptChanged)
    Q_PROPERTY(QString scriptTooltip READ scriptTooltip NOTIFY scriptChanged)
    Q_PROPERTY(kalimor::ReadingChoiceList* layouts READ layouts CONSTANT)
    Q_PROPERTY(QString layoutLabel READ layoutLabel NOTIFY layoutChanged)
    Q_PROPERTY(QString layoutTooltip READ layoutTooltip NOTIFY layoutChanged)
    // The layout anchor is drawn in the accent colour for every other layout.
    Q_PROPERTY(bool layoutIsArabic READ layoutIsArabic NOTIFY layoutChanged)

public:
    static constexpr qreal kWideFrom = 1280;
    static constexpr qreal kJuzPageFrom = 1340;

    explicit QuranHeaderState(QObject* parent = nullptr);

    qreal windowWidth() const { return windowWidth_; }
    void setWindowWidth(qreal width);
    bool compact() const { return windowWidth_ < kWideFrom; }
    bool showJuzPage() const { return windowWidth_ >= kJuzPageFrom && steps_ <= 0; }
    bool showSurahNameAr() const { return !compact() && steps_ <= 1; }
    bool reciteLabelled() const { return !compact() && steps_ <= 2; }
    bool menusLabelled() const { return !compact() && steps_ <= 3; }
    bool pillLabelled() const { return !compact() && steps_ <= 4; }
    // The pill's paddings with its text and without (the compass alone).
    static constexpr qreal kPillLeftPadding = 12;
    static constexpr qreal kPillRightPadding = 14;
    static constexpr qreal kPillIconPadding = 7;
    qreal pillLeftPadding() const { return pillLabelled() ? kPillLeftPadding : kPillIconPadding; }
    qreal pillRightPadding() const { return pillLabelled() ? kPillRightPadding : kPillIconPadding; }
    qreal pillSpacing() const { return 6; }
    qreal juzPageGap() const { return 12; }
    qreal surahNameArGap() const { return 14; }
    // How many of the steps of headerStepsToFit the bar takes now.
    int giveWaySteps() const { return steps_; }

    void setBarWidth(qreal width) { setMeasure(barWidth_, width); }
    void setRowWidth(qreal width) { setMeasure(rowWidth_, width); }
    void setJuzPageWidth(qreal width) { setMeasure(juzPageWidth_, width); }
    void setSurahNameArWidth(qreal width) { setMeasure(surahNameArWidth_, width); }
    void setReciteTextWidth(qreal width) { setMeasure(reciteTextWidth_, width); }
    void setReciteIconWidth(qreal width) { setMeasure(reciteIconWidth_, width); }
    // Of the script and the layout anchor together.
    void setMenuTextWidth(qreal width) { setMeasure(menuTextWidth_, width); }
    void setMenuIconWidth(qreal width) { setMeasure(menuIconWidth_, width); }
    void setPillLabelWidth(qreal width) { setMeasure(pillLabelWidth_, width); }

    bool hasSurah() const { return current_.has_value(); }
    int currentSurah() const { return current_ ? number_ : 0; }
    QString surahTitle() const;
    QString surahNameAr() const { return current_ ? current_->nameAr : QString(); }
    // The number shown, not the record's id: the bounds are those of the
    // numbering of the Quran (the next button stops at 114).
    bool canGoPrevious() const { return current_ && number_ > 1; }
    bool canGoNext() const { return current_ && number_ < kSurahCount; }
    SurahMenuList* surahs() { return &surahs_; }

    bool hasTafsir() const { return tafsir_.has_value(); }
    QString tafsirKey() const { return tafsir_ ? tafsir_->key : QString(); }

    bool canRecite() const { return current_ && isValidSurah(number_); }
    bool playsHere() const { return playsHere_; }
    QString juzPageText() const { return juzPageText_; }

    MushafViewState* reader() const { return reader_; }
    void setReader(MushafViewState* reader);
    ToastHost* toast() const { return toast_; }
    void setToast(ToastHost* toast);

    ReadingChoiceList* scripts() { return &scripts_; }
    QString scriptLabel() const;
    QString scriptTooltip() const;
    ReadingChoiceList* layouts() { return &layouts_; }
    QString layoutLabel() const;
    QString layoutTooltip() const;
    bool layoutIsArabic() const;

    // Jumps to verse 1 of the surah and then clears the context verse, which
    // the reader has just set from the jump: after a surah change from the
    // header no verse is selected.
    Q_INVOKABLE void goToSurah(int surah);
    Q_INVOKABLE void goToPrevious();
    Q_INVOKABLE void goToNext();
    // By stored name ("uthmani", "wordByWord", ...); other names are ignored.
    Q_INVOKABLE void chooseScript(const QString& name);
    Q_INVOKABLE void chooseLayout(const QString& name);
    // Opens the commentary at the context verse when it lies in the current
    // surah or stands in the reader's view (a jump near the end of the Quran
    // leaves the previous surah at the top), else at verse 1 of the current
    // surah. An open tab of that commentary is taken and told to go there,
    // whatever surah it shows: a second tab would only follow the same
    // request and become a copy of the first.
    Q_INVOKABLE void openTafsir();
    // Stops a recitation of the current surah, or recites it from the context
    // verse when that lies in it (else from its start). A recitation that
    // ends on a verse without audio (no file and no reachable service) shows
    // a toast; the button offers "Rezitation" again.
    Q_INVOKABLE void toggleRecitation();

Q_SIGNALS:
    void windowWidthChanged();
    void fitChanged();
    void measuresChanged();
    void readerChanged();
    void toastChanged();
    void surahChanged();
    void playsHereChanged();
    void juzPageTextChanged();
    void scriptChanged();
    void layoutChanged();

protected:
    void refresh() override;
    void watchContext(ScreenContext& ctx) override;

private:
    // Reads the current surah, its record and the commentary for the button.
    void rebuild();
    void updatePlaying();
    void updateJuzPage();
    void updateScript();
    void updateLayout();
    // The context verse's ayah when it lies in the current surah.
    std::optional<int> contextAyahHere() const;

    qreal windowWidth_ = 0;
    void setMeasure(qreal& field, qreal width);
    // Works out the steps that give way from the measures and the window's
    // form; emits fitChanged when what shows changes.
    void updateFit();
    qreal barWidth_ = 0;
    qreal rowWidth_ = 0;
    qreal juzPageWidth_ = 0;
    qreal surahNameArWidth_ = 0;
    qreal reciteTextWidth_ = 0;
    qreal reciteIconWidth_ = 0;
    qreal menuTextWidth_ = 0;
    qreal menuIconWidth_ = 0;
    qreal pillLabelWidth_ = 0;
    int steps_ = 0;
    std::vector<Surah> surahList_;
    std::vector<TafsirInfo> tafsirList_;
    std::optional<Surah> current_;
    int number_ = 0;
    std::optional<TafsirInfo> tafsir_;
    bool playsHere_ = false;
    QString juzPageText_;
    SurahMenuList surahs_;
    ReadingChoiceList scripts_;
    ReadingChoiceList layouts_;
    QPointer<MushafViewState> reader_;
    QPointer<ToastHost> toast_;
    // Made at the first recitation asked for here: the audio controller is
    // not made for a run that never plays.
    Subscription failureLink_;
};

} // namespace kalimor
