// rows: every assignment row of the Assignments page in one go, in page order,
// each part exactly as WebDriver's element text would give it, so that the walk
// spends one command on a page instead of several on each row. The walk
// appends the call `return read({rows, due, lists, holder, nested})` with its
// selectors. Answers
//   {lists: n, rows: [{text, link: {href} | null, due: text | null, nested}]}
// `text` the row's text ("" for a row the page hides, which has nothing else),
// `link` the first anchor whose text is the row's first line, `due` the text of
// the due item's first span, `nested` null for an assignment's own row, else
// where the row is nested: {parent: the index of its assignment's row, kind:
// the id of the block that holds it inside that assignment, or its tag and
// classes where it has no id}. The walk checks every field's kind.
//
// An assignment's own row may hold rows nested in it (a graded discussion's
// checkpoints, the classmates' work a student reviews): they come right after
// its own row, inside its list item, in a block of their own.
//
// WebDriver's element text is the rendering's, by these rules (the browser
// driver's own, which this mirrors rule for rule): an element adds its text
// nodes only when it is shown (displayed, not transparent, of some size, not
// wholly cut off by an ancestor's overflow, so clipped screen-reader text
// counts and text moved off screen does not); a block (any display but the
// inline kinds: a flex item, an absolutely positioned span) starts and ends a
// line; white space collapses unless the element keeps it; lines are trimmed,
// and non-breaking spaces become spaces last. Where a page uses what this does
// not mirror (shadow trees, image maps, select options), it throws, and the
// walk reads that page element by element.

class Unmirrored extends Error {}

// Per read: the page cannot change while this script runs.
const computed = new Map();
const computedOf = (e) => {
  let style = computed.get(e);
  if (style === undefined) {
    style = getComputedStyle(e);
    computed.set(e, style);
  }
  return style;
};
// Each value read once: a row asks its ancestors the same questions again and again.
const values = new Map();
const styleOf = (e, property) => {
  let known = values.get(e);
  if (known === undefined) {
    known = new Map();
    values.set(e, known);
  }
  let value = known.get(property);
  if (value === undefined) {
    value = computedOf(e).getPropertyValue(property) || null;
    known.set(property, value);
  }
  return value;
};
const isTag = (node, name) => !!node && node.nodeType === Node.ELEMENT_NODE && node.tagName.toUpperCase() === name;
const parentElement = (node) => {
  let parent = node.parentNode;
  while (parent && parent.nodeType !== Node.ELEMENT_NODE && parent.nodeType !== Node.DOCUMENT_NODE &&
         parent.nodeType !== Node.DOCUMENT_FRAGMENT_NODE) {
    parent = parent.parentNode;
  }
  return parent && parent.nodeType === Node.ELEMENT_NODE ? parent : null;
};

const rects = new Map();
const rectOf = (e) => {
  let rect = rects.get(e);
  if (rect !== undefined) return rect;
  if (isTag(e, "MAP") || isTag(e, "AREA")) throw new Unmirrored("an image map");
  if (isTag(e, "HTML")) {
    const viewport = document.compatMode === "CSS1Compat" ? document.documentElement : document.body;
    const width = viewport.clientWidth || window.innerWidth;
    const height = viewport.clientHeight || window.innerHeight;
    rect = {left: 0, top: 0, right: width, bottom: height, width: width, height: height};
  } else {
    const r = e.getBoundingClientRect();
    rect = {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.right - r.left, height: r.bottom - r.top};
  }
  rects.set(e, rect);
  return rect;
};

const displayedNodes = new Map();
const displayed = (node) => {
  let known = displayedNodes.get(node);
  if (known !== undefined) return known;
  if (node.nodeType === Node.ELEMENT_NODE &&
      (styleOf(node, "display") === "none" || styleOf(node, "content-visibility") === "hidden")) {
    known = false;
  } else {
    const parent = node.parentNode;
    if (typeof ShadowRoot === "function" && parent instanceof ShadowRoot) throw new Unmirrored("a shadow tree");
    if (node.assignedSlot) throw new Unmirrored("a slotted node");
    if (parent && (parent.nodeType === Node.DOCUMENT_NODE || parent.nodeType === Node.DOCUMENT_FRAGMENT_NODE)) {
      known = true;
    } else if (isTag(parent, "DETAILS") && !parent.open && !isTag(node, "SUMMARY")) {
      known = false;
    } else {
      known = !!parent && displayed(parent);
    }
  }
  displayedNodes.set(node, known);
  return known;
};

