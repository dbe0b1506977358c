// due_dates: the LMS's own record of the assignments of each course of the
// term, read from the JSON interface that the LMS's pages themselves use, with
// the student's session, on any page of the LMS (the course list). The walk
// sets `course_ids` (the courses' numbers, as texts) and `limit_ms` before
// this text; the courses are asked one after another, one request at a time,
// all within the one limit. Answers
//   {language, user, courses: [{course, assignments: [{id, html_url, quiz_id,
//     discussion_topic_id, due_at, day, submission, checkpoints}]} | {course, failure}]}
// with each field as the LMS gave it, `course` the course's path, `user` the
// student's id, `day` the date `due_at` falls on in the student's time zone
// (the date the page shows), `submission` the LMS's record of the student's
// submission ({workflow_state, excused, late, missing, score, checkpoints:
// [...]}, or null, its checkpoints' own submissions each with their `tag`),
// `checkpoints` a graded discussion's ([{tag, points, due_at, day, overrides:
// [{due_at, day, students}]}], or null); or {language, failure: {...}} when
// no course's can be read.
// The walk checks every field's kind; nothing here is trusted to be what it says.
const language = document.documentElement.getAttribute("lang") || "";
const failed = (failure) => ({language: language, failure: failure});
const zone = (window.ENV || {}).TIMEZONE;
if (typeof zone !== "string" || zone === "") return failed({kind: "no_time_zone"});
let format;
try {
  format = new Intl.DateTimeFormat("en-US", {timeZone: zone, year: "numeric", month: "2-digit", day: "2-digit"});
} catch (e) {
  return failed({kind: "unknown_time_zone", zone: zone});
}
const dayOf = (dueAt) => {
  if (typeof dueAt !== "string") return null;
  const instant = new Date(dueAt);
  if (isNaN(instant)) return null;
  const part = {};
  for (const p of format.formatToParts(instant)) part[p.type] = p.value;
  return part.year + "-" + part.month + "-" + part.day;
};

// A refusal of one address, kept as facts for the walk to word.
class Refusal extends Error {
  constructor(facts) { super(facts.kind); this.facts = facts; }
}
const readAll = async (first) => {
  const path = first.split("?")[0];
  const found = [];
  let address = first;
  for (let pages = 0; address; ++pages) {
    if (pages === 100) throw new Refusal({kind: "too_many_pages", path: path, pages: 100});
    const answer = await fetch(address, {headers: {Accept: "application/json"}, credentials: "same-origin"});
    if (!answer.ok) {
      // The interface's rate limit: 403 "Rate Limit Exceeded" (429 on some versions).
      const said = answer.status === 403 ? await answer.text().catch(() => "") : "";
      if (answer.status === 429 || /Rate Limit Exceeded/i.test(said)) {
        throw new Refusal({kind: "rate_limited", path: path});
      }
      throw new Refusal({kind: "status", path: path, status: answer.status});
    }
    let body = await answer.text();
    if (body.startsWith("while(1);")) body = body.slice(9);
    let items;
    try { items = JSON.parse(body); } catch (e) { items = null; }
    if (!Array.isArray(items)) throw new Refusal({kind: "not_a_list", path: path});
    found.push(...items);
    const next = /<([^>]*)>\s*;\s*rel="?next"?/.exec(answer.headers.get("Link") || "");
    address = next ? new URL(next[1], location.href) : null;
    if (address && address.origin !== location.origin) {
      throw new Refusal({kind: "other_site", path: path, origin: address.origin});
    }
  }
  return found;
};
// The student's own submission, as the LMS records it; what each field is, the walk checks.
const fieldOf = (o) => (key) => (o[key] === undefined ? null : o[key]);
const submissionOf = (s) => {
  if (!s || typeof s !== "object") return s === undefined ? null : s;
  const field = fieldOf(s);
  const own = {workflow_state: field("workflow_state"), excused: field("excused"),
               late: field("late"), missing: field("missing"), score: field("score")};
  const parts = s.sub_assignment_submissions;
  if (Array.isArray(parts)) {
    own.checkpoints = parts.map((p) => (p && typeof p === "object"
        ? Object.assign(submissionOf(p), {tag: fieldOf(p)("sub_assignment_tag")}) : null));
  }
  return own;
};
// A graded discussion's checkpoints, with the day each date falls on.
const checkpointsOf = (a) => {
  if (!Array.isArray(a.checkpoints)) return null;
  return a.checkpoints.map((c) => {
    if (!c || typeof c !== "object") return null;
    const field = fieldOf(c);
    const overrides = Array.isArray(c.overrides) ? c.overrides : [];
    return {tag: field("tag"), points: field("points_possible"), due_at: field("due_at"), day: dayOf(c.due_at),
            overrides: overrides.filter((o) => o && typeof o === "object").map((o) => ({
              due_at: fieldOf(o)("due_at"), day: dayOf(o.due_at), students: fieldOf(o)("student_ids")}))};
  });
};
const env = window.ENV || {};
const user = env.current_user_id !== undefined ? env.current_user_id
    : (env.current_user && env.current_user.id !== undefined ? env.current_user.id : null);
