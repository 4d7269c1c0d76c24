#pragma once

// The handbook's text: seven chapters of sections, every title and body in
// German, Turkish and Arabic. It is data, not code: help_content.json is
// compiled into the library and read into these records once, the first
// time the handbook asks for it. A body is plain text whose lines end with
// "\n"; an empty line separates paragraphs and a line that starts with "• "
// is a list item (help_paragraphs.h turns the lines into views).

#include <QByteArray>
#include <QList>
#include <QString>

namespace kalimor {

// The handbook's languages, in the order of its language chips.
inline constexpr const char* kHelpLanguages[] = {"de", "tr", "ar"};

// "de", "tr" or "ar" as given; any other code reads as "de".
QString helpLanguage(const QString& code);

// One text in the three languages.
struct HelpText {
    QString de;
    QString tr;
    QString ar;

    // The text in `language`; the German one where that language has none
    // (an unknown code reads as German too).
    QString in(const QString& language) const;
    // Whether `language` has a text of its own (not the German fallback).
    bool has(const QString& language) const;

    bool operator==(const HelpText&) const = default;
};

struct HelpSection {
    HelpText title;
    HelpText body;
    bool operator==(const HelpSection&) const = default;
};

struct HelpChapter {
    QString id;   // a lower-case word, for people reading the data
    QString icon; // a name of the icon table (app/ui/icons.h), outlined style
    HelpText title;
    QList<HelpSection> sections;
    bool operator==(const HelpChapter&) const = default;
};

// Reads the handbook's JSON. Throws std::runtime_error, naming the place,
// when the text is no such document: every chapter needs an id, an icon, a
// German title and at least one section; every section a German title and
// body. A body is given as an array of lines, joined here with "\n".
QList<HelpChapter> parseHelpChapters(const QByteArray& json);

// The chapters compiled into the library, read once. Empty (with a
// developer line) when the resource cannot be read, which a test prevents.
const QList<HelpChapter>& helpChapters();

} // namespace kalimor
