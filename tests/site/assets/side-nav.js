// The newer side navigation: the server still writes the old header, then
// script empties it and draws the side bar, whose Courses item opens a tray
// with a plain "All Courses" link. No element keeps the old button's id.
(function () {
  var header = document.getElementById('header');
  header.replaceChildren();
  var nav = document.createElement('nav');
  nav.id = 'instui-sidenav';
  var texts = window.lmsTexts;
  nav.setAttribute('aria-label', texts.mainNavigation);
  [['/', texts.dashboard, ''], ['/courses', texts.courses, 'courses-tray'],
   ['/calendar', texts.calendar, '']]
    .forEach(function (item) {
      var a = document.createElement('a');
      a.href = item[0];
      a.textContent = item[1];
      if (item[2]) a.id = item[2];
      nav.appendChild(a);
    });
  header.appendChild(nav);
  document.getElementById('courses-tray').addEventListener('click', function (event) {
    event.preventDefault();
    var portal = document.getElementById('nav-tray-portal');
    if (portal.firstChild) { portal.replaceChildren(); return; }
    setTimeout(function () {
      portal.replaceChildren(makeCoursesTray(function () { portal.replaceChildren(); }));
    }, 300);
  });
})();
