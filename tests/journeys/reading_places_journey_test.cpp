// Reading places: a book, a hadith collection and a tafsir opened and
// scrolled; after a quit and a new start, and after a sign-out and in, every
// reader is where the user left it, the tabs never shown since included.
#include <QMap>
#include <QQuickItem>
#include <QQuickView>

#include <functional>

#include <gtest/gtest.h>

#include "tests/journeys/journey.h"
#include "tests/support/content_views.h"

namespace kalimor::test {
namespace {

// The item named `itemName` at the top of the shown list `listName`: of
// those the list shows at least in part, the highest.
QQuickItem* topOf(const Journey& j, const QString& listName, const QString& itemName)
{
    QQuickItem* list = j.shown(listName);
    if (!list)
        return nullptr;
    const QRectF view = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    QQuickItem* best = nullptr;
    qreal bestTop = 0;
    std::function<void(QQuickItem*)> scan = [&](QQuickItem* item) {
        if (!item->isVisible())
            return;
        if (item->objectName() == itemName) {
            const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (r.bottom() > view.top() + 2 && r.top() < view.bottom() && (!best || r.top() < bestTop)) {
                best = item;
                bestTop = r.top();
            }
        }
        for (QQuickItem* child : item->childItems())
            scan(child);
    };
    scan(list);
    return best;
}

// What the top of a book shows (its item number) and of a hadith
// collection (the hadith's number label).
QString bookTop(const Journey& j)
{
    QQuickItem* item = topOf(j, QStringLiteral("bookList"), QStringLiteral("bookItem"));
    return item ? QString::number(item->property("itemIndex").toInt()) : QString();
}

QString hadithTop(const Journey& j)
{
    // The hadith at the top, named by its number pill even when that has
    // scrolled out above a long text.
    QQuickItem* frame = topOf(j, QStringLiteral("hadithList"), QStringLiteral("hadithFrame"));
    QQuickItem* number = frame ? findItem(frame, QStringLiteral("hadithNumber")) : nullptr;
    return number ? number->property("text").toString() : QString();
}

QQuickItem* tabPill(const Journey& j, const QString& title)
{
    for (QQuickItem* pill : j.allShown(QStringLiteral("tabPill"))) {
        if (pill->property("title").toString() == title)
            return pill;
    }
    return nullptr;
}

// The stored place of every book and collection.
QMap<QString, qint64> storedPlaces(const Journey& j, const QStringList& keys)
{
    QMap<QString, qint64> places;
    for (const QString& key : keys) {
        if (const std::optional<qint64> p = j.userDbNumber(
                QStringLiteral("SELECT position FROM reading_positions WHERE doc_key = '%1'").arg(key)))
            places.insert(key, *p);
    }
    return places;
}

QStringList bookKeys(const Journey& j)
{
    QStringList keys;
    for (int id = 1; id <= 200; ++id) {
        if (j.userDbNumber(QStringLiteral("SELECT 1 FROM reading_positions WHERE doc_key = 'book:%1'").arg(id)))
            keys.append(QStringLiteral("book:%1").arg(id));
    }
    return keys;
}

TEST(ReadingPlacesJourney, EveryReaderIsWhereItWasLeft)
{
    if (!hasShippedContent())
        GTEST_SKIP() << "the content databases are not built";
    Journey j;
    ASSERT_TRUE(j.start());
    ASSERT_TRUE(j.walkFirstRun());
    j.pause(300);

    // A book of the Sira, from the library tree.
    ASSERT_TRUE(j.clickNamed(QStringLiteral("category_sirah")));
    j.pause(400);
    QQuickItem* category = j.shown(QStringLiteral("category_sirah"));
    ASSERT_NE(category, nullptr);
    // Its first book: the leaf just below the category.
    const qreal categoryBottom = category->mapRectToScene(QRectF(0, 0, category->width(), category->height())).bottom();
    QQuickItem* book = nullptr;
    QQuickItem* tree = j.shown(QStringLiteral("treeList"));
    ASSERT_NE(tree, nullptr);
    qreal bestTop = 1e9;
    std::function<void(QQuickItem*)> scan = [&](QQuickItem* item) {
        if (!item || !item->isVisible())
            return;
        if (item->objectName().startsWith(QStringLiteral("leaf_"))) {
            const qreal top = item->mapToScene(QPointF(0, 0)).y();
            if (top >= categoryBottom - 1 && top < bestTop) {
                bestTop = top;
                book = item;
            }
        }
        for (QQuickItem* c : item->childItems())
            scan(c);
    };
    scan(tree);
    ASSERT_NE(book, nullptr) << "the Sira shows no book";
    const QString bookTitle = book->property("title").toString();
    j.click(book);
    ASSERT_TRUE(j.waitShown(QStringLiteral("bookList"), 15000));
    ASSERT_TRUE(Journey::waitFor([&] { return !bookTop(j).isEmpty(); }, 5000));
    j.pause(600);
    j.wheel(j.shown(QStringLiteral("bookList")), 14);
    ASSERT_TRUE(j.waitSettled(QStringLiteral("bookList")));
    j.pause(1800);
    const QString bookPlace = bookTop(j);
    ASSERT_NE(bookPlace, QStringLiteral("0")) << "the wheel did not scroll the book";

    // A hadith collection.
    ASSERT_TRUE(j.clickText(QStringLiteral("Sahih al-Bukhari")));
    ASSERT_TRUE(j.waitShown(QStringLiteral("hadithList"), 15000));
    ASSERT_TRUE(Journey::waitFor([&] { return !hadithTop(j).isEmpty(); }, 5000));
    j.pause(600);
    const QString hadithStart = hadithTop(j);
    j.wheel(j.shown(QStringLiteral("hadithList")), 14);
    ASSERT_TRUE(j.waitSettled(QStringLiteral("hadithList")));
    j.pause(1800);
    const QString hadithPlace = hadithTop(j);
    ASSERT_NE(hadithPlace, hadithStart) << "the wheel did not scroll the collection";

    // A tafsir, from the Quran reader's header.
    ASSERT_TRUE(tabPill(j, QStringLiteral("Bibliothek")) != nullptr);
    j.click(tabPill(j, QStringLiteral("Bibliothek")));
    ASSERT_TRUE(j.openQuranFromHome());
    j.pause(300);
    ASSERT_TRUE(j.clickNamed(QStringLiteral("tafsirButton")));
    ASSERT_TRUE(j.waitShown(QStringLiteral("tafsirList"), 15000));
    j.pause(500);
    QString tafsirTitle;
    for (QQuickItem* pill : j.allShown(QStringLiteral("tabPill"))) {
        if (pill->property("kind").toString() == QStringLiteral("tafsir"))
            tafsirTitle = pill->property("title").toString();
    }
    ASSERT_FALSE(tafsirTitle.isEmpty());

    const QStringList keys = bookKeys(j);
    ASSERT_EQ(keys.size(), 2) << "the book and the collection have no stored place";
    const QMap<QString, qint64> places = storedPlaces(j, keys);
    j.quit();
    EXPECT_EQ(storedPlaces(j, keys), places) << "the quit changed a stored place";

    // A new start: the tafsir tab is shown, the others wait behind it.
    ASSERT_TRUE(j.start());
    ASSERT_TRUE(j.waitShown(QStringLiteral("tabArea"), 30000));
    j.pause(3000);
    EXPECT_EQ(storedPlaces(j, keys), places) << "a place was overwritten without any input";
    const auto checkEachReader = [&](const char* when) {
        SCOPED_TRACE(when);
        QQuickItem* pill = tabPill(j, bookTitle);
        ASSERT_NE(pill, nullptr);
        j.click(pill);
        EXPECT_TRUE(Journey::waitFor([&] { return bookTop(j) == bookPlace; }, 5000))
            << "the book shows item " << bookTop(j).toStdString() << ", not " << bookPlace.toStdString();
        pill = tabPill(j, QStringLiteral("Sahih al-Bukhari"));
        ASSERT_NE(pill, nullptr);
        j.click(pill);
        EXPECT_TRUE(Journey::waitFor([&] { return hadithTop(j) == hadithPlace; }, 5000))
            << "the collection shows " << hadithTop(j).toStdString() << ", not " << hadithPlace.toStdString();
        pill = tabPill(j, tafsirTitle);
        ASSERT_NE(pill, nullptr);
        j.click(pill);
        EXPECT_TRUE(j.waitShown(QStringLiteral("tafsirList"), 5000));
        j.pause(1500);
        EXPECT_EQ(storedPlaces(j, keys), places);
    };
    checkEachReader("after a new start");

    // A sign-out and in rebuilds every reader: the same again.
    ASSERT_TRUE(j.signOut());
    j.pause(300);
    ASSERT_TRUE(j.clickText(QStringLiteral("Los geht's")));
    ASSERT_TRUE(j.waitText(QStringLiteral("So findest du dich zurecht")));
    j.pause(300);
    ASSERT_TRUE(j.clickText(QStringLiteral("Weiter")));
    ASSERT_TRUE(j.waitText(QStringLiteral("Melde dich mit deiner E-Mail-Adresse an.")));
    j.pause(300);
    j.type(QStringLiteral("leser@beispiel.de"));
    j.key(Qt::Key_Return);
    ASSERT_TRUE(j.waitText(QStringLiteral("Ganz nach deinem Geschmack")));
    j.pause(300);
    ASSERT_TRUE(j.revealText(QStringLiteral("Kalimor öffnen"), QPointF(j.window().width() * 0.6, j.window().height() / 2.0)));
    ASSERT_TRUE(j.clickText(QStringLiteral("Kalimor öffnen")));
    ASSERT_TRUE(j.waitShown(QStringLiteral("tabArea"), 20000));
    j.pause(3000);
    EXPECT_EQ(storedPlaces(j, keys), places) << "a place was overwritten after signing in again";
    checkEachReader("after a sign-out and in");
}

} // namespace
} // namespace kalimor::test
