// A verse's translation paragraph: two runs of plain text at the sizes the
// font scale gives, the translation's own markup characters shown as they
// stand.
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "app/features/quran/reader/translation_paragraph.h"
#include "app/theme/theme_data.h"
#include "tests/support/content_views.h"
#include "tests/support/test_app.h"

namespace kalimor::test {
namespace {

// The character format in effect just after position `at`.
QTextCharFormat formatAfter(QTextDocument* doc, int at)
{
    QTextCursor c(doc);
    c.setPosition(at + 1);
    return c.charFormat();
}

TEST(TranslationParagraph, RunsArePlainTextAtTheScaledSize)
{
    TestApp app;
    struct Case {
        double scale;
    };
    for (const Case c : {Case{1.0}, Case{1.3}, Case{0.9}}) {
        SCOPED_TRACE(c.scale);
        ShownView view;
        QString error;
        const QString translation = QStringLiteral("Allah <b>bezeugt</b> & die Engel");
        ASSERT_TRUE(view.show(QStringLiteral("Quran/reader/TranslationParagraph.qml"),
                              {{QStringLiteral("name"), QStringLiteral("Bubenheim & Elyas")},
                               {QStringLiteral("translation"), translation},
                               {QStringLiteral("nameColor"), QColor(0xC9, 0x9A, 0x4E)},
                               {QStringLiteral("fontScale"), c.scale},
                               {QStringLiteral("width"), 600}},
                              QSize(600, 300), Qt::white, &error))
            << error.toStdString();
        auto* doc = view.item()->property("textDocument").value<QQuickTextDocument*>();
        ASSERT_NE(doc, nullptr);
        QTextDocument* text = doc->textDocument();
        const QString plain = text->toPlainText();
        // The markup is text, as the translation has it (the two blanks after
        // the name read as plain blanks).
        EXPECT_EQ(plain.toStdString(), (QStringLiteral("Bubenheim & Elyas  ") + translation).toStdString());

        const QTextCharFormat name = formatAfter(text, 0);
        EXPECT_EQ(name.font().family(), QStringLiteral("HankenGrotesk"));
        EXPECT_NEAR(name.font().pointSizeF(), pointSizeForPixels(10), 0.01);
        const QTextCharFormat body = formatAfter(text, plain.indexOf(QStringLiteral("Allah")));
        EXPECT_EQ(body.font().family(), QStringLiteral("Newsreader"));
        EXPECT_NEAR(body.font().pointSizeF(), pointSizeForPixels(16.5 * c.scale), 0.01);
        EXPECT_EQ(text->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        // The paragraph grows with the scale: its line holds the scaled text.
        EXPECT_GT(view.item()->property("implicitHeight").toDouble(), 16.5 * c.scale);
    }
}

} // namespace
} // namespace kalimor::test
