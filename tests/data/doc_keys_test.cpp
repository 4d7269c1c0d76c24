/*
 * Pins the text form of document keys from both ends: the builders must write exactly these
 * strings, and parts() and number() must take such strings apart again. Rows of the user database
 * are filed under keys of this form, so a changed layout would lose touch with stored marks.
 */
#include <gtest/gtest.h>

#include "app/data/doc_keys.h"

namespace kalimor {
namespace {

TEST(DocKeys, BuildersWriteTheKeyLayouts)
{
    // The expected strings are written out by hand, so a change in a builder cannot pass by
    // matching itself. The name "muyassar_ar" contains an underscore but no colon, which keeps it
    // one field when the key is split.
    const std::pair<QString, QString> cases[] = {
        {docKey::section(12), QStringLiteral("section:12")},
        {docKey::sectionArabic(12), QStringLiteral("section:12:ar")},
        {docKey::hadith(7, QStringLiteral("ar")), QStringLiteral("hadith:7:ar")},
        {docKey::hadith(7, QStringLiteral("de")), QStringLiteral("hadith:7:de")},
        {docKey::sharhJami(1, 0), QStringLiteral("sharh:jami:1:0")},
        {docKey::encyclopedia(5, 31, QStringLiteral("de")), QStringLiteral("enc:5:31:de")},
        {docKey::tafsir(QStringLiteral("muyassar_ar"), 2, 255), QStringLiteral("tafsir:muyassar_ar:2:255")},
        {docKey::tafsirAyah(QStringLiteral("muyassar_ar"), 2, 255), QStringLiteral("tafsir-ayah:muyassar_ar:2:255")},
        {docKey::translation(QStringLiteral("de_x"), 1, 7), QStringLiteral("trans:de_x:1:7")},
        {docKey::book(3), QStringLiteral("book:3")},
    };
    for (const auto& [built, expected] : cases)
        EXPECT_EQ(built, expected);
}

TEST(DocKeys, PartsAndNumbers)
{
    EXPECT_EQ(docKey::parts(QStringLiteral("tafsir:k:2:255")),
              (QStringList{QStringLiteral("tafsir"), QStringLiteral("k"), QStringLiteral("2"), QStringLiteral("255")}));
    // A key without a colon gives a list of one part, not an empty list.
    EXPECT_EQ(docKey::parts(QStringLiteral("section")), QStringList{QStringLiteral("section")});

    // An empty optional keeps "not a number" apart from a real 0. Leading zeros are accepted,
    // signs and spaces are not. The largest qint64 still passes, while the value one above it is
    // refused and does not wrap around.
    const std::pair<QString, std::optional<qint64>> numbers[] = {
        {QStringLiteral("255"), 255},
        {QStringLiteral("007"), 7},
        {QStringLiteral("0"), 0},
        {QStringLiteral(""), std::nullopt},
        {QStringLiteral("-2"), std::nullopt},
        {QStringLiteral("+2"), std::nullopt},
        {QStringLiteral(" 2"), std::nullopt},
        {QStringLiteral("2a"), std::nullopt},
        {QStringLiteral("٢"), std::nullopt}, // Arabic-Indic digits are not key digits
        {QStringLiteral("9223372036854775807"), std::numeric_limits<qint64>::max()},
        {QStringLiteral("9223372036854775808"), std::nullopt},
    };
    for (const auto& [text, value] : numbers)
        EXPECT_EQ(docKey::number(text), value) << text.toStdString();
}

} // namespace
} // namespace kalimor
