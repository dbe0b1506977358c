// page_state: what the page shows now, for the walk's waits. Answers one object
// of plain facts; the walk decides what they mean.
const all = (selector) => document.querySelectorAll(selector);
const one = (selector) => document.querySelector(selector) !== null;
const shown = (e) => e.getClientRects().length > 0;
// A score item shows the student's score once the grades are in (the LMS then
// replaces it with its score display); until then it shows the points possible.
let unsettled = 0;
for (const item of all(".assignment-list .ig-info .js-score")) {
  const text = (item.innerText || "").trim();
  if (!shown(item) || text === "" || item.querySelector(".score-display")) continue;
  if (!text.includes("/")) ++unsettled;
}
const drawn = [];
for (const row of all(".assignment-list [id^='assignment_']")) {
  const id = /^assignment_(\d+)$/.exec(row.id);
  if (id) drawn.push(id[1]);
}
const selector = document.getElementById("grading_period_selector");
let gradingPeriod = "none";
if (selector) {
  gradingPeriod = selector.tagName === "SELECT" && selector.selectedIndex > 0 ? "one" : "all";
}
return {
  path: location.pathname,
  language: document.documentElement.getAttribute("lang") || "",
  complete: document.readyState === "complete",
  course_navigation: one("#section-tabs"),
  course_rows: all(".course-list-table-row").length,
  loading: one(".loadingIndicator"),
  assignments_view: one("#ag-list, [data-view='assignmentGroups'], .assignment-list"),
  by_date: one("#assignment_group_overdue, #assignment_group_upcoming, #assignment_group_undated, #assignment_group_past"),
  empty: one(".ig-row-empty"),
  rows: all(".assignment-list .ig-info").length,
  drawn: drawn,
  unsettled: unsettled,
  hidden: all(".assignment-list li.hidden, .assignment-list .ig-row.hidden").length,
  grading_period: gradingPeriod,
};
