// The QML entry point of the i'rab parser, where null and undefined must
// mean "missing" and not the text "null".
#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

#include "app/features/study/word_study/irab_qml.h"

namespace kalimor {
namespace {

// Compiles a small QML item whose properties call Irab.parse() with null, undefined and empty
// text, then reads the results back in C++ as maps. Going through a real engine matters, because
// the conversion of the JavaScript values is what is tested.
QStringList utf8(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* item : items)
        out << QString::fromUtf8(item);
    return out;
}

TEST(IrabTest, QmlNullAndUndefinedAreMissing)
{
    QQmlEngine engine;
    // Makes the Kalimor modules in the resources known to the engine; it must come before
    // setData(), which resolves the imports.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Kalimor\nimport Kalimor.Study\nItem {\n"
                      "  property var nullTag: Irab.parse(null, 'GEN')\n"
                      "  property var undefinedBoth: Irab.parse(undefined, undefined)\n"
                      "  property var emptyTag: Irab.parse('', '|3FP')\n"
                      "}",
                      QUrl());
    // create() gives null on an error and otherwise leaves the object to the caller. Declared
    // after the engine, it is destroyed before it.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();

    const auto map = [&](const char* name) { return object->property(name).toMap(); };
    EXPECT_EQ(map("nullTag").value(QStringLiteral("labels")).toStringList(), utf8({"mecrûr"}));
    EXPECT_EQ(map("nullTag").value(QStringLiteral("summary")).toString(), QString::fromUtf8("mecrûr"));
    EXPECT_EQ(map("undefinedBoth").value(QStringLiteral("labels")).toStringList(), QStringList());
    EXPECT_EQ(map("undefinedBoth").value(QStringLiteral("summary")).toString(), QString());
    // The empty part before the bar keeps its place as an empty label.
    EXPECT_EQ(map("emptyTag").value(QStringLiteral("labels")).toStringList(), utf8({"", "3. şahıs dişil çoğul"}));
    EXPECT_EQ(map("emptyTag").value(QStringLiteral("summary")).toString(), QString());
}

} // namespace
} // namespace kalimor
