// The older page: the teacher's groups, drawn by script once the page has
// loaded; the student's score replaces the points possible in each score item
// once the grades are in (window.gradesDelay later), and the groups stay.
// Checkpoints and peer reviews came after this page; the demo nests their rows
// as the 2026 page does, so that a scenario is drawn whole by either drawing.
function draw(all) {
  window.redrawLists = function () { draw(all); };
  var groups = inChosenPeriod(all);
  var list = document.getElementById('ag-list');
  list.replaceChildren();
  groups.forEach(function (g) {
    var group = el('div', 'item-group-condensed assignment_group');
    group.id = 'assignment_group_' + g.id;
    var header = el('div', 'ig-header');
    header.appendChild(el('h2', 'element_toggler', g.name));
    group.appendChild(header);
    var body = el('div', 'assignment-list');
    body.id = 'assignment_group_' + g.id + '_assignments';
    var ul = el('ul', 'ig-list');
    g.assignments.forEach(function (a) {
      var li = el('li', 'assignment');
      li.id = 'assignment_' + a.id;
      var row = el('div', 'ig-row');
      var layout = el('div', 'ig-row__layout');
      layout.appendChild(el('div', 'ig-type-icon'));
      var info = el('div', 'ig-info');
      var title = el('a', 'ig-title', '\n            ' + a.name + '\n          ');
      if (a.linked) title.href = a.html_url;
      info.appendChild(title);
      var details = el('div', 'ig-details');
      if (a.available) {
        var av = el('div', 'ig-details__item assignment-date-available');
        av.appendChild(el('strong', '', a.available.label));
        if (a.available.date) av.appendChild(document.createTextNode(' ' + a.available.date));
        details.appendChild(av);
      }
      if (a.due.length > 0) {
        var due = el('div', 'ig-details__item assignment-date-due');
        due.appendChild(el('strong', '', T.due));
        due.appendChild(document.createTextNode(' '));
        if (a.due.length === 1) {
          var shown = el('span', '', ' ' + a.due[0] + ' ');
          shown.setAttribute('data-tooltip', '');
          shown.setAttribute('aria-hidden', 'true');
          due.appendChild(shown);
          due.appendChild(document.createTextNode(' '));
          due.appendChild(el('span', 'screenreader-only', a.due[0]));
        } else {
          appendMultipleDates(due, a.due);
        }
        details.appendChild(due);
      }
      // A discussion in checkpoints shows its name only.
      var score = a.checkpoints ? null : el('div', 'ig-details__item js-score');
      if (score && a.points !== null) {
        score.appendChild(el('span', 'screenreader-only', fill(T.pointsPossible, {points: a.points})));
        var visible = el('span', 'non-screenreader', a.points + ' ' + T.pointsUnit);
        visible.setAttribute('aria-hidden', 'true');
        visible.dataset.score = a.score;
        visible.dataset.points = a.points;
        score.appendChild(visible);
      }
      if (score) details.appendChild(score);
      info.appendChild(details);
      layout.appendChild(info);
      row.appendChild(layout);
      li.appendChild(row);
      appendNestedRows(li, a);
      ul.appendChild(li);
    });
    body.appendChild(ul);
    group.appendChild(body);
    list.appendChild(group);
  });
  var loading = document.querySelector('.loadingIndicator');
  if (loading) loading.remove();
  setTimeout(function () {
    document.querySelectorAll('.js-score .non-screenreader').forEach(function (s) {
      var score = s.dataset.score;
      var display = el('span', 'score-display');
      s.textContent = '';
      s.appendChild(display);
      if (score === 'excused') { display.textContent = T.excused; return; }
      if (score === '-') { display.textContent = '-/' + s.dataset.points + ' ' + T.pointsUnit; return; }
      display.appendChild(el('strong', '', score));
      display.appendChild(document.createTextNode('/' + s.dataset.points + ' ' + T.pointsUnit));
    });
  }, window.gradesDelay);
}
window.addEventListener('load', function () {
  fetch(window.pageData)
    .then(function (r) { return r.text(); })
    .then(function (t) { draw(JSON.parse(t.replace(/^while\(1\);/, ''))); });
});
