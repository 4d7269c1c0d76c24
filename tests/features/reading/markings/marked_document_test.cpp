// A passage with its markings as a document, without a view: what each piece
// and marking becomes (formats, note icons, the underline and strike spans
// behind an icon), the block's direction and line height, which changes make
// the document be filled again, the bars at a line break, and the note links.
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextFragment>
#include <QVariantMap>

#include <gtest/gtest.h>

#include "app/features/reading/markings/marked_document.h"
#include "app/theme/kalimor_colors.h"

namespace kalimor {
namespace {

// Kind and colour are parameters here because they decide what is drawn: a highlight becomes a
// character format, while an underline or a strike-through becomes a decoration span.
Annotation mark(qint64 id, const QString& kind, const QString& color, const QString& snippet,
                std::optional<QString> note = std::nullopt)
{
    Annotation a;
    a.id = id;
    a.docKey = QStringLiteral("section:1");
    a.kind = kind;
    a.color = color;
    a.snippet = snippet;
    a.note = std::move(note);
    return a;
}

// The size is set in pixels, not points, because written() looks for the FontPixelSize property
// and the line height test reads pixelSize(), which is -1 for a font sized in points.
QFont pixelFont(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

// The document's fragments, separated by |: the text, then /bg=<colour name>
// for a highlight, /fg=<#argb> for a piece's colour and /px=<size> for a
// piece's font; a note icon as ¶ with its link.
QString written(const QTextDocument& doc, Brightness brightness)
{
    // Turns a background back into its name by building each highlight colour again, at opacity
    // 0.28 and in the given brightness, and comparing exactly. A background with another opacity
    // or from the other theme matches none of them and is printed as #argb, so the comparison with
    // the expected name fails.
    const auto colourName = [brightness](const QColor& c) {
        for (const char* name : {"gold", "emerald", "blue", "rose"}) {
            if (withOpacity(KalimorColors::annotation(QString::fromLatin1(name), brightness), 0.28) == c)
                return QString::fromLatin1(name);
        }
        return c.name(QColor::HexArgb);
    };
    QStringList out;
    // A fragment is a stretch of text with one character format, so neighbouring runs with equal
    // formats show up as one entry. Fragments of different blocks are joined by the same
    // separator; a block boundary is therefore not visible in the result.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat format = f.charFormat();
            // Images are handled first and leave the loop early, since the text of their fragment
            // is only the replacement character and the link is what tells one icon from another.
            if (format.isImageFormat()) {
                out.append(QStringLiteral("¶") + format.toImageFormat().anchorHref());
                continue;
            }
            QString s = f.text();
            // The property is tested before the brush is read, because an unset format still
            // returns a default brush. Without the test, plain text would be written with a
            // background too.
            if (format.hasProperty(QTextFormat::BackgroundBrush))
                s += QStringLiteral("/bg=") + colourName(format.background().color());
            if (format.hasProperty(QTextFormat::ForegroundBrush))
                s += QStringLiteral("/fg=") + format.foreground().color().name(QColor::HexArgb);
            // Present only where a piece brought its own pixel font. The document's default font
            // is not part of the fragment formats.
            if (format.hasProperty(QTextFormat::FontPixelSize))
                s += QStringLiteral("/px=") + QString::number(format.intProperty(QTextFormat::FontPixelSize));
            out.append(s);
        }
    }
    return out.join(u'|');
}

TEST(MarkedDocument, PiecesAndMarkingsBecomeFormatsIconsAndSpans)
{
    const QString h = QStringLiteral("highlight");
    const QString u = QStringLiteral("underline");
    const QString s = QStringLiteral("strikethrough");
    const QString text = QStringLiteral("Das Licht und die Nacht");
    // "Nacht" starts at 18 in the plain text. The expected spans are built from this offset, so an
    // icon in front of the word shows as the + 1.
    const int nacht = int(text.indexOf(QStringLiteral("Nacht")));
    struct Case {
        const char* name;
        QVariantList segments;
        std::vector<Annotation> markings;
        Brightness brightness;
        QString expected;
        // Start and end are positions in the filled document, with the end exclusive; the last
        // value is true for a strike-through and false for an underline.
        std::vector<MarkDecoration> decorations;
    };
    // With an icon behind "Licht", "Nacht" moves from 18..23 to 19..24. The icon of the struck
    // "Das" stands at position 3, outside its own span 0..3. Underlined and struck text gets no
    // format of its own, so " und die Nacht" stays a single fragment. In the last case "s Li"
    // would match the joined text, but it lies across the two pieces and is not drawn.
    const Case cases[] = {
        {"no markings: the text as it is", {}, {}, Brightness::light, text, {}},
        {"a snippet that does not occur is not drawn",
         {},
         {mark(1, h, QStringLiteral("gold"), QStringLiteral("Tag"))},
         Brightness::light,
         text,
         {}},
        {"a highlight is the run's background, its note an icon behind it",
         {},
         {mark(7, h, QStringLiteral("emerald"), QStringLiteral("Licht"), QStringLiteral("Gedanke"))},
         Brightness::light,
         QStringLiteral("Das |Licht/bg=emerald|¶kalimor-note:7| und die Nacht"),
         {}},
        {"a blank note draws no icon",
         {},
         {mark(7, h, QStringLiteral("emerald"), QStringLiteral("Licht"), QStringLiteral("  "))},
         Brightness::light,
         QStringLiteral("Das |Licht/bg=emerald| und die Nacht"),
         {}},
        {"an underline after an icon: its span counts the icon",
         {},
         {mark(3, h, QStringLiteral("gold"), QStringLiteral("Licht"), QStringLiteral("Gedanke")),
          mark(4, u, QStringLiteral("blue"), QStringLiteral("Nacht"))},
         Brightness::light,
         QStringLiteral("Das |Licht/bg=gold|¶kalimor-note:3| und die Nacht"),
         {{nacht + 1, nacht + 6, KalimorColors::annotation(QStringLiteral("blue"), Brightness::light), false}}},
        {"a strike-through in the dark theme's colour, with its own icon",
         {},
         {mark(5, s, QStringLiteral("gold"), QStringLiteral("Das"), QStringLiteral("Gedanke"))},
         Brightness::dark,
         QStringLiteral("Das|¶kalimor-note:5| Licht und die Nacht"),
         {{0, 3, KalimorColors::annotation(QStringLiteral("gold"), Brightness::dark), true}}},
        {"pieces keep their colour and font, also where marked; nothing is marked across two",
         {QVariantMap{{QStringLiteral("text"), QStringLiteral("Das ")},
                      {QStringLiteral("color"), QColor(QStringLiteral("#ff2040"))}},
          QVariantMap{{QStringLiteral("text"), QStringLiteral("Licht und die Nacht")},
                      {QStringLiteral("font"), pixelFont(30)}}},
         {mark(1, h, QStringLiteral("blue"), QStringLiteral("s Li")),
          mark(2, h, QStringLiteral("rose"), QStringLiteral("Licht")),
          mark(3, u, QStringLiteral("rose"), QStringLiteral("Nacht"))},
         Brightness::light,
         QStringLiteral("Das /fg=#ffff2040|Licht/bg=rose/px=30| und die Nacht/px=30"),
         {{nacht, nacht + 5, KalimorColors::annotation(QStringLiteral("rose"), Brightness::light), false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument doc;
        // Gives the document old content, with tags that setPlainText takes literally. If fill()
        // added to the document instead of replacing its content, this text would appear in front
        // of the expected fragments.
        doc.setPlainText(QStringLiteral("vorher <b>nicht</b> übrig"));
        const MarkedDocument passage(text, c.segments, c.markings, MarkedStyle{c.brightness, 0.0, std::nullopt});
        const std::vector<MarkDecoration> decorations = passage.fill(doc);
        EXPECT_EQ(written(doc, c.brightness), c.expected);
        EXPECT_EQ(decorations, c.decorations);
        // Underlines and strikes are left to the bars, never Qt's own.
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                EXPECT_FALSE(it.fragment().charFormat().fontUnderline());
                EXPECT_FALSE(it.fragment().charFormat().fontStrikeOut());
            }
        }
    }
}

TEST(MarkedDocument, BlocksTakeTheDirectionAndTheLineHeight)
{
    struct Case {
        const char* name;
        MarkedStyle style;
        Qt::LayoutDirection direction;
        int heightType;
        // For ProportionalHeight Qt takes a percentage, so a factor of 1.6 is stored as 160.
        // SingleHeight with 0 is the state of a block format whose line height was not set.
        qreal height;
    };
    const Case cases[] = {
        {"defaults: left to right, the font's own spacing", {Brightness::light, 0.0, std::nullopt, Qt::LeftToRight},
         Qt::LeftToRight, QTextBlockFormat::SingleHeight, 0.0},
        {"right to left", {Brightness::light, 0.0, std::nullopt, Qt::RightToLeft}, Qt::RightToLeft,
         QTextBlockFormat::SingleHeight, 0.0},
        {"a line height of 1 changes nothing", {Brightness::light, 1.0, std::nullopt, Qt::LeftToRight},
         Qt::LeftToRight, QTextBlockFormat::SingleHeight, 0.0},
        {"without a font the factor is the line height", {Brightness::light, 1.6, std::nullopt, Qt::RightToLeft},
         Qt::RightToLeft, QTextBlockFormat::ProportionalHeight, 160.0},
    };
    // The newline makes two blocks. Direction and line height belong to the block format, so each
    // block has to receive them, not just the first.
    const QString text = QStringLiteral("Erste Zeile\nzweite Zeile");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument doc;
        MarkedDocument(text, {}, {}, c.style).fill(doc);
        // Confirms the split first; with a single block the loop below would pass without having
        // checked a second one.
        ASSERT_EQ(doc.blockCount(), 2);
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            EXPECT_EQ(block.blockFormat().layoutDirection(), c.direction);
            EXPECT_EQ(block.blockFormat().lineHeightType(), c.heightType);
            EXPECT_DOUBLE_EQ(block.blockFormat().lineHeight(), c.height);
        }
    }
}

