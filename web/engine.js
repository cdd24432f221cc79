"use strict";
// The engine as the page uses it: korvantelix's library surface built as
// WebAssembly (korvantelix-engine.js), opened on the dictionary and the
// glossary of korvantelix-data.js.  Every answer comes from the engine;
// nothing here knows a rule of lojban.
(function () {
  const DictionaryPath = "/data/RAFDATA.ENG";
  const GlossaryPath = "/data/GLOSSARY.ENG";

  // Calls fn with each text as a UTF-8 string in the engine's memory, and
  // gives back the text it answers.
  function caller(module) {
    return function call(fn, ...args) {
      const pointers = args.map((arg) => {
        if (typeof arg !== "string") return arg;
        const size = module.lengthBytesUTF8(arg) + 1;
        const pointer = module._malloc(size);
        module.stringToUTF8(arg, pointer, size);
        return pointer;
      });
      try {
        return fn(...pointers);
      } finally {
        pointers.forEach((pointer, k) => {
          if (typeof args[k] === "string") module._free(pointer);
        });
      }
    };
  }

  async function openKorvantelix(data = globalThis.korvantelixData) {
    if (!data) throw new Error("korvantelix-data.js is missing: the page has no dictionary");
    const module = await globalThis.KorvantelixEngine();
    module.FS.mkdir("/data");
    module.FS.writeFile(DictionaryPath, data.dictionary);
    module.FS.writeFile(GlossaryPath, data.glossary);
    const call = caller(module);
    const handle = call(module._kv_open, DictionaryPath, GlossaryPath);
    const error = module.UTF8ToString(module._kv_error(handle));
    if (error) throw new Error(error);
    const text = (fn, ...args) => module.UTF8ToString(call(fn, handle, ...args));
    const json = (fn, ...args) => JSON.parse(text(fn, ...args));
    return {
      // {word, kind, lujvo: {word, score, parts: [{rafsi, form, hyphen}], terms}, tanru: [{keyword, gismu}],
      //  listed, canonical, canonicalForm, best: {word, score} or null, notes} or {word, error, kind}
      split: (word) => json(module._kv_split, String(word)),
      // {word, letters, kind, parts: [{text, shape, hyphen, gismu, keyword, pauseBefore}],
      //  problems: [{rule, message, position or null}], mended, mendedKind, words, canonical, canonicalForm,
      //  score, best, rafsiOf, experimental, notes} or {word, error}
      check: (word) => json(module._kv_check, String(word)),
      // {input, cmevla, given, tanru, formed, formedText, lujvo: [{word, score, parts, terms, listed}]}
      // or {input, cmevla, given, error}: the best `list` lujvo, or names with cmevla.
      make: (tanru, { list = 32, cmevla = false } = {}) =>
        json(module._kv_make, String(tanru), Math.max(0, Math.floor(Number(list) || 0)), cmevla ? 1 : 0),
      // One line a tanru: "best<TAB>score<TAB>formed" or "error<TAB>message".
      makeMany: (lines) => text(module._kv_make_many, String(lines)),
      // {word, gloss: {kind, word, keyword, hint, selmaho, definition, notes} or null, lujvo: [{tanru, definition, places}]}
      define: (word) => json(module._kv_define, String(word)),
      entries: json(module._kv_entries),
      listedLujvo: json(module._kv_listed_lujvo),
    };
  }

  globalThis.openKorvantelix = openKorvantelix;
})();
