// Loading the shipped fonts and mapping the families the views ask for.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QTemporaryDir>

#include "app/core/asset_paths.h"
#include "app/theme/fonts.h"

namespace kalimor {
namespace {

const QString kAmiriDir = QStringLiteral("/usr/share/fonts/opentype/fonts-hosny-amiri");

// The family Qt really picks for a requested name, after substitution. QFont alone would only give
// the requested name back.
QString resolvedFamily(const QString& requested)
{
    return QFontInfo(QFont(requested)).family();
}

// One folder produces each outcome: two files load, one is rejected, and the families that neither
// loaded file supplies are reported. Two of the five requested families are covered, so three are
// missing.
TEST(RegisterFonts, MapsRequestedFamiliesAndReportsWhatIsMissing)
{
    if (!QFileInfo::exists(kAmiriDir + QStringLiteral("/AmiriQuran.ttf")))
        GTEST_SKIP() << "fonts-hosny-amiri is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"AmiriQuran.ttf", "Amiri-Regular.ttf"})
        ASSERT_TRUE(QFile::copy(kAmiriDir + u'/' + QLatin1String(name), dir.filePath(QLatin1String(name))));
    // Has the font extension but no font data, so it must be tried and end up in `failed` without
    // stopping the others.
    QFile broken(dir.filePath(QStringLiteral("Broken.ttf")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a font");
    broken.close();

    const FontRegistration r = registerFonts(dir.path());

    // The expected order is by character, not the order of copying: '-' comes before 'Q'.
    EXPECT_EQ(r.loaded, (QStringList{QStringLiteral("Amiri-Regular.ttf"), QStringLiteral("AmiriQuran.ttf")}));
    EXPECT_EQ(r.failed, QStringList{QStringLiteral("Broken.ttf")});
    EXPECT_EQ(r.substitutes.value(QStringLiteral("UthmanicHafs")), QStringLiteral("Amiri Quran"));
    EXPECT_FALSE(r.substitutes.contains(QStringLiteral("Amiri"))); // the file's own name already fits
    EXPECT_EQ(r.missingFamilies, (QStringList{QStringLiteral("IndoPak"), QStringLiteral("Newsreader"),
                                              QStringLiteral("HankenGrotesk")}));
    // Checks the effect on Qt itself, not only the returned report: a view asking for the alias
    // gets the real face.
    EXPECT_EQ(resolvedFamily(QStringLiteral("UthmanicHafs")), QStringLiteral("Amiri Quran"));
    EXPECT_EQ(resolvedFamily(QStringLiteral("Amiri")), QStringLiteral("Amiri"));
}

TEST(RegisterFonts, AMissingFolderLoadsNothingAndNamesEveryFamily)
{
    const FontRegistration r = registerFonts(QStringLiteral("/nonexistent/fonts"));
    EXPECT_TRUE(r.loaded.isEmpty());
    EXPECT_TRUE(r.failed.isEmpty());
    // With nothing loaded, all five families are missing, the three named in the test above plus
    // UthmanicHafs and Amiri.
    EXPECT_EQ(r.missingFamilies.size(), 5);
}

// The fonts folder the build lays out: every family the views name resolves
// to a shipped face, and the static faces cover the text roles' weights.
TEST(RegisterFonts, ShippedFontsCoverEveryFamilyAndWeight)
{
    const QString fontsDir = defaultAssetsDir() + QStringLiteral("/fonts");
    // Fewer than ten files is taken as a build without fonts. A missing folder lists no entries
    // and is skipped the same way.
    if (QDir(fontsDir).entryList({QStringLiteral("*.ttf")}, QDir::Files).size() < 10)
        GTEST_SKIP() << "the build's assets hold no fonts (configure with the font sources)";
    const FontRegistration r = registerFonts(fontsDir);
    EXPECT_TRUE(r.failed.isEmpty()) << r.failed.join(u' ').toStdString();
    EXPECT_TRUE(r.missingFamilies.isEmpty()) << r.missingFamilies.join(u' ').toStdString();

    // Left the name the views request, right the family name inside the font file. Amiri and
    // Newsreader are the same in both; the other three resolve only through a substitute.
    const std::pair<const char*, const char*> families[] = {
        {"UthmanicHafs", "Amiri Quran"},   {"IndoPak", "AlQuran IndoPak by QuranWBW"}, {"Amiri", "Amiri"},
        {"Newsreader", "Newsreader"},      {"HankenGrotesk", "Hanken Grotesk"},
    };
    for (const auto& [requested, real] : families)
        EXPECT_EQ(resolvedFamily(QLatin1String(requested)), QLatin1String(real)) << requested;

    for (const QFont::Weight weight : {QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold, QFont::ExtraBold}) {
        QFont f(QStringLiteral("HankenGrotesk"));
        f.setWeight(weight);
        // Asks for the weight of the face that was matched. If a static face were missing, Qt
        // would settle on a neighbouring weight and the numbers would differ.
        EXPECT_EQ(QFontInfo(f).weight(), weight) << "HankenGrotesk at " << weight;
    }
}

} // namespace
} // namespace kalimor