TEST(MarkedDocument, LinesStandTheLineHeightTimesTheFontSizeApart)
{
    struct Case {
        const char* name;
        qreal lineHeight;
        std::optional<QFont> font;
        // Font metrics depend on the machine, so the factor for a pixel font cannot be written as
        // a constant. A negative value selects the comparison against the measured font instead.
        qreal factor; // < 0: measured against the font
    };
    const Case cases[] = {
        {"none", 0.0, pixelFont(20), 1.0},
        {"a negative one is none", -2.0, pixelFont(20), 1.0},
        {"without a font, the multiple itself", 1.7, std::nullopt, 1.7},
        {"a pixel font", 2.0, pixelFont(20), -1},
        {"a small multiple of a pixel font", 0.5, pixelFont(20), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wanted distance between lines is the multiple times the pixel size, and the factor
        // is that distance divided by the font's own line spacing. For 2.0 and 20 pixels the
        // distance is 40; a font with a line spacing of 25 would need the factor 1.6.
        const qreal factor = proportionalLineHeight(c.lineHeight, c.font);
        if (c.factor >= 0) {
            EXPECT_DOUBLE_EQ(factor, c.factor);
        } else {
            // The block multiplies the font's line spacing by the factor.
            EXPECT_NEAR(factor * QFontMetricsF(*c.font).lineSpacing(), c.lineHeight * c.font->pixelSize(), 1e-6);
        }
        // Only a factor above 1 adds space below the last line.
        const qreal trailing = trailingLineSpace(c.lineHeight, c.font);
        // The branch follows the computed factor, not the multiple passed in: 0.5 of a pixel font
        // yields a small factor and thus no trailing space. The space is measured with the font's
        // height, which leaves out the leading that lineSpacing includes. Without a font the
        // default QFont is measured, so 1.7 gives 0.7 of its height.
        if (factor <= 1.0)
            EXPECT_EQ(trailing, 0.0);
        else
            EXPECT_NEAR(trailing, (factor - 1.0) * QFontMetricsF(c.font.value_or(QFont())).height(), 1e-6);
    }
}

TEST(MarkedDocument, OnlyWhatIsDrawnChangesTheSignature)
{
    const QString text = QStringLiteral("Das Licht und die Nacht");
    const QString h = QStringLiteral("highlight");
    // The single marking "Licht" is the state that each case below departs from by one change.
    const std::vector<Annotation> base = {mark(1, h, QStringLiteral("gold"), QStringLiteral("Licht"))};
    const MarkedStyle style{Brightness::light, 1.6, pixelFont(16), Qt::LeftToRight};
    const QString before = MarkedDocument(text, {}, base, style).signature();

    // Works on fresh copies of the base markings and style, so one case cannot influence the next.
    // The change is applied before the document is built, and the signature is read without
    // filling a QTextDocument.
    const auto with = [&](auto change) {
        std::vector<Annotation> markings = base;
        MarkedStyle s = style;
        QVariantList segments;
        change(markings, s, segments);
        return MarkedDocument(text, segments, markings, s).signature();
    };
    using M = std::vector<Annotation>;
    using L = QVariantList;
    struct Case {
        const char* name;
        QString signature;
        bool changed;
    };
    // The unchanged cases alter the input but not the picture: "Tag" does not occur in the text,
    // and a blank note has no icon. A signature taken from the raw list of markings would differ
    // for both and cause a needless refill. Adding "Nacht", which does occur, has to change it.
    const Case cases[] = {
        {"the same passage", with([](M&, MarkedStyle&, L&) {}), false},
        {"a marking that does not occur",
         with([&](M& m, MarkedStyle&, L&) { m.push_back(mark(2, h, QStringLiteral("rose"), QStringLiteral("Tag"))); }),
         false},
        {"a blank note", with([](M& m, MarkedStyle&, L&) { m[0].note = QStringLiteral(" "); }), false},
        {"a marking that occurs",
         with([&](M& m, MarkedStyle&, L&) { m.push_back(mark(2, h, QStringLiteral("rose"), QStringLiteral("Nacht"))); }),
         true},
        {"another colour", with([](M& m, MarkedStyle&, L&) { m[0].color = QStringLiteral("blue"); }), true},
        {"another kind", with([](M& m, MarkedStyle&, L&) { m[0].kind = QStringLiteral("underline"); }), true},
        {"a note", with([](M& m, MarkedStyle&, L&) { m[0].note = QStringLiteral("Gedanke"); }), true},
        {"no markings", with([](M& m, MarkedStyle&, L&) { m.clear(); }), true},
        {"the dark theme", with([](M&, MarkedStyle& s, L&) { s.brightness = Brightness::dark; }), true},
        {"another line height", with([](M&, MarkedStyle& s, L&) { s.lineHeight = 2.0; }), true},
        {"right to left", with([](M&, MarkedStyle& s, L&) { s.direction = Qt::RightToLeft; }), true},
        {"another font", with([](M&, MarkedStyle& s, L&) { s.font = pixelFont(18); }), true},
        {"a coloured piece",
         with([&](M&, MarkedStyle&, L& l) {
             // The piece holds the whole text, so its colour is the only visible difference from
             // the base passage.
             l = {QVariantMap{{QStringLiteral("text"), text}, {QStringLiteral("color"), QColor(Qt::red)}}};
         }),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.signature != before, c.changed);
    }
}

TEST(MarkedDocument, ABarStopsBeforeTheSpaceWhereItsLineBreaks)
{
    const QString text = QStringLiteral("aaaa bbbb cccc");
    QTextDocument doc;
    doc.setDefaultFont(pixelFont(16));
    // Qt takes the document margin off the text width on both sides. With the margin at 0, the
    // width set below is available to the text in full.
    doc.setDocumentMargin(0);
    const std::vector<Annotation> markings = {
        mark(1, QStringLiteral("underline"), QStringLiteral("blue"), text)};
    // The underline covers the whole text, so there is one decoration however many lines the text
    // will later take. Splitting it by line is left to layoutMarkBars.
    const std::vector<MarkDecoration> decorations = MarkedDocument(text, {}, markings, {}).fill(doc);
    ASSERT_EQ(decorations.size(), 1u);
    const QFontMetricsF metrics(doc.defaultFont());
    // Room for one word and its space on a line, never two words.
    doc.setTextWidth(metrics.horizontalAdvance(QStringLiteral("aaaa bb")));
    // Runs after setTextWidth because the bars follow the lines of the current layout; another
    // width needs a new call with the same decorations.
    const std::vector<MarkBar> bars = layoutMarkBars(doc, decorations);
    // Stops the test on a wrong count, since the loop takes its word from the bar's index.
    ASSERT_EQ(bars.size(), 3u);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        SCOPED_TRACE(i);
        // The words start at 0, 5 and 10, so mid(i * 5, 4) is the word on line i without its
        // space. A bar that ran on under the space would be wider by the advance of a blank, more
        // than the tolerance of 0.5.
        EXPECT_NEAR(bars[i].rect.width(), metrics.horizontalAdvance(text.mid(int(i) * 5, 4)), 0.5);
        EXPECT_DOUBLE_EQ(bars[i].rect.height(), 2.0);
        if (i > 0)
            EXPECT_GT(bars[i].rect.y(), bars[i - 1].rect.y());
    }
    EXPECT_TRUE(layoutMarkBars(doc, {}).empty());
}

TEST(MarkedDocument, ANoteLinkNamesItsMarking)
{
    // The round trip ties the two functions together; the literal links below fix the format
    // itself, which a matching change in both functions would otherwise hide.
    EXPECT_EQ(noteIdOfLink(noteLinkFor(42)), 42);
    struct Case {
        QString link;
        std::optional<qint64> id;
    };
    // The prefix must stand at the very start in the same letter case, and all that follows it
    // must be a number. So "7x" is rejected instead of being read as 7, an empty id gives nothing,
    // and a web address that merely ends in a note link is not taken for one.
    const Case cases[] = {
        {QStringLiteral("kalimor-note:7"), 7},
        {QStringLiteral("kalimor-note:"), std::nullopt},
        {QStringLiteral("kalimor-note:7x"), std::nullopt},
        {QStringLiteral("Kalimor-Note:7"), std::nullopt},
        {QStringLiteral("https://example.org/kalimor-note:7"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link.toStdString());
        EXPECT_EQ(noteIdOfLink(c.link), c.id);
    }
}

} // namespace
} // namespace kalimor