const opacities = new Map();
const opacityOf = (e) => {
  let opacity = opacities.get(e);
  if (opacity === undefined) {
    const own = styleOf(e, "opacity");
    const parent = parentElement(e);
    opacity = (own ? Number(own) : 1) * (parent ? opacityOf(parent) : 1);
    opacities.set(e, opacity);
  }
  return opacity;
};

const hiddenVisibility = (e) => {
  const visibility = styleOf(e, "visibility");
  return visibility === "collapse" || visibility === "hidden";
};

// Of some size, or holding something of some size (text that is more than the
// markup's own line breaks and indents), unless it cuts its content off.
const positiveSize = (e) => {
  const rect = rectOf(e);
  if (rect.height > 0 && rect.width > 0) return true;
  if (isTag(e, "PATH") && (rect.height > 0 || rect.width > 0)) {
    const stroke = styleOf(e, "stroke-width");
    return !!stroke && parseInt(stroke, 10) > 0;
  }
  if (hiddenVisibility(e) || !displayed(e) || styleOf(e, "overflow") === "hidden") return false;
  for (const child of e.childNodes) {
    if (child.nodeType === Node.TEXT_NODE) {
      const text = child.nodeValue || "";
      if (!(/^[\s]*$/.test(text) && /[\n\r\t]/.test(text))) return true;
    } else if (child.nodeType === Node.ELEMENT_NODE && positiveSize(child)) {
      return true;
    }
  }
  return false;
};

// Whether `e` lies wholly outside an ancestor that cuts off or scrolls what
// overflows it, where no scrolling brings it back.
const overflowStates = new Map();
const overflowState = (e) => {
  let state = overflowStates.get(e);
  if (state === undefined) {
    state = uncachedOverflowState(e);
    overflowStates.set(e, state);
  }
  return state;
};
const uncachedOverflowState = (e) => {
  const region = rectOf(e);
  const html = document.documentElement;
  const body = document.body;
  const htmlOverflow = styleOf(html, "overflow");
  let fixed = false;
  const canBeOverflowed = (container, position) => {
    if (container === html) return true;
    const display = styleOf(container, "display") || "";
    if (display.startsWith("inline") || display === "contents") return false;
    return !(position === "absolute" && styleOf(container, "position") === "static");
  };
  const overflowParent = (current) => {
    const position = styleOf(current, "position");
    if (position === "fixed") {
      fixed = true;
      return current === html ? null : html;
    }
    let parent = parentElement(current);
    while (parent && !canBeOverflowed(parent, position)) parent = parentElement(parent);
    return parent;
  };
  const overflowStyles = (current) => {
    let holder = current;
    if (htmlOverflow === "visible") {
      if (current === html && body) {
        holder = body;
      } else if (current === body) {
        return {x: "visible", y: "visible"};
      }
    }
    const overflow = {x: styleOf(holder, "overflow-x") || "", y: styleOf(holder, "overflow-y") || ""};
    if (current === html) {
      if (overflow.x === "visible") overflow.x = "auto";
      if (overflow.y === "visible") overflow.y = "auto";
    }
    return overflow;
  };
  const scrollOf = (current) => {
    if (current === html) {
      const scrolling = document.scrollingElement || html;
      return {x: window.pageXOffset || scrolling.scrollLeft, y: window.pageYOffset || scrolling.scrollTop};
    }
    return {x: current.scrollLeft, y: current.scrollTop};
  };
  for (let container = overflowParent(e); container; container = overflowParent(container)) {
    const overflow = overflowStyles(container);
    if (overflow.x === "visible" && overflow.y === "visible") continue;
    const box = rectOf(container);
    if (box.width === 0 || box.height === 0) return "hidden";
    const underX = region.right < box.left;
    const underY = region.bottom < box.top;
    if ((underX && overflow.x === "hidden") || (underY && overflow.y === "hidden")) return "hidden";
    if ((underX && overflow.x !== "visible") || (underY && overflow.y !== "visible")) {
      const scroll = scrollOf(container);
      const beyondX = region.right < box.left - scroll.x;
      const beyondY = region.bottom < box.top - scroll.y;
      if ((beyondX && overflow.x !== "visible") || (beyondY && overflow.y !== "visible")) return "hidden";
      return overflowState(container) === "hidden" ? "hidden" : "scroll";
    }
    const overX = region.left >= box.left + box.width;
    const overY = region.top >= box.top + box.height;
    if ((overX && overflow.x === "hidden") || (overY && overflow.y === "hidden")) return "hidden";
    if ((overX && overflow.x !== "visible") || (overY && overflow.y !== "visible")) {
      if (fixed) {
        const scroll = scrollOf(container);
        if (region.left >= html.scrollWidth - scroll.x || region.top >= html.scrollHeight - scroll.y) {
          return "hidden";
        }
      }
      return overflowState(container) === "hidden" ? "hidden" : "scroll";
    }
  }
  return "none";
};

