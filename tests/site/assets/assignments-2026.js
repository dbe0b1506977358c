// The 2026 page for a student, drawn as the LMS draws it: a loading indicator
// until the assignment groups arrive, then the teacher's groups, each score item
// the template's "points possible"; when the student's grades arrive by a
// request of their own (window.gradesDelay later), the lists are rebuilt by date,
// every node new, each score item replaced whole: the visible score first and a
// sentence for screen readers after it.
var buckets = ['overdue', 'upcoming', 'undated', 'past'];
function availableItem(a) {
  var item = el('div', 'ig-details__item assignment-date-available');
  item.appendChild(el('strong', '', a.available.label));
  if (a.available.date) {
    item.appendChild(document.createTextNode(' '));
    item.appendChild(tooltipDate(a.available.date));
    item.appendChild(el('span', 'screenreader-only', a.available.label));
    item.appendChild(el('span', 'screenreader-only', a.available.date));
  }
  return item;
}
function scoreItem(a, score) {
  if (a.score_item === 'none') return null;
  var item = el(a.score_item === 'hidden' ? 'span' : 'div', 'ig-details__item js-score');
  if (a.score_item === 'hidden') item.style.display = 'none';
  var points = a.points === null ? '0' : a.points;
  var numbers = {points: points, score: score};
  if (score === undefined) {
    item.appendChild(el('span', 'screenreader-only', fill(T.pointsPossible, numbers)));
    item.appendChild(unread(el('span', 'non-screenreader', points + ' ' + T.pointsUnit)));
    return item;
  }
  var display = el('span', 'score-display');
  var sentence;
  if (score === 'excused') {
    display.title = T.excused;
    display.textContent = T.excused;
    sentence = T.excusedSentence;
  } else if (score === '-' || score === 'submitted') {
    display.title = score === '-' ? T.noSubmission : T.notYetGraded;
    display.textContent = '-/' + points + ' ' + T.pointsUnit;
    sentence = fill(score === '-' ? T.noSubmissionSentence : T.submittedSentence, numbers);
  } else {
    display.title = T.score;
    display.textContent = score + '/' + points + ' ' + T.pointsUnit;
    sentence = fill(T.scoreSentence, numbers);
  }
  var shown = unread(el('span', 'non-screenreader'));
  shown.appendChild(display);
  if (score === 'submitted') {
    shown.appendChild(document.createTextNode('\u00a0\u00a0|\u00a0\u00a0' + T.notYetGraded));
  }
  item.appendChild(shown);
  item.appendChild(el('span', 'screenreader-only', sentence));
  return item;
}
function row(a, scores) {
  var li = el('li', 'assignment');
  li.id = 'assignment_' + a.id;
  var rowDiv = el('div', 'ig-row');
  var layout = el('div', 'ig-row__layout');
  var icon = el('div', 'ig-type-icon');
  icon.appendChild(unread(el('i', 'icon-' + a.kind)));
  icon.appendChild(el('span', 'screenreader-only', T.types[a.kind]));
  layout.appendChild(icon);
  var info = el('div', 'ig-info');
  var title = el('a', 'ig-title', '\n            ' + a.name + '\n          ');
  if (a.linked) title.href = a.html_url;
  info.appendChild(title);
  var details = el('div', 'ig-details');
  if (a.available) details.appendChild(availableItem(a));
  if (a.due.length > 0) details.appendChild(dueItem(a));
  var score = scoreItem(a, scores ? scores[a.id] : undefined);
  if (score) details.appendChild(score);
  info.appendChild(details);
  layout.appendChild(info);
  rowDiv.appendChild(layout);
  li.appendChild(rowDiv);
  appendNestedRows(li, a);
  return li;
}
function groupElement(id, title, items, scores) {
  var group = el('div', 'item-group-condensed assignment_group');
  group.id = 'assignment_group_' + id;
  var header = el('div', 'ig-header');
  header.appendChild(el('h2', 'element_toggler', title));
  group.appendChild(header);
  var body = el('div', 'assignment-list');
  body.id = 'assignment_group_' + id + '_assignments';
  var ul = el('ul', 'ig-list');
  items.forEach(function (a) { ul.appendChild(row(a, scores)); });
  body.appendChild(ul);
  group.appendChild(body);
  return group;
}
function show(drawn) {
  var list = document.getElementById('ag-list');
  list.replaceChildren.apply(list, drawn);
  var loading = document.querySelector('.loadingIndicator');
  if (loading) loading.remove();
}
// As the groups arrive: the teacher's groups, the points possible.
function drawByGroup(groups) {
  window.redrawLists = function () { drawByGroup(groups); };
  show(inChosenPeriod(groups).map(function (g) { return groupElement(g.id, g.name, g.assignments); }));
}
// Once the grades are in: the student's date buckets, drawn only when not empty.
function drawByDate(groups, scores) {
  window.redrawLists = function () { drawByDate(groups, scores); };
  var all = [];
  inChosenPeriod(groups).forEach(function (g) { all = all.concat(g.assignments); });
  var drawn = [];
  buckets.forEach(function (b) {
    var items = all.filter(function (a) { return a.bucket === b; });
    if (items.length === 0) return;
    if (b !== 'undated') {
      items.sort(function (x, y) {
        var order = x.sort_key < y.sort_key ? -1 : x.sort_key > y.sort_key ? 1 : 0;
        return b === 'past' ? -order : order;
      });
    }
    drawn.push(groupElement(b, T.buckets[b], items, scores));
  });
  show(drawn);
}
function fetchJson(path) {
  return fetch(path).then(function (r) { return r.text(); })
    .then(function (t) { return JSON.parse(t.replace(/^while\(1\);/, '')); });
}
window.addEventListener('load', function () {
  var api = window.location.pathname.replace('/courses/', '/api/v1/courses/').replace(/\/assignments$/, '');
  fetchJson(window.pageData).then(function (groups) {
    drawByGroup(groups);
    setTimeout(function () {
      fetchJson(api + '/students/submissions').then(function (submissions) {
        var scores = {};
        submissions.forEach(function (s) { scores[s.assignment_id] = s.score; });
        drawByDate(groups, scores);
      });
    }, window.gradesDelay);
  });
});