const factsOf = (e) => (e instanceof Refusal ? e.facts : {kind: "script", message: String((e && e.message) || e)});

// One course's record, or why it could not be had.
const readCourse = async (id) => {
  const api = "/api/v1/courses/" + id;
  const course = "/courses/" + id;
  let assignments;
  try {
    // As the page asks: no wiki pages, which it does not list either.
    // A graded discussion's checkpoints and their own submissions come only when asked for.
    const groups = await readAll(api + "/assignment_groups?include[]=assignments&include[]=submission" +
        "&include[]=checkpoints&include[]=sub_assignment_submissions" +
        "&exclude_assignment_submission_types[]=wiki_page&exclude_response_fields[]=description" +
        "&exclude_response_fields[]=rubric&per_page=100");
    assignments = groups.flatMap((group) => (group && Array.isArray(group.assignments) ? group.assignments : []));
  } catch (first) {
    // Asked to slow down: not a second request now.
    if (limited(first)) return {course: course, failure: first.facts};
    try {
      assignments = await readAll(api + "/assignments?include[]=submission&include[]=checkpoints" +
          "&include[]=sub_assignment_submissions&per_page=100");
    } catch (second) {
      if (limited(second)) return {course: course, failure: second.facts};
      return {course: course, failure: {kind: "both_refused", first: factsOf(first), second: factsOf(second)}};
    }
  }
  return {
    course: course,
    assignments: assignments.filter((a) => a && typeof a === "object").map((a) => ({
      id: a.id === undefined ? null : a.id,
      html_url: a.html_url === undefined ? null : a.html_url,
      quiz_id: a.quiz_id === undefined ? null : a.quiz_id,
      discussion_topic_id: a.discussion_topic && a.discussion_topic.id !== undefined ? a.discussion_topic.id : null,
      due_at: a.due_at === undefined ? null : a.due_at,
      day: dayOf(a.due_at),
      submission: submissionOf(a.submission),
      checkpoints: checkpointsOf(a),
    })),
  };
};
const limited = (e) => e instanceof Refusal && e.facts.kind === "rate_limited";

// Every course's, one after another; what is not in when the time is up is late.
const read = {};
const readEvery = async () => {
  for (const id of course_ids) {
    read[id] = await readCourse(id).catch((e) => ({course: "/courses/" + id, failure: factsOf(e)}));
    // Asked to slow down: the other courses are not asked now either.
    if (read[id].failure && read[id].failure.kind === "rate_limited") {
      for (const other of course_ids) {
        if (!(other in read)) read[other] = {course: "/courses/" + other, failure: read[id].failure};
      }
      return;
    }
  }
};
const late = new Promise((done) => setTimeout(done, limit_ms));
await Promise.race([readEvery(), late]);
return {
  language: language,
  user: user,
  courses: course_ids.map((id) => read[id] ||
      {course: "/courses/" + id, failure: {kind: "timeout", seconds: limit_ms / 1000}}),
};
