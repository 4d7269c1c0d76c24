// The icon name table, checked against the icon fonts the build ships.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include "app/core/asset_paths.h"
#include "app/theme/fonts.h"
#include "app/ui/icons.h"

namespace kalimor {
namespace {

// Tests the icon table first by itself, then against the two icon fonts. The plain tests look
// names up and compare the results with the table's code points, a literal value and a list of
// names. The fixture tests shape or paint text in each family, so they depend on the fonts being
// registered once for the suite, and they are skipped when either family is missing. Table entries
// pass through one conversion to QString before they are looked up or shaped.
QString nameOf(const IconEntry& entry)
{
    // The length is passed along, so the conversion does not rely on a terminating zero after the
    // name.
    return QString::fromLatin1(entry.name.data(), static_cast<qsizetype>(entry.name.size()));
}

TEST(Icons, KnownNamesGiveTheirCodePointAndOthersNothing)
{
    for (const IconEntry& entry : Icons::table()) {
        const QString glyph = Icons::glyphFor(nameOf(entry));
        // Compared as UCS-4, so a code point above U+FFFF, which takes two QChars, would still
        // count as one element.
        ASSERT_EQ(glyph.toUcs4(), QList<uint>{entry.codePoint}) << entry.name;
    }
    // The loop takes its expected values from the table itself; this literal pins one entry from
    // outside it.
    EXPECT_EQ(Icons::glyphFor(u"menu_book"), QString(QChar(0xea19)));

    // Near misses of real names draw nothing rather than some other icon.
    for (const char16_t* unknown : {u"", u"menu-book", u"Menu_Book", u"menu_boo", u"menu_book ", u"menu_bookx", u"aaa",
             u"zzz", u"\u00e9dit", u"\u0645\u0635\u062d\u0641"}) {
        // The inputs vary one real name by separator, case, a missing or extra letter and a
        // trailing space, so a lookup by prefix or without regard to case would fail here.
        EXPECT_TRUE(Icons::glyphFor(QStringView(unknown)).isEmpty()) << QString::fromUtf16(unknown).toStdString();
    }
    EXPECT_TRUE(Icons().glyph(QStringLiteral("not_an_icon")).isEmpty());
}

TEST(Icons, TheTableHoldsTheNamesTheScreensUse)
{
    for (const char* name : {"menu_book", "auto_stories", "format_quote", "notes", "account_balance", "mosque",
             "live_help", "gavel", "collections_bookmark", "balance", "folder", "search", "close", "add", "remove",
             "bookmark", "bookmark_border", "star", "star_border", "edit", "delete", "content_copy", "share",
             "play_arrow", "pause", "stop", "volume_up", "chevron_left", "chevron_right", "expand_more", "expand_less",
             "arrow_back", "arrow_forward", "settings", "help", "light_mode", "dark_mode", "brightness_auto",
             "contrast", "format_size", "text_fields", "more_vert", "more_horiz", "check", "info", "warning", "error",
             "home", "tab", "vertical_split", "view_sidebar", "fullscreen", "fullscreen_exit", "keyboard", "history",
             "translate", "highlight", "format_underlined", "format_strikethrough", "sticky_note_2", "note_add",
             "person", "logout", "filter_list", "tune", "list", "grid_view", "open_in_new", "ios_share", "sync"}) {
        EXPECT_FALSE(Icons::glyphFor(QString::fromLatin1(name)).isEmpty()) << name;
    }
}

TEST(Icons, FilledAndOutlinedAreTwoFamilies)
{
    const Icons icons;
    EXPECT_EQ(icons.family(true), Icons::filledFamily());
    EXPECT_EQ(icons.family(false), Icons::outlinedFamily());
    EXPECT_NE(Icons::filledFamily(), Icons::outlinedFamily());
}

// The glyphs `text` is shaped into with `family`.
QList<quint32> shaped(const QString& family, const QString& text)
{
    QFont font(family);
    font.setPixelSize(24);
    // glyphRuns() has nothing to return until a line has been created and the layout ended. The
    // line is given no width, so the text is not wrapped.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // Runs are joined in order, so the size of the result counts the glyphs of the whole text,
    // even if shaping splits it.
    QList<quint32> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns())
        glyphs += run.glyphIndexes();
    return glyphs;
}

QImage drawn(const QString& family, const QString& glyph)
{
    QImage image(48, 48, QImage::Format_ARGB32);
    // Black on an opaque white ground lets darkness stand for ink; an empty glyph leaves the plain
    // white square that serves as the blank image.
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(family);
    font.setPixelSize(40);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, glyph);
    return image;
}

