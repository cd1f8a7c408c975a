'use strict';
// Every file before the first frame is read here (page.js.gz, then, for
// page.js, the program and the data): bounded before and while it inflates,
// given up when no download brings a byte for 10 s; any fault is one line.
var ZelphaLoad = (function () {
  const line = document.getElementById('line'), now = () => performance.now();
  let policy = false;  // the line says the site's policy blocks the game
  function say(text) {  // the first fault, in at most 200 characters
    if (!line.hidden || policy) return;
    const all = Array.from('ゲームを始められません：' + text);
    line.textContent = all.length > 200 ? all.slice(0, 199).join('') + '…' : all.join('');
    line.hidden = false;
  }
  const clip = (text) => (text = String(text)).length > 60 ? text.slice(0, 60) + '…' : text;
  // The oldest open download goes (others may be ahead of it in the queue);
  // a page too busy to look for a while heard nothing either.
  const kStall = 10000, open = new Set();
  let heard = 0, looked = 0;
  setInterval(() => {
    if (now() - looked > 2000) heard = Math.max(heard, now());
    looked = now();
    if (!open.size || now() - heard < kStall) return;
    const [oldest] = open;
    open.delete(oldest);
    heard = now();
    oldest.abort();
  }, 500);
  const limited = (most, failure, count) => new TransformStream({ transform(part, c) {
    if ((count.n += part.length) > most) c.error(failure);
    else c.enqueue(part);
  } });
  // Inflated when packed (unless a server did on the way), never past limit
  // bytes nor what a gzip of them takes: the stream, and what to say if it fails.
  async function stream(path, limit, cache, packed) {
    const where = clip(path), stop = new AbortController(), wire = { n: 0 }, size = { n: 0 };
    const most = packed ? limit + (limit >> 8) + 1024 : limit;
    const tooLarge = Error(where + ' が大きすぎます（' + limit + ' バイトまで）');
    const failed = (e) => {
      open.delete(stop);
      return stop.signal.aborted ? Error(where + ' が届きません（10 秒間何も来ません）')
        : wire.n > most || size.n > limit ? tooLarge : Error(where + ' が壊れています（' + clip(e.message) + '）');
    };
    open.add(stop);
    heard = Math.max(heard, now());
    try {
      const response = await fetch(path, { cache, signal: stop.signal }).catch((e) => {
        throw stop.signal.aborted ? e : Error(where + ' を読み込めません（' + clip(e.message) + '）');
      });
      heard = now();
      const refuse = (e) => Promise.resolve(response.body && response.body.cancel()).then(() => { throw e; });
      if (!response.ok) await refuse(Error(where + ' を読み込めません（HTTP ' + response.status + '）'));
      if (!response.headers.get('Content-Encoding') && response.headers.get('Content-Length') > most) await refuse(tooLarge);
      let body = response.body.pipeThrough(limited(most, tooLarge, wire)).pipeThrough(new TransformStream({
        transform(part, c) { heard = now(); c.enqueue(part); },
        flush() { open.delete(stop); } }));
      if (packed) {
        const [look, keep] = body.tee(), reader = look.getReader(), head = [];
        for (let part; head.length < 2 && !(part = await reader.read()).done;) head.push(...part.value.subarray(0, 2));
        reader.cancel();
        body = head[0] === 0x1f && head[1] === 0x8b ? keep.pipeThrough(new DecompressionStream('gzip')) : keep;
      }
      return { body: body.pipeThrough(limited(limit, tooLarge, size)), failed };
    } catch (e) {
      throw String(e.message).startsWith(where) ? (open.delete(stop), e) : failed(e);
    }
  }
  async function bytes(path, limit, cache, packed) {
    const { body, failed } = await stream(path, limit, cache, packed);
    return new Response(body).arrayBuffer().then((b) => new Uint8Array(b), (e) => { throw failed(e); });
  }
  // A script so read, run; one that throws before the first frame, or does
  // not do its part (empty, a host's HTML page), is named in the line.
  const names = new Map();
  addEventListener('error', (e) => {
    if (!performance.getEntriesByName('zelpha-first-frame').length) say((names.get(e.filename) || '') + e.message);
  });
  // A site whose security policy takes no blob: scripts gets the plain
  // file beside the .gz (larger where the host compresses nothing).
  function run(code, name, ran) {
    const load = (src, failed) => {
      const script = document.createElement('script');
      script.src = src;
      names.set(script.src, name + '：');
      script.onload = () => ran() || say(name + ' を実行できません。');
      script.onerror = failed;
      document.body.appendChild(script);
    };
    load(URL.createObjectURL(new Blob([code], { type: 'text/javascript' })),
      () => load(name, () => say(name + ' を実行できません。')));
  }
  // What the site's security policy (Content-Security-Policy) blocks of
  // what the game needs is said so, not taken for a broken file: the
  // program, a script other than our blob: ones (their plain files
  // follow), a download. Pictures, the worker that makes the sounds and the
  // offline copy are not worth the game: a note in the console.
  addEventListener('securitypolicyviolation', (e) => {
    const directive = e.effectiveDirective || e.violatedDirective || '', blocked = String(e.blockedURI);
    const wasm = /wasm|eval/.test(blocked);
    if (!wasm && (blocked.startsWith('blob') || !/^(script-src|connect-src)/.test(directive))) {
      console.warn('zelpha: the site\'s security policy blocks ' + clip(blocked) + ' (' + directive + ')');
      return;
    }
    if (policy || performance.getEntriesByName('zelpha-first-frame').length) return;
    line.hidden = true;
    say(wasm ? 'このサイトのセキュリティポリシーが WebAssembly を禁じています（script-src に \'wasm-unsafe-eval\' が要ります）。'
      : 'このサイトのセキュリティポリシー（' + directive + '）が ' + clip(blocked) + ' を禁じています。');
    policy = true;
  });
  if (location.protocol === 'file:') {
    say('ファイルから直接は遊べません。このフォルダをウェブサーバーで配信して開いてください（例：python3 -m http.server）。');
  } else if (typeof DecompressionStream !== 'function') {
    say('このブラウザは圧縮されたファイルを展開できません。');
  } else {
    bytes('page.js.gz', 1 << 20, 'default', true).then((code) => run(code, 'page.js', () => window.ZelphaPage), (e) => say(e.message));
  }
  return { say, stream, bytes, run };
})();
