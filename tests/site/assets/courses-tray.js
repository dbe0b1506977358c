// The Courses tray of the global navigation: "All Courses", then the favourites,
// in the student's language.
function makeCoursesTray(onClose) {
  var tray = document.createElement('div');
  tray.className = 'navigation-tray-container courses-tray';
  var heading = document.createElement('h2');
  heading.textContent = window.lmsTexts.coursesHeading;
  tray.appendChild(heading);
  var list = document.createElement('ul');
  var links = [['/courses', window.lmsTexts.allCourses]].concat(window.favoriteCourses || []);
  links.forEach(function (pair) {
    var item = document.createElement('li');
    var a = document.createElement('a');
    a.href = pair[0];
    a.textContent = pair[1];
    item.appendChild(a);
    list.appendChild(item);
  });
  tray.appendChild(list);
  var close = document.createElement('button');
  close.type = 'button';
  close.textContent = window.lmsTexts.close;
  close.addEventListener('click', onClose);
  tray.appendChild(close);
  return tray;
}
