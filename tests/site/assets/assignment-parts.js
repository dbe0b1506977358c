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
