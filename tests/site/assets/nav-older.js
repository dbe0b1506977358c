// The Courses button opens the tray instead of following its link, a moment
// after the click; the older LMS adds the tray's portal to the page each time.
document.getElementById('global_nav_courses_link').addEventListener('click', function (event) {
  event.preventDefault();
  var old = document.getElementById('nav-tray-portal');
  if (old) { old.remove(); return; }
  setTimeout(function () {
    var portal = document.createElement('div');
    portal.id = 'nav-tray-portal';
    portal.appendChild(makeCoursesTray(function () { portal.remove(); }));
    document.body.appendChild(portal);
  }, 150);
});
