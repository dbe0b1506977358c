// Every translation holds every message of the window's catalogue, finished,
// with the catalogue's placeholders.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace tidewren {
namespace {

// A message is known by its context, its source and its disambiguation.
using MessageKey = std::tuple<QString, QString, QString>;

struct Translation {
    QString text;
    QString type;          // empty once finished; "unfinished", "vanished", "obsolete"
    bool numerus = false;  // said of a count, in the forms of its language
    QStringList forms;     // a numerus message's, as many as its language has
};

struct TsFile {
    QString language;
    std::map<MessageKey, Translation> messages;
};

// A Qt Linguist .ts file, as lupdate writes it and lrelease reads it.
TsFile read_ts(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + path.toStdString());
    }
    TsFile ts;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    QString disambiguation;
    Translation translation;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"TS") {
                ts.language = xml.attributes().value("language").toString();
            } else if (name == u"name") {
                context = xml.readElementText();
            } else if (name == u"message") {
                source.clear();
                disambiguation.clear();
                translation = {};
                translation.numerus = xml.attributes().value("numerus") == u"yes";
            } else if (name == u"source") {
                source = xml.readElementText();
            } else if (name == u"comment") {
                disambiguation = xml.readElementText();
            } else if (name == u"translation") {
                translation.type = xml.attributes().value("type").toString();
                if (!translation.numerus) {
                    translation.text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                }
            } else if (name == u"numerusform") {
                translation.forms.append(xml.readElementText());
                translation.text += translation.forms.back();
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            ts.messages[{context, source, disambiguation}] = translation;
        }
    }
    if (xml.hasError()) {
        throw std::runtime_error(path.toStdString() + ": " + xml.errorString().toStdString());
    }
    return ts;
}

// The %1, %2 ... of a text, in order of number.
QStringList placeholders(const QString& text) {
    QStringList found;
    for (const auto& match : QRegularExpression("%L?(\\d+)").globalMatch(text)) {
        found.append(match.captured(1));
    }
    found.sort();
    return found;
}

// What is wrong with a numerus message's translation: its forms finished, as
// many as its language has, each with the source's placeholders. Empty when nothing is.
std::string form_problem(const Translation& translation, const QString& source, qsizetype forms) {
    if (!translation.numerus) {
        return " is not said of a count";
    }
    if (!translation.type.isEmpty()) {
        return " is not translated (" + translation.type.toStdString() + ")";
    }
    if (translation.forms.size() != forms) {
        return " has " + std::to_string(translation.forms.size()) + " forms, not " +
               std::to_string(forms);
    }
    for (const QString& form : translation.forms) {
        if (form.isEmpty()) {
            return " has an empty form";
        }
        if (placeholders(form) != placeholders(source)) {
            return " has other placeholders: \"" + form.toStdString() + "\"";
        }
    }
    return {};
}

