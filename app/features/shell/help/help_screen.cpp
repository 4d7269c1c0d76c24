/*
 * Turns two shared cells, the handbook's language and its chapter, into what the page shows. The
 * actions (showChapter, turn, setLanguage) write a cell and nothing else; the watchers set up in
 * watchContext then call rebuild, which refills the contents, the chips and the page's rows and
 * emits pageChanged. The getters for the page's texts and type store no result: they go back
 * through language() and chapter(), so an unusable value in a cell is corrected at reading and
 * stays stored as it was.
 */
#include "app/features/shell/help/help_screen.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>

#include "app/core/edge.h"
#include "app/state/workspace_providers.h"
#include "app/theme/theme_data.h"

namespace kalimor {

namespace {

// Plain pointers to literals keep the table constexpr. rebuild decodes them with fromUtf8, which
// the Turkish and Arabic labels need.
struct LanguageEntry {
    const char* code;
    const char* label;
};

// The chips, in this order.
constexpr LanguageEntry kLanguageChips[] = {{"de", "Deutsch"}, {"tr", "Türkçe"}, {"ar", "العربية"}};

} // namespace

HelpPageWords helpPageWords(const QString& language)
{
    const QString code = helpLanguage(language);
    if (code == QLatin1String("tr"))
        return {QStringLiteral("BÖLÜM"), QStringLiteral("Önceki"), QStringLiteral("Sonraki")};
    if (code == QLatin1String("ar"))
        return {QStringLiteral("الفصل"), QStringLiteral("السابق"), QStringLiteral("التالي")};
    return {QStringLiteral("KAPITEL"), QStringLiteral("Zurück"), QStringLiteral("Weiter")};
}

int clampedHelpChapter(int stored, int count)
{
    // The test for an empty handbook comes first: std::clamp is undefined when its upper bound is
    // below its lower one, and a count of 0 would make that bound -1. With 7 chapters a stored 9
    // gives 6.
    return count <= 0 ? 0 : std::clamp(stored, 0, count - 1);
}

QString helpTurnLabel(const QString& word, const QString& title)
{
    return word + QStringLiteral(": ") + title;
}

QHash<int, QByteArray> HelpTocList::roleNames() const
{
    return {{NumberRole, "number"}, {TitleRole, "title"}, {IconRole, "icon"}, {CurrentRole, "current"}};
}

QVariant HelpTocList::roleData(const HelpTocRow& row, int role) const
{
    switch (role) {
    case NumberRole: return row.number;
    case TitleRole: return row.title;
    case IconRole: return row.icon;
    case CurrentRole: return row.current;
    default: return {};
    }
}

QHash<int, QByteArray> HelpLanguageList::roleNames() const
{
    return {{CodeRole, "code"}, {LabelRole, "label"}, {SelectedRole, "selected"}, {ArabicRole, "arabic"}};
}

QVariant HelpLanguageList::roleData(const HelpLanguageRow& row, int role) const
{
    switch (role) {
    case CodeRole: return row.code;
    case LabelRole: return row.label;
    case SelectedRole: return row.selected;
    case ArabicRole: return row.code == QLatin1String("ar");
    default: return {};
    }
}

HelpScreenState::HelpScreenState(QObject* parent)
    : ScreenController(parent), chapters_(helpChapters()), contents_(this), languages_(this), rows_(this)
{
}

QString HelpScreenState::language() const
{
    return context() ? helpLanguage(context()->workspace().helpLangProvider.get()) : QStringLiteral("de");
}

int HelpScreenState::chapter() const
{
    const int stored = context() ? context()->workspace().helpChapterProvider.get() : 0;
    return clampedHelpChapter(stored, chapterCount());
}

QString HelpScreenState::pageKey() const
{
    // The number is the 0-based index, unlike the label's: the third chapter in Turkish is
    // "handbuch-2-tr", while its label says 3.
    return QStringLiteral("handbuch-%1-%2").arg(chapter()).arg(language());
}

QString HelpScreenState::chapterLabel() const
{
    return helpPageWords(language()).chapter + QLatin1Char(' ') + QString::number(chapter() + 1);
}

QString HelpScreenState::titleOf(int index) const
{
    // Also covers a handbook without chapters, where chapter() still answers 0.
    if (index < 0 || index >= chapterCount())
        return {};
    return helpShownText(chapters_.at(index).title, language());
}

QString HelpScreenState::chapterTitle() const
{
    return titleOf(chapter());
}

QString HelpScreenState::backLabel() const
{
    const int c = chapter();
    return c > 0 ? helpTurnLabel(helpPageWords(language()).back, titleOf(c - 1)) : QString();
}

QString HelpScreenState::forwardLabel() const
{
    const int c = chapter();
    // With 7 chapters, index 6 fails the test (7 < 7), so the last page has no forward label.
    return c + 1 < chapterCount() ? helpTurnLabel(helpPageWords(language()).forward, titleOf(c + 1)) : QString();
}

QString HelpScreenState::backArrow() const
{
    return rightToLeft() ? QStringLiteral("arrow_forward") : QStringLiteral("arrow_back");
}

QString HelpScreenState::forwardArrow() const
{
    return rightToLeft() ? QStringLiteral("arrow_back") : QStringLiteral("arrow_forward");
}

QString HelpScreenState::pageFamily() const
{
    return rightToLeft() ? QStringLiteral("Amiri") : QStringLiteral("Newsreader");
}

QString HelpScreenState::labelFamily() const
{
    return rightToLeft() ? QStringLiteral("Amiri") : QStringLiteral("HankenGrotesk");
}

qreal HelpScreenState::bodyLineFactor() const
{
    QFont font(pageFamily());
    font.setPointSizeF(pointSizeForPixels(bodySize()));
    const qreal natural = QFontMetricsF(font).lineSpacing();
    // The wanted height in px over the font's own spacing. In German 14.5 * 1.78 is 25.81 px, so a
    // natural spacing of 18 px would give about 1.43. A spacing of 0 yields 1.0 instead of a
    // division by zero.
    return natural > 0 ? bodySize() * bodyLineHeight() / natural : 1.0;
}

void HelpScreenState::showChapter(int index)
{
    // An index out of range is dropped, not clamped: turning forward from the last chapter leaves
    // the cell as it is.
    if (!context() || index < 0 || index >= chapterCount())
        return;
    atEdgeVoid("HelpScreenState::showChapter", [&] { context()->workspace().helpChapterProvider.set(index); });
}

void HelpScreenState::turn(int step)
{
    // From the chapter shown, not the stored value: a stored 9 turns back to 6.
    showChapter(chapter() + step);
}

void HelpScreenState::setLanguage(const QString& code)
{
    // Accepts only a code that helpLanguage maps to itself. An unknown one comes back as "de",
    // differs from what was passed in, and is not stored.
    if (!context() || helpLanguage(code) != code)
        return;
    atEdgeVoid("HelpScreenState::setLanguage", [&] { context()->workspace().helpLangProvider.set(code); });
}

void HelpScreenState::watchContext(ScreenContext& ctx)
{
    WorkspaceProviders& workspace = ctx.workspace();
    watch(workspace.helpLangProvider, "HelpScreenState language", [this] { rebuild(); });
    watch(workspace.helpChapterProvider, "HelpScreenState chapter", [this] { rebuild(); });
}

void HelpScreenState::refresh()
{
    rebuild();
}

void HelpScreenState::rebuild()
{
    const QString lang = language();
    const int current = chapter();
    QList<HelpTocRow> toc;
    for (int i = 0; i < chapterCount(); ++i)
        toc.append({i + 1, helpShownText(chapters_.at(i).title, lang), chapters_.at(i).icon, i == current});
    contents_.setRecords(toc);

    QList<HelpLanguageRow> chips;
    for (const LanguageEntry& entry : kLanguageChips)
        chips.append({QString::fromUtf8(entry.code), QString::fromUtf8(entry.label), lang == QLatin1String(entry.code)});
    languages_.setRecords(chips);

    // Without chapters `current` is 0, which would be no valid index; the page is then emptied.
    if (current < chapterCount())
        rows_.show(pageKey(), helpPageRows(chapters_.at(current), lang));
    else
        rows_.show(pageKey(), {});
    // Emitted after the lists are filled, so that a binding which reads again on this signal finds
    // rows that match the new chapter and language.
    Q_EMIT pageChanged();
}

} // namespace kalimor
