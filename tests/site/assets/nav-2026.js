// The Courses button opens the tray instead of following its link, a moment
// after the click. The 2026 LMS draws it into the page's empty portal, and
// the first time in a session it fetches the tray's code, so it comes slower.
document.getElementById('global_nav_courses_link').addEventListener('click', function (event) {
  event.preventDefault();
  var portal = document.getElementById('nav-tray-portal');
  if (portal.firstChild) { portal.replaceChildren(); return; }
  var first = sessionStorage.getItem('coursesTrayLoaded') === null;
  sessionStorage.setItem('coursesTrayLoaded', '1');
  var close = function () { portal.replaceChildren(); };
  setTimeout(function () { portal.replaceChildren(makeCoursesTray(close)); }, first ? 700 : 200);
});
