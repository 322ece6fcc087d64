'use strict';
// Plays the browser build as a child on a phone would: headless Chromium with a phone's touch
// screen in landscape, real touch events, and the game's trace read from the console (?trace=1).
// Usage: node play.js URL [SCREENS_DIR]   (CHROMIUM: the browser, default chromium on PATH)

const { chromium, devices } = require('playwright-core');
const fs = require('fs');
const path = require('path');

const url = process.argv[2];
const screens = process.argv[3] || '';

let passed = 0;
let failed = 0;
function check(ok, what) {
  if (ok) passed++;
  else failed++;
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  return ok;
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const p = path.join(dir, name);
      if (fs.existsSync(p)) return p;
    }
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

/// The game in one page: its trace, console problems, and touches at the game's nodes.
class Game {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.events = [];
    this.problems = [];
    page.on('console', (m) => {
      const text = m.text();
      if (m.type() === 'error') this.problems.push('console error: ' + text);
      if (text.startsWith('{"f":')) this.events.push(JSON.parse(text));
    });
    page.on('pageerror', (e) => this.problems.push('page error: ' + e.message));
  }

  /// Waits until an event matching pred arrives after index `from`; returns it or null.
  async waitFor(pred, ms = 20000, from = 0) {
    const end = Date.now() + ms;
    for (;;) {
      const hit = this.events.slice(from).find(pred);
      if (hit || Date.now() > end) return hit || null;
      await this.page.waitForTimeout(50);
    }
  }

  async scene(cls, ms) {
    return this.waitFor((e) => e.ev === 'entered' && e.class === cls, ms, this.mark || 0);
  }

  /// A design point (960 x 640, y up) of the node at "A/B/C", in page pixels.
  async at(node) {
    const xy = await this.page.evaluate((n) => UTF8ToString(Module.ccall('vm_web_node_centre', 'number', ['string'], [n])), node);
    if (!xy) throw new Error('no node ' + node);
    const [x, y] = xy.split(' ').map(Number);
    const box = await this.page.locator('#canvas').boundingBox();
    return { x: box.x + (x / 960) * box.width, y: box.y + (1 - y / 640) * box.height, design: { x, y } };
  }

  async touch(type, points) {
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: i })) });
  }

  async tap(node) {
    const p = await this.at(node);
    await this.touch('touchStart', [p]);
    await this.page.waitForTimeout(60);
    await this.touch('touchEnd', []);
  }
}

