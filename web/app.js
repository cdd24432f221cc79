"use strict";
// The page: what the engine answers, shown; what the learner types, asked.
// Every text from the learner or the address is set as text, never as HTML.
(function () {
  const TermNames = [
    ["length", "length"],
    ["apostrophes", "apostrophes"],
    ["hyphens", "hyphens"],
    ["rafsiForms", "rafsi forms"],
    ["vowels", "vowels"],
  ];
  const TermWhy = {
    length: "1000 × (32 − letters): shorter is better",
    apostrophes: "500 for each rafsi of the form CV'V",
    hyphens: "100 × (5 − hyphens): each hyphen costs 100",
    rafsiForms: "10 × the weights of the rafsi forms",
    vowels: "1 for each vowel of the rafsi",
  };
  // The engine's names of the kinds of word, for a learner.
  const KindPhrases = {
    gismu: "a gismu, a root word",
    lujvo: "a lujvo, a compound word",
    "fu'ivla": "a fu'ivla, a borrowed word",
    cmevla: "a name (cmevla)",
    cmavo: "a cmavo, a structure word",
    "cmavo compound": "a compound of cmavo",
    "no lojban word": "no lojban word",
  };
  const kindPhrase = (kind) => KindPhrases[kind] || kind;
  // The most lujvo the page lists at once, 32 at a time.
  const ListStep = 32;
  const MaxListed = 1024;
  const ProgressKey = "korvantelix.progress.v1";
  const MaxKeptTurns = 10000;
  const MaxSuggestions = 8;

  // --- small helpers ------------------------------------------------------------------

  // An element with attributes and children; strings become text nodes.
  function el(tag, attributes, ...children) {
    const node = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes || {})) {
      if (value === false || value === null || value === undefined) continue;
      if (name === "class") node.className = value;
      else if (name === "text") node.textContent = value;
      else node.setAttribute(name, value === true ? "" : String(value));
    }
    append(node, children);
    return node;
  }
  function append(node, children) {
    for (const child of children.flat(Infinity)) {
      if (child === null || child === undefined || child === false) continue;
      node.append(typeof child === "string" || typeof child === "number" ? String(child) : child);
    }
    return node;
  }
  function svg(tag, attributes, ...children) {
    const node = document.createElementNS("http://www.w3.org/2000/svg", tag);
    for (const [name, value] of Object.entries(attributes || {})) node.setAttribute(name, String(value));
    append(node, children);
    return node;
  }
  function show(container, ...children) {
    container.replaceChildren();
    append(container, children);
  }
  const $ = (id) => document.getElementById(id);
  const lower = (text) => text.toLowerCase();

  // "x1 is a dog of breed x2": the place numbers as subscripts.
  function withPlaces(text) {
    const parts = [];
    const pattern = /\b([xX])([1-9])\b/g;
    let last = 0;
    for (let m = pattern.exec(text); m; m = pattern.exec(text)) {
      if (m.index > last) parts.push(text.slice(last, m.index));
      parts.push(el("span", { class: "place" }, m[1], el("sub", {}, m[2])));
      last = m.index + m[0].length;
    }
    if (last < text.length) parts.push(text.slice(last));
    return parts;
  }

  // A text with each of the given lojban words in it, where it stands as a
  // word of its own, made a link that splits it in the page.
  function linkingWords(text, words) {
    const wanted = new Set(words.filter(Boolean));
    if (!wanted.size) return [text];
    const parts = [];
    const pattern = /[a-z'.]+/g;
    let last = 0;
    for (let m = pattern.exec(text); m; m = pattern.exec(text)) {
      const word = m[0].replace(/^\.+|\.+$/g, "");
      if (!wanted.has(word)) continue;
      const at = m.index + m[0].indexOf(word);
      if (at > last) parts.push(text.slice(last, at));
      parts.push(splitLink(word));
      last = at + word.length;
    }
    if (last < text.length) parts.push(text.slice(last));
    return parts;
  }

  // The engine's notes and rules begin in small letters, as clauses: on
  // the page each is a sentence.
  function sentence(text) {
    const first = text.charAt(0);
    const capital = /[a-z]/.test(first) ? first.toUpperCase() + text.slice(1) : text;
    return /[.!?]$/.test(capital) ? capital : capital + ".";
  }

  // A link that splits the word in the page (and opens its address elsewhere).
  function splitLink(word, text = word) {
    return el("a", { href: addressFor({ split: word }), "data-split": word, lang: "jbo" }, text);
  }

  // Big counts, exact: the engine gives them as text.
  function countText(digits) {
    try {
      const n = BigInt(digits);
      const shown = n.toLocaleString("en");
      return n === 18446744073709551615n ? `at least ${shown}` : shown;
    } catch (e) {
      return String(digits);
    }
  }

  // The words of a tanru as typed, for the completion of the last one:
  // '+' separates when there is one, else blanks.
  function typedWords(text) {
    if (text.includes("+")) return { words: text.split("+").map((w) => w.trim()), byPlus: true };
    return { words: text.split(/\s+/).filter((w, k, all) => w !== "" || k === all.length - 1), byPlus: false };
  }

  // --- the address ------------------------------------------------------------------

  function readAddress() {
    const params = new URLSearchParams(location.search);
    return {
      split: params.get("split"),
      make: params.get("make"),
      cmevla: params.get("cmevla"),
      n: params.get("n"),
      drill: params.get("drill"),
      from: params.get("from"),
      tab: params.get("tab"),
    };
  }
  function addressFor(params) {
    const search = new URLSearchParams();
    for (const [name, value] of Object.entries(params)) if (value) search.set(name, value);
    const query = search.toString();
    return location.pathname + (query ? "?" + query : "");
  }
  function setAddress(params) {
    try {
      history.replaceState(null, "", addressFor(params));
    } catch (e) {
      // Some browsers refuse to change a file:// address; the page works on.
    }
  }

  // --- progress, kept in this browser -----------------------------------------------------

  // The local day of a time, "2026-12-24".
  function dayKey(time) {
    const d = new Date(time);
    return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;
  }

  class Progress {
    constructor(storage) {
      this.storage = storage;
    }
    turns() {
      try {
        const kept = JSON.parse(this.storage.getItem(ProgressKey) || "null");
        return kept && Array.isArray(kept.turns) ? kept.turns.filter((t) => t && typeof t.t === "number") : [];
      } catch (e) {
        return [];
      }
    }
    add(turn) {
      const turns = this.turns();
      turns.push(turn);
      try {
        this.storage.setItem(ProgressKey, JSON.stringify({ turns: turns.slice(-MaxKeptTurns) }));
      } catch (e) {
        // Storage full or refused: this turn is not kept.
      }
    }
    clear() {
      this.storage.removeItem(ProgressKey);
    }
    // One entry a day with turns, oldest first: {day: "2026-12-24", right, wrong}.
    byDay() {
      const days = new Map();
      for (const turn of this.turns()) {
        const day = dayKey(turn.t);
        const entry = days.get(day) || { day, right: 0, wrong: 0 };
        if (turn.ok) entry.right += 1;
        else entry.wrong += 1;
        days.set(day, entry);
      }
      return [...days.values()].sort((a, b) => (a.day < b.day ? -1 : 1));
    }
  }

  function memoryStorage() {
    const items = new Map();
    return {
      getItem: (k) => (items.has(k) ? items.get(k) : null),
      setItem: (k, v) => items.set(k, String(v)),
      removeItem: (k) => items.delete(k),
    };
  }
  function pageStorage() {
    try {
      const storage = window.localStorage;
      storage.getItem(ProgressKey);
      return storage;
    } catch (e) {
      return memoryStorage();
    }
  }

  // --- pictures of a score ------------------------------------------------------------------

  // The scale of the bars of one list: the length term, much the largest,
  // is drawn from a floor a little under the list's smallest, so that the
  // terms that tell lujvo of one length apart can be seen.
  function barScale(lujvoList) {
    const lengths = lujvoList.map(drawnLength);
    const least = Math.min(...lengths);
    // Past 32 letters (or five hyphens) the length's part is below 0: the floor goes under it.
    const floor = least >= 1000 ? least - 1000 : least >= 0 ? 0 : least - 1000;
    const top = Math.max(...lujvoList.map((l) => l.score)) - floor;
    return { floor, top: Math.max(top, 1) };
  }

  // The length's points, less every term below 0 (more than five hyphens),
  // so that the bar of the terms is always as long as the score.
  function drawnLength(lujvo) {
    return TermNames.reduce((sum, [key]) => sum + (key === "length" ? lujvo.terms[key].points : Math.min(0, lujvo.terms[key].points)), 0);
  }

  function termsLabel(lujvo) {
    return (
      `score ${lujvo.score}: ` + TermNames.map(([key, name]) => `${name} ${lujvo.terms[key].points}`).join(", ")
    );
  }

  function scoreBar(lujvo, scale) {
    const bar = el("div", { class: "bar", role: "img", "aria-label": termsLabel(lujvo) });
    const segments = [];
    for (const [key] of TermNames) {
      const points = key === "length" ? drawnLength(lujvo) - scale.floor : lujvo.terms[key].points;
      if (points > 0) segments.push([key, points]);
    }
    // The segments share the bar; the bar has the score's share of the row.
    const total = segments.reduce((sum, [, points]) => sum + points, 0);
    for (const [key, points] of segments) {
      bar.append(el("span", { class: key, style: `width:${((100 * points) / total).toFixed(3)}%` }));
    }
    bar.style.width = `${Math.min(100, (100 * total) / scale.top).toFixed(3)}%`;
    return bar;
  }

  function legend(scale) {
    return el(
      "ul",
      { class: "legend", "aria-label": "The colours of the bars" },
      TermNames.map(([key, name]) => el("li", {}, el("span", { class: `swatch ${key}`, "aria-hidden": "true" }), name)),
      scale.floor !== 0 ? el("li", {}, `length drawn from ${scale.floor} points up`) : null,
    );
  }

  function termsTable(lujvo) {
    return el(
      "table",
      { class: "terms" },
      el("thead", {}, el("tr", {}, el("th", { scope: "col" }, "term"), el("th", { scope: "col" }, "count"),
        el("th", { scope: "col" }, "points"), el("th", { scope: "col" }, "why"))),
      el(
        "tbody",
        {},
        TermNames.map(([key, name]) =>
          el("tr", {}, el("th", { scope: "row" }, name), el("td", { class: "n" }, lujvo.terms[key].count),
            el("td", { class: "n" }, lujvo.terms[key].points), el("td", {}, TermWhy[key])),
        ),
        el("tr", {}, el("th", { scope: "row" }, "score"), el("td", {}), el("td", { class: "n" }, lujvo.score), el("td", {})),
      ),
    );
  }

  // "zdani x2 = gerku x1": the places of a listed lujvo, as the list writes
  // them ($zdani1 $zdani2 $=gerku1: a "$=" place is the one before it too).
  function placesList(places) {
    const tokens = places.split(/\s+/).filter(Boolean);
    const items = [];
    let extra = [];
    let depth = 0;
    for (const token of tokens) {
      const opens = (token.match(/[([]/g) || []).length;
      const closes = (token.match(/[)\]]/g) || []).length;
      const place = /^\$(=?)([a-z']+)([1-5])$/.exec(token);
      if (depth === 0 && place && (place[1] === "" || items.length === 0)) {
        items.push([place[2] + " x" + place[3]]);
      } else if (depth === 0 && place) {
        items[items.length - 1].push(place[2] + " x" + place[3]);
      } else {
        extra.push(token.replace(/\$=?([a-z']+)([1-5])/g, "$1 x$2"));
      }
      depth = Math.max(0, depth + opens - closes);
    }
    if (items.length === 0) return extra.length ? el("p", {}, extra.join(" ")) : null;
    return el(
      "div",
      {},
      el("ol", { class: "places" }, items.map((same, k) => el("li", {}, withPlaces(`x${k + 1}: ${same.join(" = ")}`)))),
      extra.length ? el("p", { class: "notes" }, extra.join(" ")) : null,
    );
  }

  // --- the page -------------------------------------------------------------------------

  class Page {
    constructor(engine) {
      this.engine = engine;
      this.progress = new Progress(pageStorage());
      this.entries = engine.entries.map((e) => ({ keyword: lower(e.keyword), gismu: e.gismu }));
      this.listed = engine.listedLujvo;
      this.tabs = ["split", "make", "drill", "progress"];
      this.drill = null;
      this.session = { right: 0, asked: 0 };
      this.suggestion = { items: [], active: -1 };
    }

    start() {
      this.wireTabs();
      this.wireSplit();
      this.wireMake();
      this.wireDrill();
      this.wireProgress();
      this.wireKeys();
      for (const id of ["split-input", "make-input", "drill-input"]) $(id).disabled = false;
      document.querySelectorAll("form.ask button[type=submit]").forEach((b) => (b.disabled = false));
      $("status").textContent = "";
      this.follow(readAddress());
      // Since the navigation began: the benchmark reads it.
      document.documentElement.dataset.readyMs = performance.now().toFixed(1);
      document.documentElement.dataset.ready = "true";
    }

    follow(address) {
      if (address.split !== null) {
        $("split-input").value = address.split;
        this.select("split");
        this.doSplit(address.split);
      } else if (address.make !== null) {
        $("make-input").value = address.make;
        $("make-cmevla").checked = address.cmevla === "1";
        this.select("make");
        this.doMake(address.make, this.listSize(address.n));
      } else if (address.drill !== null || address.tab === "drill") {
        if (address.drill === "read") document.querySelector("input[name=drill][value=read]").checked = true;
        if (address.from === "official") document.querySelector("input[name=from][value=official]").checked = true;
        this.select("drill");
      } else if (this.tabs.includes(address.tab)) {
        this.select(address.tab);
      }
    }

    // --- tabs
    wireTabs() {
      const tabs = this.tabs.map((name) => $(`tab-${name}`));
      tabs.forEach((tab, k) => {
        tab.addEventListener("click", () => this.select(this.tabs[k], true));
        tab.addEventListener("keydown", (event) => {
          const moves = { ArrowRight: k + 1, ArrowLeft: k - 1, Home: 0, End: tabs.length - 1 };
          if (!(event.key in moves)) return;
          event.preventDefault();
          const next = (moves[event.key] + tabs.length) % tabs.length;
          this.select(this.tabs[next], true);
          tabs[next].focus();
        });
      });
    }

    select(name, byHand = false) {
      for (const other of this.tabs) {
        const selected = other === name;
        const tab = $(`tab-${other}`);
        tab.setAttribute("aria-selected", String(selected));
        tab.tabIndex = selected ? 0 : -1;
        $(`panel-${other}`).hidden = !selected;
      }
      this.current = name;
      if (name === "drill" && !this.drill) this.newQuestion();
      if (name === "progress") this.drawProgress();
      if (byHand) {
        if (name === "drill") setAddress({ drill: this.drillKind(), from: this.drillSource() });
        else if (name === "progress") setAddress({ tab: "progress" });
        else setAddress({ tab: name === "split" ? null : name });
      }
    }

    wireKeys() {
      document.addEventListener("keydown", (event) => {
        if (event.ctrlKey || event.metaKey || event.altKey) return;
        const target = event.target;
        const typing = target instanceof HTMLInputElement && target.type === "text" || target instanceof HTMLTextAreaElement;
        if (typing) return;
        if (event.key === "/") {
          event.preventDefault();
          this.focusInput();
          return;
        }
        const tab = this.tabs.find((name) => $(`tab-${name}`).dataset.key === event.key);
        if (tab) {
          event.preventDefault();
          this.select(tab, true);
          $(`tab-${tab}`).focus();
        }
      });
    }

    focusInput() {
      const input = { split: "split-input", make: "make-input", drill: "drill-input" }[this.current];
      if (input) $(input).focus();
    }

    // --- split
    wireSplit() {
      $("split-form").addEventListener("submit", (event) => {
        event.preventDefault();
        const word = $("split-input").value.trim();
        if (!word) return;
        setAddress({ split: word });
        this.doSplit(word);
      });
      $("split-result").addEventListener("click", (event) => {
        const link = event.target.closest("a[data-split]");
        if (!link || event.ctrlKey || event.metaKey || event.shiftKey || event.button !== 0) return;
        event.preventDefault();
        this.splitInPage(link.dataset.split);
      });
    }

    doSplit(word) {
      const answer = this.engine.split(word);
      show($("split-result"), answer.error !== undefined ? this.verdictView(answer, this.engine.check(word)) : this.splitView(answer));
    }

    // A word split again from a link inside the page: the address and the
    // input follow, and the focus goes to the new answer.
    splitInPage(word) {
      $("split-input").value = word;
      setAddress({ split: word });
      this.doSplit(word);
      const heading = $("split-word");
      if (heading) heading.focus();
    }

    // The engine's notes on a word, with the words they name made links.
    notesView(notes, words) {
      if (!notes.length) return null;
      return el("ul", { class: "notes-list", "aria-label": "Notes" }, notes.map((note) => el("li", {}, linkingWords(sentence(note), words))));
    }

    splitView(answer) {
      const lujvo = answer.lujvo;
      const parts = el("ol", { class: "parts", "aria-label": "Its rafsi" });
      lujvo.parts.forEach((part, k) => {
        const entry = answer.tanru[k];
        parts.append(
          el("li", { class: "part" },
            el("span", { class: "rafsi", lang: "jbo" }, part.rafsi),
            el("span", { class: "form" }, part.form),
            el("span", { class: "gismu", lang: "jbo" }, entry.gismu),
            el("span", { class: "kw" }, lower(entry.keyword))),
        );
        if (part.hyphen) {
          parts.append(el("li", { class: "part hyphen", "aria-label": `hyphen ${part.hyphen}` },
            el("span", { class: "rafsi", lang: "jbo" }, part.hyphen), el("span", { class: "form" }, "hyphen")));
        }
      });
      const scale = barScale([lujvo]);
      const kind = answer.kind;
      const gismu = answer.tanru.map((e) => e.gismu);
      const linked = [answer.canonicalForm, answer.best ? answer.best.word : null];
      const head = [
        el("p", { class: "word", id: "split-word", lang: "jbo", tabindex: "-1" }, answer.word, " ",
          answer.listed ? el("span", { class: "badge" }, "official lujvo") : null),
        el("p", { class: "kind", id: "split-kind" }, `${answer.word.trim() === lujvo.word ? "" : `read as ${lujvo.word}: `}${kindPhrase(kind)}`,
          kind === "lujvo" && answer.canonical && !answer.best ? ", the best of its tanru" : ""),
        this.notesView(answer.notes, linked),
      ];
      if (kind === "gismu") {
        const defined = this.engine.define(gismu[0]);
        return el("article", { class: "split", "aria-labelledby": "split-word" }, head,
          el("p", {}, "Keyword: ", lower(answer.tanru[0].keyword)),
          this.rafsiView(defined.rafsi),
          parts,
          el("div", { class: "score-line" }, el("span", {}, "Score ", el("span", { class: "score" }, lujvo.score)),
            el("span", { class: "hint" }, "as its own one rafsi")),
          this.meaningsView(answer),
          el("p", { class: "share" }, el("a", { href: addressFor({ split: answer.word }) }, "Link to this word")));
      }
      if (kind === "cmevla") {
        return el("article", { class: "split", "aria-labelledby": "split-word" }, head,
          el("p", {}, "Made of the rafsi of: ", el("span", { lang: "jbo" }, gismu.join(" ")),
            " (", answer.tanru.map((e) => lower(e.keyword)).join(" + "), ")"),
          parts,
          this.meaningsView(answer, "What its parts mean"),
          el("p", { class: "share" }, el("a", { href: addressFor({ split: answer.word }) }, "Link to this word"), " · ",
            el("a", { href: addressFor({ make: gismu.join(" "), cmevla: "1" }) }, "All names of its tanru")));
      }
      return el("article", { class: "split", "aria-labelledby": "split-word" }, head,
        el("p", {}, "Tanru: ", el("span", { lang: "jbo" }, gismu.join(" ")),
          " (", answer.tanru.map((e) => lower(e.keyword)).join(" + "), ")"),
        parts,
        el("div", { class: "score-line" }, el("span", {}, "Score ", el("span", { class: "score" }, lujvo.score)),
          el("span", { class: "hint" }, "higher is better")),
        scoreBar(lujvo, scale),
        legend(scale),
        el("details", {}, el("summary", {}, "How the score is made"), termsTable(lujvo)),
        this.meaningsView(answer),
        el("p", { class: "share" }, el("a", { href: addressFor({ split: answer.word }) }, "Link to this split"), " · ",
          el("a", { href: addressFor({ make: gismu.join(" ") }) }, "All lujvo of its tanru")),
      );
    }

    // The rafsi a gismu or cmavo has, as the dictionary gives them.
    rafsiView(rafsi) {
      if (!rafsi || !rafsi.length) return null;
      return el("p", { class: "rafsi-list" }, "Its rafsi: ",
        rafsi.map((r, k) => [k ? ", " : "", el("span", { lang: "jbo", class: "rafsi" }, r.rafsi), ` (${r.form})`]));
    }

    // A word Split refuses: what the engine's check says it is, and for
    // what is no word, the rules it breaks (each at its letter, where the
    // rule is about one) and a word close to it.
    verdictView(answer, check) {
      const items = [];
      const valid = check.error === undefined && check.kind !== "no lojban word";
      items.push(el("p", { class: "word", id: "split-word", lang: "jbo", tabindex: "-1" }, answer.word));
      if (check.error !== undefined) {
        items.push(el("p", { class: "error" }, answer.error));
        return el("article", { class: "verdict-box", "aria-labelledby": "split-word" }, items);
      }
      const named = [check.mended, check.rafsiOf, ...check.words];
      // What the engine read, when it differs from what was typed and every character was a letter.
      const lettersOnly = !check.problems.some((p) => p.rule === "not-a-letter");
      const shownAs = lettersOnly && check.letters && check.letters !== answer.word.trim() ? `read as ${check.letters}: ` : "";
      items.push(el("p", { class: `kind ${valid ? "" : "none"}`, id: "split-kind" }, shownAs, kindPhrase(check.kind)));
      items.push(el("p", { class: "refusal" }, el("span", { class: "label" }, "As a lujvo: "),
        el("span", { class: "error" }, linkingWords(answer.error, named))));
      if (check.problems.length) {
        items.push(el("h3", {}, check.problems.length === 1 ? "The rule it breaks" : "The rules it breaks"),
          el("ul", { class: "problems" }, check.problems.map((p) => el("li", {},
            this.spotView(check.letters, p.position, p.rule === "not-a-letter"), el("span", { class: "message" }, linkingWords(sentence(p.message), named))))));
      }
      if (check.mended) {
        items.push(el("p", { class: "mended" }, "Mended: ",
          el("a", { href: addressFor({ split: check.mended }), "data-split": check.mended, lang: "jbo", class: "button" }, check.mended),
          ` (${kindPhrase(check.mendedKind)})`));
      }
      if (check.words.length) {
        items.push(el("p", { class: "falls-apart" }, "It falls apart into ",
          check.words.map((w, k) => [k ? " + " : "", splitLink(w)]), "."));
      }
      if (check.parts.length) {
        const label = check.kind === "cmavo compound" ? "Its cmavo" : "Its parts";
        items.push(el("ol", { class: "parts", "aria-label": label }, check.parts.map((part) =>
          el("li", { class: "part" },
            el("span", { class: "rafsi", lang: "jbo" }, (part.pauseBefore ? "." : "") + part.text),
            el("span", { class: "form" }, part.shape + (part.hyphen ? ` + hyphen ${part.hyphen}` : "")),
            part.gismu ? el("span", { class: "gismu", lang: "jbo" }, part.gismu) : null,
            part.keyword ? el("span", { class: "kw" }, lower(part.keyword)) : null))));
      }
      items.push(this.notesView(check.notes, named));
      if (check.kind === "cmavo" || check.kind === "gismu") {
        const defined = this.engine.define(check.letters);
        items.push(this.rafsiView(defined.rafsi));
        if (defined.gloss) items.push(this.glossList([defined.gloss]));
      } else if (check.kind === "cmavo compound") {
        const glosses = check.parts.map((p) => this.engine.define(p.text).gloss).filter(Boolean);
        if (glosses.length) items.push(this.glossList(glosses));
      }
      items.push(el("p", { class: "share" }, el("a", { href: addressFor({ split: answer.word }) }, "Link to this word")));
      return el("article", { class: `verdict-box ${valid ? "valid" : ""}`, "aria-labelledby": "split-word" }, items);
    }

    // The letters as the engine read them, the one a rule is about marked;
    // for a character that is no letter (and so not among them), the place
    // it stood.
    spotView(letters, position, between = false) {
      if (position === null || position === undefined || !letters) return null;
      const at = Math.min(position, letters.length);
      if (between || at === letters.length) {
        return el("span", { class: "spot", lang: "jbo" }, letters.slice(0, at), el("mark", { class: "between" }, "\u2038"),
          letters.slice(at), el("span", { class: "visually-hidden" }, at < letters.length ? ` (before letter ${at + 1}) ` : " (at the end) "));
      }
      return el("span", { class: "spot", lang: "jbo" },
        letters.slice(0, at),
        el("mark", {}, letters[at]),
        letters.slice(at + 1),
        el("span", { class: "visually-hidden" }, ` (letter ${at + 1}) `));
    }

    // A gismu's or cmavo's gloss, as a term and its description.
    glossItems(gloss) {
      return [
        el("dt", {}, el("span", { lang: "jbo" }, gloss.word), " ",
          el("span", { class: "hint" }, gloss.kind === "cmavo" ? `cmavo of ${gloss.selmaho}: ${gloss.keyword}` : gloss.keyword)),
        el("dd", {}, withPlaces(gloss.definition), gloss.notes ? el("div", { class: "notes" }, gloss.notes) : null),
      ];
    }

    glossList(glosses) {
      return el("section", { "aria-label": "What it means" }, el("h3", {}, "What it means"),
        el("dl", { class: "meaning" }, glosses.map((gloss) => this.glossItems(gloss))));
    }

    meaningsView(answer, heading = "What it means") {
      const listing = this.engine.define(answer.word).lujvo;
      const list = el("dl", { class: "meaning" });
      for (const meaning of listing) {
        list.append(el("dt", { lang: "jbo" }, answer.word, " ", el("span", { class: "hint" }, `(${meaning.tanru})`)),
          el("dd", {}, meaning.definition, placesList(meaning.places)));
      }
      for (const entry of answer.tanru) {
        const gloss = this.engine.define(entry.gismu).gloss;
        if (gloss) append(list, this.glossItems(gloss));
      }
      if (!list.children.length) return null;
      return el("section", { "aria-label": heading }, el("h3", {}, heading), list);
    }

    // --- make
    // How many of the best to list: 32, or what the address asks, in steps of 32.
    listSize(n) {
      const asked = Number.parseInt(n, 10);
      if (!Number.isFinite(asked) || asked <= ListStep) return ListStep;
      return Math.min(MaxListed, Math.ceil(asked / ListStep) * ListStep);
    }

    makeAddress(tanru, cmevla, list) {
      return { make: tanru, cmevla: cmevla ? "1" : null, n: list > ListStep ? String(list) : null };
    }

    wireMake() {
      const input = $("make-input");
      const ask = () => {
        this.closeSuggestions();
        const tanru = input.value.trim();
        if (!tanru) return;
        setAddress(this.makeAddress(tanru, $("make-cmevla").checked, ListStep));
        this.doMake(tanru);
      };
      $("make-form").addEventListener("submit", (event) => {
        event.preventDefault();
        if (this.suggestion.active >= 0) {
          this.acceptSuggestion();
          return;
        }
        ask();
      });
      // Names or lujvo: the list shown changes with the box, once there is one.
      $("make-cmevla").addEventListener("change", () => {
        if (input.value.trim() && $("make-result").children.length) ask();
      });
      input.addEventListener("input", () => this.suggest());
      input.addEventListener("keydown", (event) => this.suggestionKeys(event));
      input.addEventListener("blur", () => setTimeout(() => this.closeSuggestions(), 150));
      $("many-form").addEventListener("submit", (event) => {
        event.preventDefault();
        this.doMany($("many-input").value);
      });
    }

    doMake(tanru, list = ListStep) {
      const cmevla = $("make-cmevla").checked;
      show($("make-result"), this.makeView(this.engine.make(tanru, { list, cmevla }), list));
    }

    // The next 32 of the list, the focus on the first of them.
    showMore(answer, list) {
      const more = Math.min(MaxListed, list + ListStep);
      setAddress(this.makeAddress(answer.input, answer.cmevla, more));
      this.doMake(answer.input, more);
      const next = document.querySelectorAll("#make-result .ranked > li .lujvo a")[list];
      if (next) next.focus();
    }

    makeView(answer, list = ListStep) {
      if (answer.error !== undefined) {
        return el("div", {}, el("p", { class: "error" }, answer.error));
      }
      const what = answer.cmevla ? "names" : "lujvo";
      if (!answer.lujvo.length) {
        return el("div", {}, el("p", { class: "summary" }, `${countText(answer.formedText)} ${what} formed of ${answer.input}.`));
      }
      const scale = barScale(answer.lujvo);
      const shown = answer.lujvo.length;
      const ranked = el("ol", { class: "ranked", "aria-label": answer.cmevla ? "The names, best first" : "The lujvo, best first" });
      answer.lujvo.forEach((lujvo, k) => {
        ranked.append(
          el("li", {},
            el("span", { class: "rank" }, k + 1),
            el("span", { class: "lujvo", lang: "jbo" },
              el("a", { href: addressFor({ split: lujvo.word }) }, lujvo.word),
              lujvo.listed ? [" ", el("span", { class: "badge" }, "official")] : null),
            el("span", { class: "points" }, lujvo.score),
            el("span", { class: "bar-cell" }, scoreBar(lujvo, scale)),
            el("details", {}, el("summary", {}, "terms"),
              el("p", {}, lujvo.parts.map((p) => p.rafsi + (p.hyphen ? " " + p.hyphen : "") + ` (${p.form})`).join(" · ")),
              termsTable(lujvo))),
        );
      });
      const formed = answer.formedText || String(answer.formed);
      const more = shown < answer.formed && shown === list && list < MaxListed;
      const moreButton = more ? el("button", { type: "button", class: "secondary", id: "make-more" }, `Show ${ListStep} more`) : null;
      if (moreButton) moreButton.addEventListener("click", () => this.showMore(answer, list));
      return el("article", { class: "made" },
        el("ul", { class: "tanru-words", "aria-label": "The tanru" },
          answer.tanru.map((e, k) => {
            const given = answer.given[k] || "";
            if (!/^-|-$/.test(given)) {
              return el("li", {}, el("span", { lang: "jbo" }, e.gismu), " ", el("span", { class: "hint" }, lower(e.keyword)));
            }
            return el("li", {}, el("span", { lang: "jbo", class: "given" }, given), " ",
              el("span", { class: "hint" }, e.gismu ? `rafsi of ${e.gismu} (${lower(e.keyword)})` : "a rafsi, as given"));
          })),
        el("p", { class: "summary" },
          `${countText(formed)} ${what} formed`, shown < answer.formed ? `; the best ${shown}:` : ":"),
        legend(scale),
        ranked,
        moreButton ? el("p", { class: "more" }, moreButton) : null,
        el("p", { class: "share" }, el("a", { href: addressFor(this.makeAddress(answer.input, answer.cmevla, list)) }, "Link to this list")),
      );
    }

    doMany(text) {
      const started = performance.now();
      const answer = this.engine.makeMany(text);
      const lines = text.split("\n");
      const results = answer.split("\n");
      const out = lines.map((line, k) => (line.trim() ? `${line.trim()}\t${results[k] || ""}` : "")).join("\n");
      const ms = performance.now() - started;
      const count = lines.filter((l) => l.trim()).length;
      const output = $("many-output");
      output.hidden = false;
      output.value = out;
      $("many-summary").textContent = `${count} tanru in ${ms.toFixed(0)} ms: each line gives the tanru, its best lujvo, its score and how many were formed.`;
    }

    // completion of the word being typed
    suggest() {
      const input = $("make-input");
      const { words } = typedWords(input.value.slice(0, input.selectionEnd ?? input.value.length));
      const typed = lower((words[words.length - 1] || "").trim());
      // A rafsi with its dashes (-lat-, lat-, -kerlo) is no entry to complete.
      if (typed.length < 2 || typed.includes("-")) return this.closeSuggestions();
      // Keywords first, as a learner types them; then gismu and cmavo.
      const byKeyword = this.entries.filter((entry) => entry.keyword.startsWith(typed));
      const byWord = this.entries.filter((entry) => !entry.keyword.startsWith(typed) && entry.gismu.startsWith(typed));
      const items = byKeyword.concat(byWord).slice(0, MaxSuggestions);
      this.suggestion = { items, active: -1 };
      const box = $("make-suggestions");
      if (!items.length) return this.closeSuggestions();
      show(box, items.map((entry, k) => {
        const item = el("li", { role: "option", id: `suggestion-${k}`, "aria-selected": "false" },
          el("span", {}, entry.keyword), el("span", { class: "what", lang: "jbo" }, entry.gismu));
        item.addEventListener("mousedown", (event) => {
          event.preventDefault();
          this.suggestion.active = k;
          this.acceptSuggestion();
        });
        return item;
      }));
      box.hidden = false;
      input.setAttribute("aria-expanded", "true");
    }

    suggestionKeys(event) {
      const { items } = this.suggestion;
      const box = $("make-suggestions");
      if (event.key === "ArrowDown" && box.hidden) {
        this.suggest();
        return;
      }
      if (box.hidden || !items.length) return;
      if (event.key === "ArrowDown" || event.key === "ArrowUp") {
        event.preventDefault();
        const step = event.key === "ArrowDown" ? 1 : -1;
        this.suggestion.active = (this.suggestion.active + step + items.length + 1) % (items.length + 1);
        if (this.suggestion.active === items.length) this.suggestion.active = -1;
        this.markSuggestion();
      } else if (event.key === "Escape") {
        event.preventDefault();
        this.closeSuggestions();
      } else if (event.key === "Tab" && this.suggestion.active >= 0) {
        event.preventDefault();
        this.acceptSuggestion();
      }
    }

    markSuggestion() {
      const input = $("make-input");
      [...$("make-suggestions").children].forEach((item, k) =>
        item.setAttribute("aria-selected", String(k === this.suggestion.active)));
      if (this.suggestion.active >= 0) input.setAttribute("aria-activedescendant", `suggestion-${this.suggestion.active}`);
      else input.removeAttribute("aria-activedescendant");
    }

    // The keyword takes the place of the word typed: a keyword is read
    // before a gismu of the same letters, so it is the one that means this entry.
    acceptSuggestion() {
      const entry = this.suggestion.items[this.suggestion.active];
      this.closeSuggestions();
      if (!entry) return;
      const input = $("make-input");
      const { words, byPlus } = typedWords(input.value);
      words[words.length - 1] = entry.keyword;
      const plus = byPlus || words.some((w) => /\s/.test(w));
      input.value = words.filter((w, k) => w || k === words.length - 1).join(plus ? " + " : " ") + (plus ? " + " : " ");
      input.focus();
    }

    closeSuggestions() {
      const box = $("make-suggestions");
      box.hidden = true;
      box.replaceChildren();
      this.suggestion = { items: [], active: -1 };
      const input = $("make-input");
      input.setAttribute("aria-expanded", "false");
      input.removeAttribute("aria-activedescendant");
    }

    // --- drills
    drillKind() {
      return document.querySelector("input[name=drill]:checked").value;
    }
    drillSource() {
      return document.querySelector("input[name=from]:checked").value;
    }

    wireDrill() {
      $("drill-choice").addEventListener("change", () => {
        setAddress({ drill: this.drillKind(), from: this.drillSource() });
        this.newQuestion();
      });
      $("drill-form").addEventListener("submit", (event) => {
        event.preventDefault();
        if (!this.drill || this.drill.answered) {
          this.newQuestion();
          return;
        }
        const answer = $("drill-input").value.trim();
        if (answer) this.judge(answer);
      });
      $("drill-next").addEventListener("click", () => this.newQuestion());
    }

    random(n) {
      const values = new Uint32Array(1);
      crypto.getRandomValues(values);
      return values[0] % n;
    }

    // A tanru of 2 to 5 random entries (with chances 60, 25, 11 and 4 in
    // 100, as the full-screen drills draw them) that forms a lujvo.
    randomTanru() {
      for (let draw = 0; draw < 500; ++draw) {
        const r = this.random(100) + 1;
        const size = r <= 60 ? 2 : r <= 85 ? 3 : r <= 96 ? 4 : 5;
        const words = Array.from({ length: size }, () => this.entries[this.random(this.entries.length)].keyword);
        const made = this.engine.make(words.join(" + "));
        if (made.error === undefined && made.lujvo.length) return made;
      }
      return null;
    }

    // A listed lujvo that splits (some of the list are made of rafsi the
    // dictionary lacks), with the ranking of its tanru.
    officialLujvo() {
      for (let draw = 0; draw < 500 && this.listed.length; ++draw) {
        const word = this.listed[this.random(this.listed.length)];
        const split = this.engine.split(word);
        if (split.error !== undefined || split.kind !== "lujvo") continue;
        const made = this.engine.make(split.tanru.map((e) => e.gismu).join(" "));
        if (made.error === undefined) return { split, made };
      }
      return null;
    }

    newQuestion() {
      const kind = this.drillKind();
      const from = this.drillSource();
      let question = null;
      if (from === "official") {
        const found = this.officialLujvo();
        if (found) question = { tanru: found.made.tanru, made: found.made, lujvo: found.split.word, official: found.split.word };
      } else {
        const made = this.randomTanru();
        if (made) question = { tanru: made.tanru, made, lujvo: made.lujvo[0].word, official: null };
      }
      show($("drill-feedback"));
      const input = $("drill-input");
      input.value = "";
      if (!question) {
        show($("drill-question"), el("p", { class: "error" }, "No question could be drawn from this dictionary."));
        this.drill = null;
        return;
      }
      this.drill = { kind, from, ...question, answered: false };
      const keywords = question.tanru.map((e) => lower(e.keyword)).join(" + ");
      if (kind === "make") {
        show($("drill-question"),
          el("p", { class: "ask-for" }, "Make the best lujvo for the tanru"),
          el("p", { class: "prompt", id: "drill-prompt" }, keywords));
        $("drill-label").textContent = "Your lujvo";
        input.setAttribute("lang", "jbo");
      } else {
        show($("drill-question"),
          el("p", { class: "ask-for" }, "Give the keywords (or gismu) of the parts of"),
          el("p", { class: "prompt", id: "drill-prompt", lang: "jbo" }, question.lujvo));
        $("drill-label").textContent = "Its keywords or gismu, in order";
        input.removeAttribute("lang");
      }
      $("drill-answer").disabled = false;
      $("drill-next").disabled = false;
      $("drill-next").textContent = "Skip";
      this.showTally();
    }

    judge(answer) {
      const d = this.drill;
      const best = d.made.lujvo[0];
      const gismu = d.tanru.map((e) => e.gismu).join(" ");
      let ok = false;
      const lines = [];
      if (d.kind === "make") {
        const typed = this.engine.split(answer);
        const word = lower(answer.trim());
        if (typed.error !== undefined) {
          lines.push(el("p", {}, `“${answer}” does not split: ${typed.error}`));
        } else if (typed.kind !== "lujvo") {
          lines.push(el("p", {}, `“${typed.word}” is ${kindPhrase(typed.kind)}, not a lujvo.`));
        } else if (typed.tanru.map((e) => e.gismu).join(" ") !== gismu) {
          lines.push(el("p", {}, `“${typed.word}” is a lujvo of ${typed.tanru.map((e) => lower(e.keyword)).join(" + ")}, another tanru.`));
        } else if (word === best.word || word === d.official) {
          ok = true;
          if (word === best.word) lines.push(el("p", {}, `${best.word} is the best lujvo of this tanru, with ${best.score} points.`));
          if (d.official && word === d.official) lines.push(el("p", {}, `${d.official} is the official lujvo.`));
        } else {
          const rank = d.made.lujvo.findIndex((l) => l.word === word);
          lines.push(el("p", {}, `“${typed.word}” is a lujvo of this tanru with ${typed.lujvo.score} points` +
            (rank >= 0 ? `, number ${rank + 1} of ${d.made.formed}.` : ".")));
        }
        if (!ok) {
          lines.push(el("p", {}, "The best: ", el("a", { href: addressFor({ split: best.word }), lang: "jbo" }, best.word), ` (${best.score} points)` +
            (d.official && d.official !== best.word ? "; the official lujvo: " : "."),
          d.official && d.official !== best.word ? el("a", { href: addressFor({ split: d.official }), lang: "jbo" }, d.official) : null));
        }
      } else {
        const made = this.engine.make(answer);
        if (made.error !== undefined) {
          lines.push(el("p", {}, `“${answer}”: ${made.error}`));
        } else if (made.tanru.map((e) => e.gismu).join(" ") === gismu) {
          ok = true;
        } else {
          lines.push(el("p", {}, `You read it as ${made.tanru.map((e) => `${e.gismu} (${lower(e.keyword)})`).join(" + ")}.`));
        }
        lines.push(el("p", {}, el("span", { lang: "jbo" }, d.lujvo), " is ",
          d.tanru.map((e) => `${e.gismu} (${lower(e.keyword)})`).join(" + "), "."));
      }
      const meaning = d.official ? this.engine.define(d.official).lujvo[0] : null;
      if (meaning) lines.push(el("p", {}, el("span", { lang: "jbo" }, d.official), ` means “${meaning.definition}”.`));
      lines.push(el("p", { class: "share" },
        el("a", { href: addressFor({ make: gismu }) }, `All ${d.made.formed} lujvo of ${gismu}`)));
      d.answered = true;
      this.session.asked += 1;
      if (ok) this.session.right += 1;
      this.progress.add({ t: Date.now(), drill: d.kind, from: d.from, ok });
      show($("drill-feedback"),
        el("p", { class: `verdict ${ok ? "right" : "wrong"}`, id: "drill-verdict" }, ok ? "Right." : "Not quite."),
        lines);
      $("drill-next").textContent = "Next";
      $("drill-answer").disabled = true;
      this.showTally();
      $("drill-next").focus();
    }

    showTally() {
      const days = this.progress.byDay();
      const last = days[days.length - 1];
      const today = last && last.day === dayKey(Date.now()) ? last : null;
      $("drill-tally").textContent =
        `This visit: ${this.session.right} right of ${this.session.asked}.` +
        (today ? ` Today in all: ${today.right} right of ${today.right + today.wrong}.` : "");
    }

    // --- progress
    wireProgress() {
      $("progress-clear").addEventListener("click", () => {
        if (window.confirm("Forget every answer kept in this browser?")) {
          this.progress.clear();
          this.drawProgress();
          this.showTally();
        }
      });
    }

    drawProgress() {
      const days = this.progress.byDay().slice(-30);
      if (!days.length) {
        show($("progress-chart"), el("p", { class: "empty" }, "No drill answered yet: the Drill tab asks."));
        show($("progress-table"));
        return;
      }
      // As wide as its place, so that its labels keep their size on a phone.
      const width = Math.max(300, Math.min(720, $("progress-chart").clientWidth || 640));
      const height = 240;
      const left = 36;
      const bottom = 28;
      const top = 12;
      const right = 48;
      const most = Math.max(...days.map((d) => d.right + d.wrong));
      const step = (width - left - right) / days.length;
      const barWidth = Math.max(4, Math.min(36, step * 0.7));
      const y = (count) => height - bottom - ((height - bottom - top) * count) / most;
      const yShare = (share) => height - bottom - (height - bottom - top) * share;
      const chart = svg("svg", { viewBox: `0 0 ${width} ${height}`, role: "img",
        "aria-label": `Answers a day over ${days.length} day(s); the table below gives the numbers.` });
      chart.append(svg("line", { class: "axis", x1: left, y1: height - bottom, x2: width - right, y2: height - bottom }));
      for (const share of [0.5, 1]) {
        chart.append(svg("line", { class: "grid", x1: left, y1: yShare(share), x2: width - right, y2: yShare(share) }));
        chart.append(svg("text", { x: width - right + 4, y: yShare(share) + 4 }, `${share * 100}%`));
      }
      chart.append(svg("text", { x: 4, y: y(most) + 4 }, String(most)));
      chart.append(svg("text", { x: 4, y: height - bottom + 4 }, "0"));
      const points = [];
      days.forEach((d, k) => {
        const x = left + step * k + (step - barWidth) / 2;
        const total = d.right + d.wrong;
        chart.append(svg("rect", { class: "right", x, y: y(d.right), width: barWidth, height: height - bottom - y(d.right) }));
        chart.append(svg("rect", { class: "wrong", x, y: y(total), width: barWidth, height: y(d.right) - y(total) }));
        points.push([x + barWidth / 2, yShare(d.right / total)]);
        // A day's label needs some 40 units; the newest day always has one.
        const every = Math.ceil(40 / step);
        if ((days.length - 1 - k) % every === 0) {
          chart.append(svg("text", { x: x + barWidth / 2, y: height - 8, "text-anchor": "middle" }, d.day.slice(5)));
        }
      });
      chart.append(svg("polyline", { class: "share-line", points: points.map((p) => p.join(",")).join(" ") }));
      points.forEach(([cx, cy]) => chart.append(svg("circle", { class: "share-dot", cx, cy, r: 3.5 })));
      show($("progress-chart"), chart,
        el("ul", { class: "legend" },
          el("li", {}, el("span", { class: "swatch", style: "background:var(--good)", "aria-hidden": "true" }), "right"),
          el("li", {}, el("span", { class: "swatch", style: "background:var(--wrong)", "aria-hidden": "true" }), "wrong"),
          el("li", {}, el("span", { class: "swatch", style: "background:var(--accent)", "aria-hidden": "true" }), "share right")));
      show($("progress-table"),
        el("table", { class: "days" },
          el("caption", { class: "visually-hidden" }, "Answers a day"),
          el("thead", {}, el("tr", {}, ["day", "right", "wrong", "share right"].map((h) => el("th", { scope: "col" }, h)))),
          el("tbody", {}, days.slice().reverse().map((d) =>
            el("tr", {}, el("td", {}, d.day), el("td", {}, d.right), el("td", {}, d.wrong),
              el("td", {}, `${Math.round((100 * d.right) / (d.right + d.wrong))}%`))))));
    }
  }

  async function main() {
    try {
      const engine = await globalThis.openKorvantelix();
      const page = new Page(engine);
      globalThis.korvantelix = engine;
      page.start();
    } catch (error) {
      const status = $("status");
      status.textContent = `The engine could not start: ${error && error.message ? error.message : error}`;
      status.classList.add("failed");
      document.documentElement.dataset.ready = "failed";
    }
  }

  main();
})();
