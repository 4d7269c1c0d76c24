// The i'rab parser over one table: missing and unknown inputs, the verb-form
// numerals at the edges of the range, whole-word cases with the ASCII word
// boundary, the bar pattern for person, gender and number, first matches
// only, a summary of at most two parts, and words as the shipped Quran
// database annotates them.
#include <gtest/gtest.h>

#include <optional>

#include "app/data/irab.h"

namespace kalimor {
namespace {

struct IrabCase {
    const char* name;
    std::optional<const char*> posTag;
    std::optional<const char*> features;
    QStringList labels;
    const char* summary;
};

std::optional<QString> text(std::optional<const char*> value)
{
    return value ? std::optional<QString>(QString::fromUtf8(*value)) : std::nullopt;
}

QStringList utf8(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* t : texts)
        list << QString::fromUtf8(t);
    return list;
}

TEST(IrabTest, LabelsAndSummaryFollowTheAnnotation)
{
    const std::nullopt_t none = std::nullopt;
    const IrabCase cases[] = {
        // Missing and unknown inputs.
        {"both missing", none, none, {}, ""},
        {"features missing count as empty", "V", none, utf8({"Verb"}), "verb"},
        {"tag missing", none, "GEN", utf8({"mecrûr"}), "mecrûr"},
        {"unknown tag kept as it is", "XYZ", "", utf8({"XYZ"}), "xyz"},
        {"tag lookup is case-sensitive", "n", "", utf8({"n"}), "n"},
        {"empty tag gives an empty first part", "", "GEN", utf8({"", "mecrûr"}), " · mecrûr"},
        {"known tag lower-cased with its umlaut", "P", "", utf8({"Präposition"}), "präposition"},

        // Verb form.
        {"form I adds nothing", "V", "POS:V|PERF|(I)|LEM:x", utf8({"Verb", "mâzî"}), "verb · mâzî"},
        {"form II", none, "(II)", utf8({"bâb II"}), ""},
        {"form XII", none, "(XII)", utf8({"bâb XII"}), ""},
        {"XIII is no form", none, "(XIII)", {}, ""},
        {"numeral without parentheses", none, "|IV|", {}, ""},
        {"only the first form counts, even form I", none, "(I)|(II)", {}, ""},
        {"first of two forms", none, "(IV)|(X)", utf8({"bâb IV"}), ""},

        // Cases as whole words, with the ASCII boundary.
        {"case inside a longer word", none, "GENX|XNOM|ACCUSED", {}, ""},
        {"case after colon", none, "CASE:NOM", utf8({"merfû"}), "merfû"},
        {"case after bar", none, "X|ACC", utf8({"mansûb"}), "mansûb"},
        {"non-ASCII letters are no word characters", none, "éGENé", utf8({"mecrûr"}), "mecrûr"},

        // Person, gender and number.
        {"gender and number", none, "|MS", utf8({"eril tekil"}), ""},
        {"person, gender and number", none, "|3FP", utf8({"3. şahıs dişil çoğul"}), ""},
        {"person and dual", none, "|2D", utf8({"2. şahıs ikil"}), ""},
        {"gender alone is no match", none, "|M|NOM", utf8({"merfû"}), "merfû"},
        {"letter followed by a word character", none, "|PASS|PERF", utf8({"mâzî", "meçhûl"}), "mâzî"},
        {"after a colon, not a bar", none, "PRON:3MS", {}, ""},
        {"non-ASCII letter ends the number", none, "|MSş", utf8({"eril tekil"}), ""},
        {"only the first bar match", none, "|SP|3MS|2FD", utf8({"3. şahıs eril tekil"}), ""},

        // Summary: part of speech and the first tense or case only.
        {"every mark", "V", "PERF|IMPF|IMPV|NOM|ACC|GEN|PASS|(IV)|3MS|Al+",
         utf8({"Verb", "mâzî", "muzârî", "emir", "bâb IV", "merfû", "mansûb", "mecrûr", "meçhûl",
               "3. şahıs eril tekil", "harf-i ta'rifli"}),
         "verb · mâzî"},
        {"case leads when no tense", "N", "GEN|ACC|PASS|(IV)|3MS",
         utf8({"Nomen", "bâb IV", "mansûb", "mecrûr", "meçhûl", "3. şahıs eril tekil"}), "nomen · mansûb"},
        {"form, voice and person never lead", none, "PASS|(IV)|3MS|Al+",
         utf8({"bâb IV", "meçhûl", "3. şahıs eril tekil", "harf-i ta'rifli"}), ""},

        // Words of the shipped database (surah:verse:word).
        {"2:2:2", "N", "Al+|POS:N|LEM:kita`b|ROOT:ktb|M|NOM", utf8({"Nomen", "merfû", "harf-i ta'rifli"}),
         "nomen · merfû"},
        {"2:2:7", "N", "l:P+|Al+|POS:N|ACT|PCPL|(VIII)|LEM:mut~aqiyn|ROOT:wqy|MP|GEN",
         utf8({"Nomen", "bâb VIII", "mecrûr", "eril çoğul", "harf-i ta'rifli"}), "nomen · mecrûr"},
        {"2:4:4", "V", "POS:V|PERF|PASS|(IV)|LEM:>anzala|ROOT:nzl|3MS",
         utf8({"Verb", "mâzî", "bâb IV", "meçhûl", "3. şahıs eril tekil"}), "verb · mâzî"},
        {"1:6:1", "V", "POS:V|IMPV|LEM:hadaY|ROOT:hdy|2MS|PRON:1P", utf8({"Verb", "emir", "2. şahıs eril tekil"}),
         "verb · emir"},
        {"2:6:1", "ACC", "POS:ACC|LEM:<in~|SP:<in~", utf8({"Akkusativpartikel", "mansûb"}),
         "akkusativpartikel · mansûb"},
    };

    for (const IrabCase& c : cases) {
        SCOPED_TRACE(c.name);
        const IrabInfo info = parseIrab(text(c.posTag), text(c.features));
        EXPECT_EQ(info.labels, c.labels) << info.labels.join(u'/').toStdString();
        EXPECT_EQ(info.summary, QString::fromUtf8(c.summary)) << info.summary.toStdString();
    }
}

} // namespace
} // namespace kalimor
