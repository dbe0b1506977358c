// One assignment of the Assignments page made into a row of the file: its
// parts read from the page (element by element, or as the page gave them in
// one go), the points and Days Left rules, and its Status from the LMS's record.
#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assignment_row.h"
#include "browser.h"
#include "lms/pages.h"

namespace tidewren::lms {

// The parts of one row, however they are read.
class RowSource {
  public:
    virtual ~RowSource() = default;
    // The row's visible text.
    virtual std::string text() = 0;
    // The "href" property of the row's first link whose text is `name`, as the
    // browser gives it; throws NoSuchElementError when no link has that text.
    virtual std::optional<std::string> link_href(const std::string& name, const Said& which) = 0;
    // The due item's date text; nullopt when the row has no due item.
    virtual std::optional<std::string> due_text(const Said& which) = 0;
};

// A row read from its element, a command for each part.
class ElementRow : public RowSource {
  public:
    ElementRow(Browser& driver, const Element& hw, Said position)
        : driver_(driver), hw_(hw), position_(std::move(position)) {}

    std::string text() override;
    std::optional<std::string> link_href(const std::string& name, const Said& which) override;
    std::optional<std::string> due_text(const Said& which) override;

  private:
    Browser& driver_;
    const Element& hw_;
    Said position_;
};

// A row as the page gave it in one go.
class ScriptRow : public RowSource {
  public:
    explicit ScriptRow(const RowParts& parts) : parts_(parts) {}

    std::string text() override { return parts_.text; }
    std::optional<std::string> link_href(const std::string& name, const Said& which) override;
    std::optional<std::string> due_text(const Said&) override { return parts_.due; }

  private:
    const RowParts& parts_;
};

// What a row of the page gives.
struct ReadRow {
    std::optional<AssignmentRow> row;  // none: the page's own filters hide it
    Said unknown_because;              // why its Days Left is empty, when it is for a date
    // What the log should say of it, in English; empty when nothing.
    std::string note;
    // An assignment's own row that the rows nested in it stand for (a graded
    // discussion's, whose checkpoints are its deadlines): no row of its own.
    bool replaced = false;
};

// A row nested in an assignment's: its place among that assignment's nested
// rows of its kind (counted from 0), and the assignment's own row as read.
struct NestedIn {
    const Nesting& nesting;
    std::size_t place;
    const AssignmentRow& parent;
};

// The `k`-th row (counted from 0) of the course `course_name`, with Days Left
// counted from `today`; `nested` says what it is nested in, if it is. A row
// that shows its name alone is an assignment without date or points. Throws
// Error for a row that cannot be read, saying which.
ReadRow read_row(std::size_t k, RowSource& source, const std::optional<std::string>& course_name,
                 const CourseRecord& record, std::chrono::year_month_day today,
                 const std::optional<NestedIn>& nested = std::nullopt);

// Reads the rows of one page in the page's order, each nested row with the
// row of the assignment it is nested in.
class PageReader {
  public:
    // `nesting` says for each row of the page (by index) where it is nested,
    // if it is; rows beyond it are taken as nested nowhere.
    PageReader(std::vector<std::optional<Nesting>> nesting, std::optional<std::string> course_name,
               const CourseRecord& record, std::chrono::year_month_day today);

    // The page's `k`-th row, as read_row reads it; rows must come in order.
    ReadRow read(std::size_t k, RowSource& source);

  private:
    std::vector<std::optional<Nesting>> nesting_;
    std::optional<std::string> course_name_;
    const CourseRecord& record_;
    std::chrono::year_month_day today_;
    std::map<std::size_t, AssignmentRow> own_;  // the assignments' own rows read, by index
    std::map<std::pair<std::size_t, std::string>, std::size_t> nested_so_far_;
};

// Points as the page's score display writes them, from the record's numbers:
// "-/5 pts" before a score, "4/5 pts" once graded, "Excused"; "None" without points.
std::string points_text(std::optional<double> points, std::optional<double> score, bool excused);

}  // namespace tidewren::lms
