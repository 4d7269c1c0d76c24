#pragma once

// What the Quran reader's blocks and headers show, in one place: the words of
// a surah, its verse highlights and translation texts, the colours and fonts
// of the page, and the verse tints of recitation, context verse and
// highlight. The blocks read everything here, so that the highlights are
// read once per surah (again when a highlight changes) and the translations
// once per verse and key (again when the choice of translations changes),
// not at every repaint of every block.
//
// `changed` fires after any input a block shows has changed; blocks in view
// then lay out or repaint again. `revision` counts those changes, so that a
// QML binding that calls one of the invokables below can read it and be
// re-evaluated.

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "app/core/cell.h"
#include "app/data/models.h"
#include "app/features/quran/reader/flow_text_layout.h"
#include "app/state/quran_providers.h"
#include "app/theme/app_colors.h"

namespace kalimor {

class Repo;
class Theme;
class WorkspaceProviders;

// The colours and fonts the reader's pages are drawn with.
struct ReaderStyle {
    bool dark = false;
    QColor gold;
    QColor text;
    QColor page;
    QColor divider;
    QColor primary;
    QColor onSurface;
    QColor onSurfaceVariant;
    QColor digit;
    QuranScript script = QuranScript::uthmani;
    QString arabicFamily;
    qreal fontScale = 1;
    // The running text: pixel size and line height as a multiple of it.
    qreal arabicPixelSize = 26;
    qreal arabicLineHeight = 2.05;
    // The basmala above a surah.
    qreal basmalaPixelSize = 24;
};

// The family of a script's Arabic font.
QString arabicFamily(QuranScript script);
// The text a word is shown with: its IndoPak form in that script, when it has one.
QString wordText(const QuranWord& word, QuranScript script);
// The word's gloss in the gloss language, else in the other one; empty when it has none.
QString wordGloss(const QuranWord& word, const QString& glossLang);

// A verse's tint, first match wins: the recited verse glows; the context
// verse shows the gold tint; a highlighted verse its highlight colour.
std::optional<QColor> ayahBackground(Brightness brightness, int surah, int ayah,
                                     const std::optional<VerseRef>& contextAyah,
                                     const std::optional<VerseRef>& playing,
                                     const std::map<int, QString>& highlightColors);

// One piece of an arabic-layout block: running text of consecutive verses, or
// the strip of the selected word.
struct BlockPart {
    Q_GADGET
    QML_VALUE_TYPE(blockPart)
    QML_UNCREATABLE("A block's parts come from MushafContent.arabicParts().")
    Q_PROPERTY(bool strip MEMBER strip CONSTANT)
    Q_PROPERTY(QList<int> ayahs MEMBER ayahs CONSTANT)

public:
    bool strip = false;
    QList<int> ayahs;
    bool operator==(const BlockPart&) const = default;
};
// The block's verses up to the selected word's verse, the strip, then the
// rest; the whole block in one piece when the word is not in it.
QList<BlockPart> arabicBlockParts(int surah, const QList<int>& ayahs, const std::optional<QuranWord>& selected);

struct TranslationBlock {
    Q_GADGET
    QML_VALUE_TYPE(translationBlock)
    QML_UNCREATABLE("A translation block comes from MushafContent.translationBlockList().")
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)

public:
    QString name;
    QString text;
};

class MushafContent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each reader makes its own")
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(QColor gold READ gold NOTIFY changed)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY changed)
    Q_PROPERTY(QColor pageColor READ pageColor NOTIFY changed)
    Q_PROPERTY(QColor dividerColor READ dividerColor NOTIFY changed)
    Q_PROPERTY(QColor primaryColor READ primaryColor NOTIFY changed)
    Q_PROPERTY(QColor onSurfaceColor READ onSurfaceColor NOTIFY changed)
    Q_PROPERTY(QColor glossColor READ glossColor NOTIFY changed)
    Q_PROPERTY(QColor digitColor READ digitColor NOTIFY changed)
    Q_PROPERTY(QString arabicFamily READ arabicFamilyName NOTIFY changed)
    Q_PROPERTY(qreal fontScale READ fontScale NOTIFY changed)
    Q_PROPERTY(QString layout READ layoutName NOTIFY changed)

