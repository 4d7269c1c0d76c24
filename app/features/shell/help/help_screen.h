#pragma once

// The handbook tab: a table of contents on the left and one chapter as a
// book page, in German, Turkish or Arabic. The screen holds no state of its
// own: the language and the chapter live in two application-wide cells
// (`helpLangProvider`, `helpChapterProvider` of WorkspaceProviders), so a
// handbook opened again shows the chapter and language it was left at.
// The chapter is stored as written and clamped to the chapters whenever it
// is read. The view is HelpScreen.qml beside this file.

#include <QList>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/features/shell/help/help_content.h"
#include "app/features/shell/help/help_paragraphs.h"
#include "app/core/record_list_model.h"
#include "app/ui/screen/screen_controller.h"

namespace kalimor {

// The handbook's words by language: the chapter label, back and forward.
struct HelpPageWords {
    QString chapter;
    QString back;
    QString forward;
};
HelpPageWords helpPageWords(const QString& language);

// `stored` held to 0..count-1 (0 when there are no chapters).
int clampedHelpChapter(int stored, int count);

// A page turn's label: "<word>: <title of the chapter it turns to>".
QString helpTurnLabel(const QString& word, const QString& title);

struct HelpTocRow {
    int number = 0; // 1-based
    QString title;
    QString icon;
    bool current = false;
    bool operator==(const HelpTocRow&) const = default;
};

// The table of contents, one row per chapter.
//
// Roles:
//   number   the chapter's number, from 1
//   title    its title in the handbook's language
//   icon     its icon's name (outlined style)
//   current  whether it is the chapter shown
class HelpTocList : public RecordList<HelpTocRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The handbook's contents come from its screen")

public:
    enum Role { NumberRole = Qt::UserRole + 1, TitleRole, IconRole, CurrentRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const HelpTocRow& row, int role) const override;
    QString keyOf(const HelpTocRow& row) const override { return QString::number(row.number); }
};

struct HelpLanguageRow {
    QString code;
    QString label;
    bool selected = false;
    bool operator==(const HelpLanguageRow&) const = default;
};

// The language chips.
//
// Roles:
//   code      "de", "tr" or "ar"
//   label     "Deutsch", "Türkçe", "العربية"
//   selected  whether it is the handbook's language
//   arabic    whether the label is set in Amiri
class HelpLanguageList : public RecordList<HelpLanguageRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The handbook's languages come from its screen")

public:
    enum Role { CodeRole = Qt::UserRole + 1, LabelRole, SelectedRole, ArabicRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const HelpLanguageRow& row, int role) const override;
    QString keyOf(const HelpLanguageRow& row) const override { return row.code; }
};