const hiddenByOverflow = (e) =>
  overflowState(e) === "hidden" &&
  [...e.childNodes].every((n) => n.nodeType !== Node.ELEMENT_NODE || hiddenByOverflow(n) || !positiveSize(n));

const shownElements = new Map();
const shown = (e) => {
  let known = shownElements.get(e);
  if (known !== undefined) return known;
  if (isTag(e, "BODY")) {
    known = true;
  } else if (isTag(e, "MAP") || isTag(e, "AREA")) {
    throw new Unmirrored("an image map");
  } else if (isTag(e, "OPTION") || isTag(e, "OPTGROUP")) {
    throw new Unmirrored("a select option");
  } else if ((isTag(e, "INPUT") && e.type.toLowerCase() === "hidden") || isTag(e, "NOSCRIPT")) {
    known = false;
  } else {
    known = !hiddenVisibility(e) && displayed(e) && opacityOf(e) !== 0 && positiveSize(e) && !hiddenByOverflow(e);
  }
  shownElements.set(e, known);
  return known;
};

// A capital after the start or a non-letter, as the driver capitalizes.
const capitalize = (text) =>
  text
    .replace(/(^|[^'_0-9A-Za-z\u00C0-\u02AF\u1E00-\u1EFF\u24B6-\u24E9\u0300-\u036F\u1AB0-\u1AFF\u1DC0-\u1DFF])([A-Za-z\u00C0-\u02AF\u1E00-\u1EFF\u24B6-\u24E9])/g,
             (all, before, letter) => before + letter.toUpperCase())
    .replace(/(^|[^'_0-9A-Za-z\u00C0-\u02AF\u1E00-\u1EFF\u24B6-\u24E9])([_*])([A-Za-z\u00C0-\u02AF\u1E00-\u1EFF\u24D0-\u24E9])/g,
             (all, before, mark, letter) => before + mark + letter.toUpperCase());

const addText = (node, lines, whiteSpace, transform) => {
  let text = node.nodeValue.replace(/[\u200b\u200e\u200f]/g, "").replace(/(\r\n|\r|\n)/g, "\n");
  if (whiteSpace === "normal" || whiteSpace === "nowrap") text = text.replace(/\n/g, " ");
  if (whiteSpace === "pre" || whiteSpace === "pre-wrap") {
    text = text.replace(/[ \f\t\v\u2028\u2029]/g, "\xa0");
  } else {
    text = text.replace(/[ \f\t\v\u2028\u2029]+/g, " ");
  }
  if (transform === "capitalize") {
    text = capitalize(text);
  } else if (transform === "uppercase") {
    text = text.toUpperCase();
  } else if (transform === "lowercase") {
    text = text.toLowerCase();
  }
  const line = lines.pop() || "";
  if (line.endsWith(" ") && text.startsWith(" ")) text = text.slice(1);
  lines.push(line + text);
};

const inlineDisplays = new Set(["inline", "inline-block", "inline-table", "none", "table-cell", "table-column",
                                "table-column-group"]);
const blank = (line) => /^[\s\xa0]*$/.test(line);

const addElement = (e, lines) => {
  if (e.shadowRoot) throw new Unmirrored("a shadow tree");
  if (isTag(e, "SLOT") || isTag(e, "CONTENT") || isTag(e, "SHADOW")) throw new Unmirrored("a slot");
  if (isTag(e, "BR")) {
    lines.push("");
    return;
  }
  const current = () => lines[lines.length - 1] || "";
  const cell = isTag(e, "TD");
  const display = styleOf(e, "display");
  const block = !cell && !inlineDisplays.has(display);
  const before = e.previousElementSibling;
  const runsIn = before !== null && styleOf(before, "display") === "run-in" && (computedOf(e).cssFloat || null) === "none";
  if (block && !runsIn && !blank(current())) lines.push("");
  // An element not shown may still hold one that is (a visible child of a
  // hidden parent); only its own text nodes are left out.
  const own = shown(e);
  const whiteSpace = own ? styleOf(e, "white-space") : null;
  const transform = own ? styleOf(e, "text-transform") : null;
  for (const child of e.childNodes) {
    if (child.nodeType === Node.TEXT_NODE) {
      if (own) addText(child, lines, whiteSpace, transform);
    } else if (child.nodeType === Node.ELEMENT_NODE) {
      addElement(child, lines);
    }
  }
  const line = current();
  if ((cell || display === "table-cell") && line && !line.endsWith(" ")) lines[lines.length - 1] += " ";
  if (block && display !== "run-in" && !blank(line)) lines.push("");
};

const trimmed = (text) => text.replace(/^[^\S\xa0]+|[^\S\xa0]+$/g, "");
const textOf = (e) => {
  const lines = [];
  addElement(e, lines);
  return trimmed(lines.map(trimmed).join("\n")).replace(/\xa0/g, " ");
};

// The first anchor inside `row` whose text, trimmed, is `name`: link text as
// the driver looks it up.
const linkNamed = (row, name) => {
  for (const anchor of row.getElementsByTagName("a")) {
    if (textOf(anchor).replace(/^[\s]+|[\s]+$/g, "") === name) return anchor;
  }
  return null;
};

// Where each row is nested, from the page's structure alone (which cannot be
// something this script does not mirror): null for an assignment's own row.
const nestingOf = (rows, selectors) => {
  const index = new Map();
  rows.forEach((row, k) => index.set(row, k));
  return rows.map((row) => {
    const holder = row.parentElement === null ? null : row.parentElement.closest(selectors.holder);
    if (holder === null) return null;
    const own = holder.querySelector(selectors.nested);
    if (own === null || own === row || !index.has(own)) return null;
    let block = row;
    while (block.parentElement !== null && block.parentElement !== holder) block = block.parentElement;
    const kind = block.id || block.tagName.toLowerCase() + (block.className ? "." + String(block.className).trim().split(/\s+/).join(".") : "");
    return {parent: index.get(own), kind: kind};
  });
};

const read = (selectors) => {
  const found = [...document.querySelectorAll(selectors.rows)];
  const nesting = nestingOf(found, selectors);
  const rows = [];
  try {
    found.forEach((row, k) => {
      const text = textOf(row);
      if (text === "") {
        rows.push({text: text, nested: nesting[k]});
        return;
      }
      const anchor = linkNamed(row, text.split("\n")[0]);
      if (anchor !== null && typeof anchor.href !== "string") throw new Unmirrored("a link that is not an HTML one");
      const due = row.querySelector(selectors.due);
      rows.push({text: text, link: anchor === null ? null : {href: anchor.href},
                 due: due === null ? null : textOf(due), nested: nesting[k]});
    });
  } catch (e) {
    // The walk reads the rows element by element, and still needs to know
    // which are nested.
    if (e instanceof Unmirrored) return {unmirrored: e.message, nesting: nesting};
    throw e;
  }
  return {lists: document.getElementsByClassName(selectors.list_class).length, rows: rows};
};