public:
    MushafContent(Repo& repo, QuranProviders& quran, WorkspaceProviders& workspace, Theme* theme,
                  QObject* parent = nullptr);
    ~MushafContent() override;

    const ReaderStyle& style() const { return style_; }
    int revision() const { return revision_; }
    bool dark() const { return style_.dark; }
    QColor gold() const { return style_.gold; }
    QColor textColor() const { return style_.text; }
    QColor pageColor() const { return style_.page; }
    QColor dividerColor() const { return style_.divider; }
    QColor primaryColor() const { return style_.primary; }
    QColor onSurfaceColor() const { return style_.onSurface; }
    QColor glossColor() const { return style_.onSurfaceVariant; }
    QColor digitColor() const { return style_.digit; }
    QString arabicFamilyName() const { return style_.arabicFamily; }
    qreal fontScale() const { return style_.fontScale; }
    QString layoutName() const;

    // The verse's words in order; none for a verse without words.
    std::vector<QuranWord> verseWords(int surah, int ayah);
    // The verses' words as the running text shows them, with their tints.
    QList<FlowWord> flowWords(int surah, const QList<int>& ayahs);
    // The words of 1:1 for the basmala above a surah; only the selected one tinted.
    QList<FlowWord> basmalaWords();
    std::optional<QColor> ayahBg(int surah, int ayah);
    QList<TranslationBlock> translationBlocks(int surah, int ayah);
    const std::optional<QuranWord>& selectedWord() const;
    // The verse is the context verse, or it is being recited.
    bool isContextAyah(int surah, int ayah) const;
    bool isPlaying(int surah, int ayah) const;

    // For QML. Each reads `revision` in its binding to follow changes.
    // The selected translations that have a text (translationBlock values).
    Q_INVOKABLE QVariantList translationBlockList(int surah, int ayah);
    // The word-by-word row's words (interlinearWord values).
    Q_INVOKABLE QVariantList interlinearCells(int surah, int ayah);
    // The parts of an arabic-layout block (blockPart values).
    Q_INVOKABLE QVariantList arabicParts(int surah, const QVariantList& ayahs) const;
    // The verse's tint, transparent when it has none.
    Q_INVOKABLE QColor ayahBackgroundColor(int surah, int ayah);
    // The selected word's position when it lies in this verse, else -1.
    Q_INVOKABLE int selectedPosIn(int surah, int ayah) const;
    Q_INVOKABLE bool contextAyahIs(int surah, int ayah) const { return isContextAyah(surah, ayah); }

    // A tap on a basmala word: it becomes the selected word and 1:1 the
    // context verse. A second tap keeps it selected.
    Q_INVOKABLE void chooseBasmalaWord(int pos);

    // A tap on a verse's rosette: it becomes the context verse; another
    // verse than the context verse drops the selected word; the context
    // panel opens, and in the arabic layout the bottom translation panel.
    Q_INVOKABLE void selectAyah(int surah, int ayah);
    // A tap on a word: the selected word again clears the selection (and
    // nothing else); another word becomes the selected word, its verse the
    // context verse, the context panel opens on its first tab, and the word
    // is spoken when word audio is on.
    Q_INVOKABLE void selectWord(int surah, int ayah, int pos);
    // Speaks a word (surah, verse, position); set by the recitation.
    void setWordPlayer(std::function<void(int, int, int)> play) { playWord_ = std::move(play); }

Q_SIGNALS:
    void changed();

private:
    void restyle();
    void touch();
    const std::map<int, QString>& highlights(int surah);
    // The verse's words, read once per verse while its surah stays among
    // the most recently shown.
    const std::vector<QuranWord>& wordsOf(int surah, int ayah);

    Repo& repo_;
    QuranProviders& quran_;
    WorkspaceProviders& workspace_;
    QPointer<Theme> theme_;
    ReaderStyle style_;
    int revision_ = 0;
    // Highlights by surah; dropped when a highlight changes.
    QHash<int, std::map<int, QString>> highlights_;
    // Translation texts by (surah, ayah) for the keys chosen now; dropped
    // when the choice changes.
    QHash<quint32, QList<TranslationBlock>> translations_;
    std::optional<std::vector<TranslationInfo>> translationInfos_;
    // The words of the verses shown so far, by surah, least recently used
    // surah first. A block reads only its own verses: opening a long surah
    // reads a screenful of words, not the whole surah.
    static constexpr int kWordSurahs = 4;
    struct ShownWords {
        int surah = 0;
        std::map<int, std::vector<QuranWord>> verses;
    };
    std::vector<ShownWords> words_;
    std::vector<Subscription> links_;
    std::function<void(int, int, int)> playWord_;
};

} // namespace kalimor