class IconFonts : public ::testing::Test {
protected:
    // Registration runs once before the suite's first test, and its result is kept in a static
    // member because each test gets a new fixture object.
    static void SetUpTestSuite() { registration_ = registerFonts(defaultAssetsDir() + QStringLiteral("/fonts")); }

    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running, so a build without the fonts reports
        // skipped tests instead of failures.
        const QStringList families = QFontDatabase::families();
        if (!families.contains(Icons::filledFamily()) || !families.contains(Icons::outlinedFamily()))
            GTEST_SKIP() << "the build's assets hold no icon fonts (run scripts/run-tests.sh, which fetches them)";
    }

    static inline FontRegistration registration_;
};

TEST_F(IconFonts, BothStylesLoad)
{
    for (const char* file : {"material-icons.woff2", "material-icons-outlined.woff2"}) {
        EXPECT_TRUE(registration_.loaded.contains(QLatin1String(file))) << file;
        EXPECT_FALSE(registration_.failed.contains(QLatin1String(file))) << file;
    }
}

// Each font maps an icon's name to its glyph by a ligature: the code point in
// the table must give that same glyph, in both styles.
TEST_F(IconFonts, EveryCodePointIsTheGlyphTheFontGivesItsName)
{
    // Drawn only in the filled style: the outlined font has no such glyph.
    const QStringList filledOnly = {QStringLiteral("shelves")};
    for (const QString& family : {Icons::filledFamily(), Icons::outlinedFamily()}) {
        for (const IconEntry& entry : Icons::table()) {
            // The exception holds for the outlined family alone; in the filled one "shelves" is
            // still checked.
            if (family == Icons::outlinedFamily() && filledOnly.contains(QString::fromUtf8(entry.name.data(), qsizetype(entry.name.size()))))
                continue;
            const QList<quint32> byName = shaped(family, nameOf(entry));
            const QList<quint32> byCodePoint = shaped(family, Icons::glyphFor(nameOf(entry)));
            // A working ligature turns the nine characters of "menu_book" into one glyph, while
            // without it they would give several. This has to be an ASSERT, since first() below
            // needs a non-empty list.
            ASSERT_EQ(byName.size(), 1) << family.toStdString() << ": no ligature for " << entry.name;
            // Glyph 0 is the font's missing-glyph box. Without this check, a name and a code point
            // that both came out as that box would compare equal.
            EXPECT_NE(byName.first(), 0u) << family.toStdString() << ' ' << entry.name;
            EXPECT_EQ(byCodePoint, byName) << family.toStdString() << ' ' << entry.name;
        }
    }
}

TEST_F(IconFonts, TheTwoStylesDrawDifferentShapes)
{
    const QString glyph = Icons::glyphFor(u"folder");
    const QImage filled = drawn(Icons::filledFamily(), glyph);
    const QImage outlined = drawn(Icons::outlinedFamily(), glyph);
    // Two different images could still include an empty one, so each style is also compared with a
    // square on which nothing was drawn.
    const QImage blank = drawn(Icons::filledFamily(), QString());
    EXPECT_NE(filled, blank);
    EXPECT_NE(outlined, blank);
    EXPECT_NE(filled, outlined);

    // The filled folder is solid, so it covers more of the square.
    const auto ink = [](const QImage& image) {
        // Counts the pixels darker than mid grey, so a softened edge pixel counts only when it is
        // mostly ink.
        int dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        }
        return dark;
    };
    EXPECT_GT(ink(filled), ink(outlined));
}

} // namespace
} // namespace kalimor
