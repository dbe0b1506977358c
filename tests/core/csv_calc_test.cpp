// assignments.csv as students open it: LibreOffice Calc importing it with
// formulas evaluated, every cell read back from the sheet it makes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "csv.h"

namespace tidewren {
namespace {

// One cell of the sheet as Calc made it.
struct Cell {
    std::string type;     // "string", "float", ...; empty for an empty cell
    std::string shown;    // its text as the sheet shows it
    std::string formula;  // empty unless Calc made it a formula
    int repeated = 1;     // the file writes equal cells side by side once
};

// The cells of the first sheet of a flat OpenDocument spreadsheet, row by row.
std::vector<std::vector<Cell>> sheet_of(const QString& fods) {
    QFile file(fods);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QXmlStreamReader xml(&file);
    std::vector<std::vector<Cell>> rows;
    std::optional<Cell> cell;
    bool in_paragraph = false;  // text outside paragraphs is the file's indentation
    while (!xml.atEnd()) {
        xml.readNext();
        const auto name = xml.qualifiedName();
        if (xml.isStartElement()) {
            const auto attributes = xml.attributes();
            if (name == u"table:table-row") {
                rows.emplace_back();
            } else if (name == u"table:table-cell") {
                const auto repeated = attributes.value("table:number-columns-repeated");
                cell = Cell{attributes.value("office:value-type").toString().toStdString(), "",
                            attributes.value("table:formula").toString().toStdString(),
                            repeated.isEmpty() ? 1 : std::min(repeated.toInt(), 64)};
            } else if (cell && name == u"text:s") {
                const auto count = attributes.value("text:c");
                cell->shown.append(count.isEmpty() ? 1 : count.toInt(), ' ');
            } else if (cell && name == u"text:tab") {
                cell->shown += '\t';
            } else if (cell && name == u"text:p") {
                in_paragraph = true;
                if (!cell->shown.empty()) {
                    cell->shown += '\n';
                }
            }
        } else if (xml.isCharacters() && cell && in_paragraph) {
            cell->shown += xml.text().toString().toStdString();
        } else if (xml.isEndElement() && name == u"text:p") {
            in_paragraph = false;
        } else if (xml.isEndElement() && name == u"table:table-cell" && cell) {
            rows.back().insert(rows.back().end(), cell->repeated, *cell);
            cell.reset();
        } else if (xml.isEndElement() && name == u"table:table") {
            break;
        }
    }
    return rows;
}

TEST(CsvInCalc, EveryTextCellReadsAsThePageShowedItAndDaysLeftIsANumber) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    ASSERT_FALSE(soffice.isEmpty()) << "LibreOffice Calc is needed (Debian: "
                                       "libreoffice-calc-nogui; scripts/install-deps.sh tests)";
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    // The page's texts that spreadsheets take for formulas or numbers, and the
    // commonest ones, which must stay as they are.
    const std::vector<AssignmentRow> rows = {
        {"=HYPERLINK(\"https://x.example/\";\"Click\")", "Jan 10 at 11:59pm", -3, "-/10 pts",
         "=1+1", "=A1"},
        {"+1 bonus", "Feb 2 at 9am", 0, "-/10 pts  |  Not Yet Graded", "@Course",
         "https://lms.example.edu/courses/1/assignments/5"},
        {"-2+3", "Mar 3, 2027 at 12am", 12, "9/10 pts", "Biology 101", "-"},
        {"+1", "Apr 4 at 11pm", -40, "Excused", "-1", "@SUM(1)"},
        {"Essay 1", "May 5 at 5pm", 7, "None", std::nullopt, std::nullopt},
        // Undated: Due Date and Days Left empty.
        {"=Journal", "", std::nullopt, "-/5 pts", "Biology 101", "https://lms.example.edu/j"},
    };
    const QString csv = folder.path() + "/assignments.csv";
    {
        std::ofstream out(csv.toStdString(), std::ios::binary);
        write_csv(out, rows);
    }

    // As the import dialog does with "Evaluate formulas" and "Detect special
    // numbers" on: comma, quote, UTF-8, from line 1, English (USA).
    QProcess calc;
    calc.setProgram(soffice);
    calc.setArguments({"-env:UserInstallation=file://" + folder.path() + "/profile", "--headless",
                       "--norestore",
                       "--infilter=Text - txt - csv (StarCalc):44,34,76,1,,1033,false,true,false,"
                       "false,false,-1,true",
                       "--convert-to", "fods", "--outdir", folder.path(), csv});
    calc.start();
    ASSERT_TRUE(calc.waitForFinished(180000)) << "Calc did not finish";
    const auto sheet = sheet_of(folder.path() + "/assignments.fods");
    ASSERT_EQ(sheet.size(), rows.size() + 1) << calc.readAllStandardError().toStdString();

    const std::string zero_width_space = "\xE2\x80\x8B";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r + 1));
        const AssignmentRow& row = rows[r];
        const auto& cells = sheet[r + 1];
        ASSERT_GE(cells.size(), 6u);
        const std::pair<std::size_t, std::string> texts[] = {{0, row.assignment_name},
                                                             {1, row.due_date},
                                                             {3, row.points},
                                                             {4, row.course_name.value_or("")},
                                                             {5, row.assignment_link.value_or("")}};
        for (const auto& [column, text] : texts) {
            SCOPED_TRACE("column " + std::to_string(column + 1) + ": " + text);
            const Cell& cell = cells[column];
            EXPECT_EQ(cell.formula, "");
            if (text.empty()) {
                continue;
            }
            EXPECT_EQ(cell.type, "string");
            // Read as shown: the page's text, at most behind a character that has no width.
            std::string shown = cell.shown;
            if (shown.rfind(zero_width_space, 0) == 0) {
                shown.erase(0, zero_width_space.size());
            }
            EXPECT_EQ(shown, text);
        }
        EXPECT_EQ(cells[2].formula, "");
        if (row.days_left) {
            EXPECT_EQ(cells[2].type, "float");
            EXPECT_EQ(cells[2].shown, std::to_string(*row.days_left));
        } else {
            EXPECT_EQ(cells[2].shown, "");
        }
    }
}

}  // namespace
}  // namespace tidewren
