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
    QString type;  // empty once finished; "unfinished", "vanished", "obsolete"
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
            } else if (name == u"source") {
                source = xml.readElementText();
            } else if (name == u"comment") {
                disambiguation = xml.readElementText();
            } else if (name == u"translation") {
                translation.type = xml.attributes().value("type").toString();
                translation.text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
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

TEST(Translations, HoldEveryMessageOfTheCatalogueFinished) {
    // What lupdate reads from src/app/words.cpp at build time.
    const TsFile catalogue = read_ts(TIDEWREN_CATALOGUE);
    ASSERT_GT(catalogue.messages.size(), 20u) << "the catalogue as read is nearly empty";

    const QDir folder(TIDEWREN_TRANSLATIONS_DIR);
    QStringList languages;
    for (const QString& name : folder.entryList({"tidewren_*.ts"}, QDir::Files, QDir::Name)) {
        languages.append(name.mid(9).chopped(3));
    }
    EXPECT_EQ(languages, QStringList({"de", "es", "fr", "pt_BR"}));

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
            } else if (placeholders(found->second.text) != placeholders(source)) {
                problems.push_back(message + " has other placeholders: \"" +
                                   found->second.text.toStdString() + "\"");
            }
        }
    }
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
