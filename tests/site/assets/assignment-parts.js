// What both drawings of the Assignments page build their rows from. The LMS's
// own words come in the student's language (window.lmsTexts, from the server).
var T = window.lmsTexts;
// A sentence of T with its %{...} filled in.
function fill(sentence, values) {
  return sentence.replace(/%\{(\w+)\}/g, function (all, name) { return values[name]; });
}
function el(tag, cls, text) {
  var e = document.createElement(tag);
  if (cls) e.className = cls;
  if (text !== undefined) e.textContent = text;
  return e;
}
// An assignment due on several dates, one per section: the LMS shows only the
// words "Multiple Dates", and keeps the dates in a hidden tooltip.
function appendMultipleDates(item, dates) {
  var link = el('a', 'vdd_tooltip_link', T.multipleDates);
  link.href = '#';
  item.appendChild(link);
  var hidden = el('div', 'vdd_tooltip_content');
  hidden.style.display = 'none';
  dates.forEach(function (d) {
    var line = el('div', 'clearfix');
    line.appendChild(el('span', 'vdd_tooltip_date', d));
    line.appendChild(el('span', 'vdd_tooltip_section', T.section));
    hidden.appendChild(line);
  });
  item.appendChild(hidden);
}
// The grading-period selector: a period chosen (and kept by the page from an
// earlier visit) leaves the other periods' rows out of the lists; choosing
// another draws the lists again a moment later (window.periodRedrawDelay),
// with no loading indicator. Each drawing sets window.redrawLists to draw its
// current lists again.
function chosenPeriod() {
  var selector = document.getElementById('grading_period_selector');
  return selector ? Number(selector.value) : 0;
}
function inChosenPeriod(groups) {
  var period = chosenPeriod();
  if (!period) return groups;
  return groups.map(function (g) {
    return {id: g.id, name: g.name,
            assignments: g.assignments.filter(function (a) { return a.period === period; })};
  });
}
window.addEventListener('DOMContentLoaded', function () {
  var selector = document.getElementById('grading_period_selector');
  if (!selector) return;
  selector.addEventListener('change', function () {
    setTimeout(function () { if (window.redrawLists) window.redrawLists(); }, window.periodRedrawDelay);
  });
});
