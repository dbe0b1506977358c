// One assignment of the Assignments page made into a row of the file: its
// parts read from the page (element by element, or as the page gave them in
// one go), the points and Days Left rules, and its Status from the LMS's record.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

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
};

// The `k`-th row (counted from 0) of the course `course_name`, with Days Left
// counted from `today`. Throws Error for a row that cannot be read, saying which.
ReadRow read_row(std::size_t k, RowSource& source, const std::optional<std::string>& course_name,
                 const CourseRecord& record, std::chrono::year_month_day today);

}  // namespace tidewren::lms
