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
function unread(e) { e.setAttribute('aria-hidden', 'true'); return e; }
function tooltipDate(text) {
  var shown = unread(el('span', '', ' ' + text + ' '));
  shown.setAttribute('data-tooltip', '');
  return shown;
}
// The due item of a row: the date shown, and again for screen readers; or
// "Multiple Dates".
function dueItem(a) {
  var item = el('div', 'ig-details__item assignment-date-due');
  item.appendChild(el('strong', '', T.due));
  item.appendChild(document.createTextNode(' '));
  if (a.due.length === 1) {
    item.appendChild(tooltipDate(a.due[0]));
    item.appendChild(document.createTextNode(' '));
    item.appendChild(el('span', 'screenreader-only', a.due[0]));
    return item;
  }
  appendMultipleDates(item, a.due);
  return item;
}
// The rows the LMS nests inside an assignment's li.assignment, after its own
// row: a graded discussion's checkpoints, topic first, each with the date the
// student is given (month and day) and no link; the peer reviews the student
// was given, each linking to the classmate's work; or, under the newer course
// option, one row for the reviews with their own due date and points. None of
// them has an assignment's id or score item.
function nestedItem(layoutParts) {
  var li = el('li', 'context_module_item student-view indent_1');
  var rowDiv = el('div', 'ig-row');
  var layout = el('div', 'ig-row__layout');
  layoutParts.forEach(function (part) { layout.appendChild(part); });
  rowDiv.appendChild(layout);
  li.appendChild(rowDiv);
  return li;
}
function nestedInfo(title, details) {
  var info = el('div', 'ig-info');
  info.appendChild(title);
  var box = el('div', 'ig-details');
  details.forEach(function (d) { box.appendChild(el('div', 'ig-details__item', d)); });
  info.appendChild(box);
  return info;
}
function checkpointItem(c) {
  var icon = el('div', 'ig-type-icon');
  icon.appendChild(unread(el('i', 'icon-arrow-nest')));
  icon.appendChild(el('span', 'screenreader-only', T.types.discussion));
  var name = c.tag === 'reply_to_topic' ? T.replyToTopic
                                        : fill(T.requiredReplies, {count: c.required_replies});
  var title = el('span', 'item_name ig-title title', name);
  return nestedItem([icon, nestedInfo(title, [c.date === null ? T.noDueDate : c.date])]);
}
function peerReviewLink(title, label, href) {
  var link = el('a', 'ig-title title item_link', title);
  link.href = href;
  link.setAttribute('aria-label', label);
  return link;
}
function peerReviewItem(a, r, index) {
  var title = fill(T.requiredPeerReview, {number: index + 1});
  var link = peerReviewLink(title, fill(T.peerReviewFor, {title: title, name: a.name}), r.href);
  var who = r.reviewee === 'anonymous' ? T.anonymousStudent
          : r.reviewee === 'not_available' ? T.notAvailable : r.name;
  return nestedItem([nestedInfo(link, [who])]);
}
// As the LMS draws it: the date as plain text in a span of its own, then the
// points, each a details item (no due label, no copy for screen readers).
function gradedPeerReviewsItem(a) {
  var g = a.peer_review_grading;
  var title = fill(T.peerReviews, {name: a.name, count: g.count});
  var info = el('div', 'ig-info');
  info.appendChild(peerReviewLink(title, title, g.href));
  var details = el('div', 'ig-details');
  details.appendChild(el('span', 'due_date_display ig-details__item', g.due));
  details.appendChild(el('span', 'points_possible_display ig-details__item',
                         g.points + ' ' + T.pointsUnit));
  info.appendChild(details);
  return nestedItem([info]);
}
function appendNestedRows(li, a) {
  if (a.checkpoints) {
    var checkpoints = el('div');
    checkpoints.id = 'assignment_student_checkpoints_' + a.id;
    a.checkpoints.forEach(function (c) { checkpoints.appendChild(checkpointItem(c)); });
    li.appendChild(checkpoints);
  }
  if (a.peer_reviews || a.peer_review_grading) {
    var reviews = el('div');
    reviews.id = 'assignment_student_peer_review_' + a.id;
    if (a.peer_review_grading) reviews.appendChild(gradedPeerReviewsItem(a));
    else a.peer_reviews.forEach(function (r, i) { reviews.appendChild(peerReviewItem(a, r, i)); });
    li.appendChild(reviews);
  }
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
