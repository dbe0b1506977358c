// What both drawings of the Assignments page build their rows from.
function el(tag, cls, text) {
  var e = document.createElement(tag);
  if (cls) e.className = cls;
  if (text !== undefined) e.textContent = text;
  return e;
}
// An assignment due on several dates, one per section: the LMS shows only the
// words "Multiple Dates", and keeps the dates in a hidden tooltip.
function appendMultipleDates(item, dates) {
  var link = el('a', 'vdd_tooltip_link', 'Multiple Dates');
  link.href = '#';
  item.appendChild(link);
  var hidden = el('div', 'vdd_tooltip_content');
  hidden.style.display = 'none';
  dates.forEach(function (d) {
    var line = el('div', 'clearfix');
    line.appendChild(el('span', 'vdd_tooltip_date', d));
    line.appendChild(el('span', 'vdd_tooltip_section', 'Section'));
    hidden.appendChild(line);
  });
  item.appendChild(hidden);
}