TEST(Translations, HoldEveryMessageOfTheCatalogueFinished) {
    // What lupdate reads from src/app/words.cpp at build time.
    const TsFile catalogue = read_ts(TIDEWREN_CATALOGUE);
    ASSERT_GT(catalogue.messages.size(), 20u) << "the catalogue as read is nearly empty";

    const QDir folder(TIDEWREN_TRANSLATIONS_DIR);
    QStringList languages;
    for (const QString& name : folder.entryList({"tidewren_*.ts"}, QDir::Files, QDir::Name)) {
        // English's file holds its plural forms only: the test below.
        if (name != "tidewren_en.ts") {
            languages.append(name.mid(9).chopped(3));
        }
    }
    EXPECT_EQ(languages, QStringList({"de", "es", "fr", "pt_BR"}));

    // How many forms a count takes in each language, as Qt's rules for it have them.
    const std::map<QString, qsizetype> plural_forms = {
        {"de", 2}, {"es", 2}, {"fr", 2}, {"pt_BR", 2}};

    std::vector<std::string> problems;
    for (const QString& language : languages) {
        const QString path = folder.filePath("tidewren_" + language + ".ts");
        const TsFile ts = read_ts(path);
        const std::string file = "tidewren_" + language.toStdString() + ".ts";
        // QTranslator::language() answers this; start-up reports it.
        if (ts.language != language) {
            problems.push_back(file + ": says its language is '" + ts.language.toStdString() + "'");
        }
        for (const auto& [key, ignored] : catalogue.messages) {
            const auto& [context, source, disambiguation] = key;
            const std::string message =
                file + ": " + context.toStdString() + " \"" + source.toStdString() + "\"";
            const auto found = ts.messages.find(key);
            if (found == ts.messages.end()) {
                problems.push_back(message + " is missing");
            } else if (!found->second.type.isEmpty() || found->second.text.isEmpty()) {
                problems.push_back(message + " is not translated (" +
                                   found->second.type.toStdString() + ")");
            } else if (found->second.numerus != catalogue.messages.at(key).numerus) {
                problems.push_back(message + (found->second.numerus ? " is" : " is not") +
                                   " said of a count, unlike the catalogue's");
            } else if (!found->second.numerus &&
                       placeholders(found->second.text) != placeholders(source)) {
                problems.push_back(message + " has other placeholders: \"" +
                                   found->second.text.toStdString() + "\"");
            } else if (found->second.numerus) {
                const auto problem = form_problem(found->second, source, plural_forms.at(language));
                if (!problem.empty()) {
                    problems.push_back(message + problem);
                }
            }
        }
    }
    EXPECT_THAT(problems, testing::IsEmpty());
}

// English says its sentences as the catalogue writes them but for a count: its
// file holds every message said of a count, and nothing else, in English's two
// forms ("1 minute", "2 minutes").
TEST(Translations, TheEnglishFileHoldsEveryPluralMessageAndOnlyThose) {
    const TsFile catalogue = read_ts(TIDEWREN_CATALOGUE);
    const TsFile english = read_ts(QDir(TIDEWREN_TRANSLATIONS_DIR).filePath("tidewren_en.ts"));
    EXPECT_EQ(english.language, "en");

    std::vector<MessageKey> plural;
    for (const auto& [key, translation] : catalogue.messages) {
        if (translation.numerus) {
            plural.push_back(key);
        }
    }
    ASSERT_FALSE(plural.empty()) << "the catalogue says no count";
    std::vector<MessageKey> held;
    std::vector<std::string> problems;
    for (const auto& [key, translation] : english.messages) {
        held.push_back(key);
        const std::string problem = form_problem(translation, std::get<1>(key), 2);
        if (!problem.empty()) {
            problems.push_back("\"" + std::get<1>(key).toStdString() + "\"" + problem);
        }
    }
    EXPECT_EQ(held, plural);
    EXPECT_THAT(problems, testing::IsEmpty());
}

// The check above finds what it looks for.
TEST(Translations, AFileWithAMissingUnfinishedOrMisnumberedMessageIsReported) {
    const QString path = QDir::temp().filePath("tidewren-translation-test.ts");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Words</name>
    <message>
        <source>For %1</source>
        <translation type="unfinished">Für %1</translation>
    </message>
    <message>
        <source>Reading course %1 of %2: %3</source>
        <translation>Kurs %1 von %2 wird gelesen</translation>
    </message>
</context>
</TS>
)");
    }
    const TsFile ts = read_ts(path);
    QFile::remove(path);

    EXPECT_EQ(ts.language, "de");
    ASSERT_EQ(ts.messages.size(), 2u);
    const Translation& unfinished = ts.messages.at({"Words", "For %1", ""});
    EXPECT_EQ(unfinished.type, "unfinished");
    EXPECT_EQ(unfinished.text, "Für %1");
    const Translation& short_of_one = ts.messages.at({"Words", "Reading course %1 of %2: %3", ""});
    EXPECT_TRUE(short_of_one.type.isEmpty());
    EXPECT_NE(placeholders(short_of_one.text), placeholders("Reading course %1 of %2: %3"));
    EXPECT_EQ(placeholders("%2 and %1"), QStringList({"1", "2"}));
}

}  // namespace
}  // namespace tidewren