async function main() {
  // A profile of its own in a fresh folder: an incognito window could not install the app.
  const profile = fs.mkdtempSync(path.join(require('os').tmpdir(), 'vm-web-test-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(),
    // The machine has no outside network: Chromium's own connections only make noise.
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--no-first-run', '--disable-quic'],
    ...devices['Pixel 7 landscape'],
    acceptDownloads: true,
  });
  const browser = { close: async () => { await context.close(); fs.rmSync(profile, { recursive: true, force: true }); } };
  const page = context.pages()[0] || (await context.newPage());
  const cdp = await context.newCDPSession(page);
  const game = new Game(page, cdp);
  const shot = async (name) => {
    if (screens) await page.screenshot({ path: path.join(screens, name) });
  };

  try {
    const started = Date.now();
    await page.goto(url + '?trace=1' + (process.env.VM_WEB_RENDERER ? '&renderer=' + process.env.VM_WEB_RENDERER : ''));
    const splash = await game.waitFor((e) => e.ev === 'scene' && e.class === 'Splash');
    check(splash, `the splash is handed over (${Date.now() - started} ms after the page was asked for)`);
    check(game.events.some((e) => e.ev === 'store_dump'), 'the first scene is followed by a store_dump');
    // Installable as an app: manifest, icons and the offline worker as the browser wants them.
    await page.evaluate(() => navigator.serviceWorker.ready);
    const install = await cdp.send('Page.getInstallabilityErrors');
    check(install.installabilityErrors.length === 0,
          'the site installs as an app' + install.installabilityErrors.map((e) => ': ' + e.errorId).join(''));

    check(await game.scene('MainMenu', 20000), 'the main menu comes after the splash');
    await page.waitForTimeout(1500);
    await shot('web-menu.png');

    // Audio starts with the first touch: what was asked for before it stays silent, the first
    // sound asked for after it is heard.
    const sounding = () => page.evaluate(() => Module._vm_web_effects_sounding());
    check(game.events.some((e) => e.ev === 'effect') && (await sounding()) === 0,
          'effects asked for before the first touch stay silent');
    // The title answers a touch once its opening has played.
    check(await game.waitFor((e) => e.ev === 'anim' && e.name === 'ani' && e.loop, 10000), 'the main menu has come in');
    game.mark = game.events.length;
    await game.tap('title');
    const voice = await game.waitFor((e) => e.ev === 'effect' && /welcome\.mp3$/.test(e.file), 3000, game.mark);
    let heard = false;
    for (let i = 0; i < 20 && voice && !heard; i++, await page.waitForTimeout(50)) heard = (await sounding()) > 0;
    if (!heard && process.env.VM_WEB_DEBUG) console.log(JSON.stringify(voice), JSON.stringify(game.events.filter((e) => e.ev === 'log' && e.tag === 'audio')), await page.evaluate(() => [Module.SDL2 && Module.SDL2.audioContext.state]));
    check(heard, 'the first sound after the first touch is heard');
    await page.waitForTimeout(2500);

    // A link out of the game waits for the grown-ups' check; a wrong answer opens nothing.
    game.mark = game.events.length;
    await game.tap('rateusbtn');
    await page.waitForTimeout(1000);
    await game.tap('rateusland/yes');
    check(await game.waitFor((e) => e.ev === 'gate' && e.state === 'shown', 5000, game.mark), 'rate us asks a grown-up first');
    await page.keyboard.type('00');
    check(await game.waitFor((e) => e.ev === 'gate' && e.state === 'failed', 3000, game.mark),
          'a wrong answer closes the check');
    await page.waitForTimeout(300);
    check(context.pages().length === 1 && !game.events.slice(game.mark).some((e) => e.ev === 'url_opened'),
          'and opens no page');
    await game.tap('rateusland/no');
    await page.waitForTimeout(1000);
    game.mark = game.events.length;
    const play = await game.at('playBtn');
    await game.tap('playBtn');
    check(await game.scene('GamePlayScenceSelection'), 'a touch on play opens the selection');
    const began = game.events.slice(game.mark).find((e) => e.ev === 'touch' && e.phase === 'began');
    check(began && Math.abs(began.x - play.design.x) < 2 && Math.abs(began.y - play.design.y) < 2,
          'the touch reached the game at the point touched');

    check(await page.evaluate(() => Module.SDL2.audioContext.state) === 'running', 'audio runs after the first touch');

    // A hidden tab is the app's background: frames stop and the audio is suspended.
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    let from = game.events.length;
    await setHidden(true);
    check(await game.waitFor((e) => e.ev === 'app' && e.state === 'background', 3000, from), 'a hidden tab goes to the background');
    await page.waitForTimeout(300);
    check(await page.evaluate(() => Module.SDL2.audioContext.state) === 'suspended', 'a hidden tab suspends the audio');
    from = game.events.length;
    await setHidden(false);
    check(await game.waitFor((e) => e.ev === 'app' && e.state === 'foreground', 3000, from), 'a shown tab comes back');

    // The activity buttons answer once they have come in.
    check(await game.waitFor((e) => e.ev === 'anim' && e.name === 'btnsAni', 10000, game.mark), 'the activity buttons come in');
    game.mark = game.events.length;
    await game.tap('btns/btn1');
    check(await game.waitFor((e) => e.ev === 'anim' && e.name === 'shampooAni', 20000, game.mark),
          'hair styling opens with the shampoo');

    // The first step: the shampoo dragged over the head and rubbed there, one finger.
    game.mark = game.events.length;
    const tool = await game.at('level1/shampoo');
    const head = await game.at('level1/dummyHead');
    const second = { x: tool.x + 200, y: tool.y };
    await game.touch('touchStart', [tool]);
    // A second finger on the screen stays down through the rub and is ignored, as on the phone.
    await game.touch('touchStart', [tool, second]);
    const r = 8 * ((await page.locator('#canvas').boundingBox()).width / 960);
    const done = (e) => e.ev === 'effect' && e.file === 'sounds/completion.mp3';
    for (let i = 0; i < 600 && !(i % 10 === 0 && game.events.slice(game.mark).some(done)); i++) {
      await game.touch('touchMove', [{ x: head.x + (i % 2 ? -r : r), y: head.y }, second]);
    }
    await game.touch('touchEnd', []);
    await game.waitFor((e) => e.ev === 'touch' && e.phase === 'ended', 3000, game.mark);
    await page.waitForTimeout(200);
    const touches = game.events.slice(game.mark).filter((e) => e.ev === 'touch');
    check(touches.filter((e) => e.phase === 'began').length === 1 &&
          touches.filter((e) => e.phase === 'ended').length === 1, 'the second finger gave no touch of its own');
    check(await game.waitFor((e) => e.ev === 'anim' && e.name === 'showerAni', 10000, game.mark),
          'the shampoo step is done and the shower comes');
    await page.waitForTimeout(500);
    await shot('web-hairstyle.png');
    if (process.env.VM_WEB_BENCH) {
      // The rest of hair styling, to its busiest frames (the roller, the stars, the popup).
      const waitAnim = (name, ms = 15000) => game.waitFor((e) => e.ev === 'anim' && e.name === name, ms, game.mark);
      const rubTool = async (name, moves) => {
        game.mark = game.events.length;
        const from = await game.at('level1/' + name);
        await game.touch('touchStart', [from]);
        const done = (e) => e.ev === 'effect' && e.file === 'sounds/completion.mp3';
        for (let i = 0; i < moves && !(i % 10 === 0 && game.events.slice(game.mark).some(done)); i++) {
          await game.touch('touchMove', [{ x: head.x + (i % 2 ? -r : r), y: head.y }]);
        }
        await game.touch('touchEnd', []);
      };
      const choose = async (button, item) => {
        game.mark = game.events.length;
        await game.tap('level1/btn' + button);
        await page.waitForTimeout(300);
        await game.tap('level1/grid2/' + item);
      };
      await page.waitForTimeout(1500);
      await rubTool('shower', 600); await waitAnim('towelAni');
      await rubTool('towel', 600); await waitAnim('combAni');
      await rubTool('comb', 600); await waitAnim('scissorAni');
      await rubTool('scissor', 2); await waitAnim('btnAni1');
      await choose(1, 'hair2'); await waitAnim('btnAni2');
      await choose(2, 'color3'); await waitAnim('paintBrushAni');
      await rubTool('paintBrush', 600); await waitAnim('btnAni3');
      await choose(3, 'stone1');
      await game.waitFor((e) => e.ev === 'effect' && e.file === 'sounds/completion.mp3', 10000, game.mark);
      game.mark = game.events.length;
      await game.tap('level1/tickBtn'); await waitAnim('rollerAni');
      await rubTool('rollerMachine', 2);
      const popup = await game.waitFor((e) => e.ev === 'layer' && e.class === 'LevelUp', 15000, game.mark);
      console.log('bench: hair styling played to its level-complete popup: ' + (popup ? 'yes' : 'no'));
      await page.waitForTimeout(3000);
      // Frame times of hair styling from its first step on.
      const rate = await page.evaluate(() => new Promise((done) => {
        let n = 0;
        const t0 = performance.now();
        const step = () => (++n, performance.now() - t0 < 3000 ? requestAnimationFrame(step) : done(n / 3));
        requestAnimationFrame(step);
      }));
      const stats = await page.evaluate(() => UTF8ToString(Module._vm_web_frame_stats()));
      console.log(`bench: ${stats} animation frames/s ${rate.toFixed(1)}`);
      await browser.close();
      console.log(`web bench: ${passed} passed, ${failed} failed`);
      process.exit(failed ? 1 : 0);
    }

    // A photo: the device gets it (a download where there is no share sheet), the gallery a copy.
    game.mark = game.events.length;
    const download = page.waitForEvent('download', { timeout: 10000 }).catch(() => null);
    await game.tap('cameraButton');
    const file = await download;
    check(await game.waitFor((e) => e.ev === 'bridge_out' && e.name === 'savePhoto', 5000, game.mark), 'the camera saves a photo');
    check(file && /^photo-\d{8}-\d{6}\.png$/.test(file.suggestedFilename()) && fs.statSync(await file.path()).size > 1000,
          'the photo is offered to the device as a PNG' + (file ? ' (' + file.suggestedFilename() + ')' : ''));
    check((await page.evaluate(() => FS.readdir('/data/gallery'))).some((n) => n.startsWith('photo-')), 'the gallery keeps a copy');
    await page.waitForTimeout(1500);

    // The browser's back is the device's back key, and the page stays.
    game.mark = game.events.length;
    await page.goBack();
    check(await game.waitFor((e) => e.ev === 'key' && e.key === 'back', 5000, game.mark), 'the back gesture is the back key');
    check(page.url().startsWith(url), 'the page stays after a back');
    await page.waitForTimeout(800);
    await game.touch('touchStart', [await game.at('homeButton')]);
    await game.touch('touchEnd', []);
    // The back key opened the exit dialog; the home button may need the dialog closed first.
    if (!(await game.scene('GamePlayScenceSelection', 4000))) {
      await page.keyboard.press('Escape');
      await page.waitForTimeout(800);
      await game.tap('homeButton');
    }
    check(await game.scene('GamePlayScenceSelection'), 'home goes back to the selection');

    check(await game.waitFor((e) => e.ev === 'anim' && e.name === 'btnsAni', 10000, game.mark), 'the activity buttons come in again');
    game.mark = game.events.length;
    await game.tap('btns/btn2');
    check(await game.waitFor((e) => e.ev === 'store' && e.key === 'GirlSelection' && e.value === 1, 5000, game.mark),
          'the spa stores GirlSelection = 1');
    await page.waitForTimeout(1500);

    // A reload keeps what was saved.
    game.events = [];
    game.mark = 0;
    await page.reload();
    const dump = await game.waitFor((e) => e.ev === 'store_dump');
    check(dump && dump.values.GirlSelection === 1, 'after a reload the store still holds GirlSelection = 1');

    // Offline: the service worker serves the whole site.
    await page.waitForTimeout(1000);
    await context.setOffline(true);
    game.events = [];
    await page.reload();
    check(await game.waitFor((e) => e.ev === 'scene' && e.class === 'Splash', 20000), 'offline, the game still starts');
    await context.setOffline(false);

    // A page cannot close itself: "yes" in the exit dialog shows the goodbye screen instead.
    check(await game.scene('MainMenu', 20000), 'the main menu again');
    await page.waitForTimeout(1500);
    game.mark = game.events.length;
    await game.tap('playBtn');
    check(await game.waitFor((e) => e.ev === 'anim' && e.name === 'btnsAni', 20000, game.mark), 'the selection again');
    await page.keyboard.press('Escape');
    await page.waitForTimeout(1200);
    await game.tap('exitMenu/text/yes');
    check(await game.waitFor((e) => e.ev === 'exit', 5000, game.mark), '"yes" ends the game');
    await page.waitForTimeout(300);
    check(await page.locator('#goodbye').isVisible(), 'the goodbye screen shows');
    game.events = [];
    game.mark = 0;
    await page.locator('#again').tap();
    check(await game.waitFor((e) => e.ev === 'scene' && e.class === 'Splash', 20000), 'play again starts the game anew');

    // Held upright, the page asks for the device to be turned.
    await page.setViewportSize({ width: 360, height: 780 });
    await page.waitForTimeout(500);
    check(await page.locator('#turn').isVisible(), 'in portrait the page asks to turn the device');
    await shot('web-portrait.png');
  } catch (e) {
    check(false, 'the run went through: ' + e.message);
    if (process.env.VM_WEB_DEBUG) console.log(game.events.slice(-60).map((x) => JSON.stringify(x)).join('\n'));
  }
  check(game.problems.length === 0, 'the console shows no error' + (game.problems.length ? ': ' + game.problems.join('; ') : ''));
  await browser.close();
  console.log(`web: ${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main();