class HelpScreenState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // "de", "tr" or "ar"; another code in the cell reads as "de".
    Q_PROPERTY(QString language READ language NOTIFY pageChanged)
    // The chapter shown, 0 to 6 whatever the cell holds.
    Q_PROPERTY(int chapter READ chapter NOTIFY pageChanged)
    Q_PROPERTY(int chapterCount READ chapterCount CONSTANT)
    // Changes with the chapter and the language: the view makes the page
    // anew for each, so that it starts at its top.
    Q_PROPERTY(QString pageKey READ pageKey NOTIFY pageChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY pageChanged)
    // "KAPITEL 3", "BÖLÜM 3", "الفصل 3".
    Q_PROPERTY(QString chapterLabel READ chapterLabel NOTIFY pageChanged)
    Q_PROPERTY(QString chapterTitle READ chapterTitle NOTIFY pageChanged)
    // The page turns; a label is empty where there is no turn.
    Q_PROPERTY(QString backLabel READ backLabel NOTIFY pageChanged)
    Q_PROPERTY(QString forwardLabel READ forwardLabel NOTIFY pageChanged)
    // The arrows' icons: forward points the way the text reads, back the other.
    Q_PROPERTY(QString backArrow READ backArrow NOTIFY pageChanged)
    Q_PROPERTY(QString forwardArrow READ forwardArrow NOTIFY pageChanged)
    // The page's type: Amiri for every text in Arabic, Newsreader otherwise;
    // the chapter label HankenGrotesk with spaced letters (none in Arabic).
    Q_PROPERTY(QString pageFamily READ pageFamily NOTIFY pageChanged)
    Q_PROPERTY(QString labelFamily READ labelFamily NOTIFY pageChanged)
    Q_PROPERTY(qreal labelSpacing READ labelSpacing NOTIFY pageChanged)
    Q_PROPERTY(qreal labelSize READ labelSize NOTIFY pageChanged)
    Q_PROPERTY(qreal titleSize READ titleSize NOTIFY pageChanged)
    Q_PROPERTY(qreal sectionTitleSize READ sectionTitleSize NOTIFY pageChanged)
    Q_PROPERTY(qreal bodySize READ bodySize NOTIFY pageChanged)
    Q_PROPERTY(qreal bodyLineHeight READ bodyLineHeight NOTIFY pageChanged)
    // The same as a factor of the body font's own line spacing, which is
    // what a selectable text's blocks take (Amiri's own lines are tall).
    Q_PROPERTY(qreal bodyLineFactor READ bodyLineFactor NOTIFY pageChanged)
    // The titles' line heights in px (1.25 and 1.4 of their sizes).
    Q_PROPERTY(qreal titleLineHeight READ titleLineHeight NOTIFY pageChanged)
    Q_PROPERTY(qreal sectionTitleLineHeight READ sectionTitleLineHeight NOTIFY pageChanged)
    // Where a list item's diamond stands below the top of its first line.
    Q_PROPERTY(qreal bulletTop READ bulletTop NOTIFY pageChanged)
    Q_PROPERTY(kalimor::HelpTocList* contents READ contents CONSTANT)
    Q_PROPERTY(kalimor::HelpLanguageList* languages READ languages CONSTANT)
    Q_PROPERTY(kalimor::HelpPageRows* rows READ rows CONSTANT)

public:
    explicit HelpScreenState(QObject* parent = nullptr);

    QString language() const;
    int chapter() const;
    int chapterCount() const { return static_cast<int>(chapters_.size()); }
    QString pageKey() const;
    bool rightToLeft() const { return language() == QLatin1String("ar"); }
    QString chapterLabel() const;
    QString chapterTitle() const;
    QString backLabel() const;
    QString forwardLabel() const;
    QString backArrow() const;
    QString forwardArrow() const;
    QString pageFamily() const;
    QString labelFamily() const;
    qreal labelSpacing() const { return rightToLeft() ? 0.0 : 2.4; }
    // Amiri draws small for its size: its label is set larger.
    qreal labelSize() const { return rightToLeft() ? 14.0 : 11.0; }
    qreal titleSize() const { return rightToLeft() ? 34.0 : 30.0; }
    qreal sectionTitleSize() const { return rightToLeft() ? 21.0 : 18.0; }
    qreal bodySize() const { return rightToLeft() ? 16.5 : 14.5; }
    qreal bodyLineHeight() const { return rightToLeft() ? 1.95 : 1.78; }
    qreal bulletTop() const { return rightToLeft() ? 13.0 : 8.0; }
    qreal bodyLineFactor() const;
    qreal titleLineHeight() const { return titleSize() * 1.25; }
    qreal sectionTitleLineHeight() const { return sectionTitleSize() * 1.4; }
    HelpTocList* contents() { return &contents_; }
    HelpLanguageList* languages() { return &languages_; }
    HelpPageRows* rows() { return &rows_; }

    // A row of the table of contents was tapped.
    Q_INVOKABLE void showChapter(int index);
    // A page turn: one chapter back (-1) or forward (+1).
    Q_INVOKABLE void turn(int step);
    // A language chip was tapped; a code other than the three does nothing.
    Q_INVOKABLE void setLanguage(const QString& code);

Q_SIGNALS:
    void pageChanged();

protected:
    void refresh() override;
    void watchContext(ScreenContext& ctx) override;

private:
    void rebuild();
    QString titleOf(int index) const;

    // The handbook is constant: read once for the program.
    const QList<HelpChapter>& chapters_;
    HelpTocList contents_;
    HelpLanguageList languages_;
    HelpPageRows rows_;
};

} // namespace kalimor
