// A small W3C WebDriver client, enough for the browser suite to drive WebKitGTK's
// MiniBrowser through WebKitWebDriver: a session, navigation, scripts, pointer actions
// and screenshots, over the driver's HTTP end point.
import {spawn} from 'node:child_process';
import {createServer} from 'node:net';

// A port nobody listens on now, for the driver to take.
function freePort() {
  return new Promise((done, fail) => {
    const probe = createServer();
    probe.once('error', fail);
    probe.listen(0, '127.0.0.1', () => {
      const {port} = probe.address();
      probe.close(() => done(port));
    });
  });
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// A WebDriver error as the driver names it, with its message.
export class WebDriverError extends Error {
  constructor(command, value) {
    super(`${command}: ${value.error}: ${value.message}`);
    this.code = value.error;
  }
}

// Starts the driver binary and opens a session with capabilities; env goes to the driver
// and, through it, to the browser it starts.
export async function startWebDriver(binary, capabilities, {env = process.env} = {}) {
  const port = await freePort();
  const driver = spawn(binary, [`--port=${port}`], {env, stdio: ['ignore', 'pipe', 'pipe']});
  let log = '';
  const keep = (chunk) => { log = (log + chunk).slice(-8000); };
  driver.stdout.on('data', keep);
  driver.stderr.on('data', keep);
  const exited = new Promise((done) => driver.once('exit', (code, signal) => done({code, signal})));
  const root = `http://127.0.0.1:${port}`;

  // A command the driver never answers fails after 90 s (a script may take 60).
  const call = async (method, path, body) => {
    const response = await fetch(root + path, {
      method, headers: {'Content-Type': 'application/json; charset=utf-8'},
      body: body === undefined ? undefined : JSON.stringify(body), signal: AbortSignal.timeout(90000),
    });
    const answer = await response.json().catch(() => ({value: {error: `HTTP ${response.status}`, message: ''}}));
    if (!response.ok) throw new WebDriverError(`${method} ${path}`, answer.value || {});
    return answer.value;
  };

  for (let i = 0; ; i++) {
    try {
      const status = await call('GET', '/status');
      if (status && status.ready !== false) break;
    } catch (notYet) {
      if (i > 100) {
        driver.kill('SIGKILL');
        throw new Error(`${binary} did not answer on port ${port}: ${log}`);
      }
    }
    await sleep(100);
  }
  let session;
  try {
    session = await call('POST', '/session', {capabilities: {alwaysMatch: capabilities}});
  } catch (error) {
    driver.kill('SIGKILL');
    throw new Error(`${error.message}\n${log}`);
  }
  const id = session.sessionId;
  const on = (method, path, body) => call(method, `/session/${id}${path}`, body);

  return {
    pid: driver.pid,  // the driver's: the browser and its processes are its children
    capabilities: session.capabilities,
    log: () => log,
    goto: (url) => on('POST', '/url', {url}),
    url: () => on('GET', '/url'),
    refresh: () => on('POST', '/refresh', {}),
    // fn runs in the page with args; a promise it returns is awaited there.
    async evaluate(fn, ...args) {
      const script = `const done = arguments[arguments.length - 1];
        Promise.resolve().then(() => (${fn}).apply(null, Array.from(arguments).slice(0, -1)))
          .then((value) => done({value: value === undefined ? null : value}), (e) => done({error: String(e && e.stack || e)}));`;
      const got = await on('POST', '/execute/async', {script, args});
      if (got && got.error) throw new Error(`in the page: ${got.error}`);
      return got ? got.value : null;
    },
    setTimeouts: (timeouts) => on('POST', '/timeouts', timeouts),
    // A list of input sources' actions (pointer, key), as WebDriver's Perform Actions takes it.
    perform: (actions) => on('POST', '/actions', {actions}),
    releaseActions: () => on('DELETE', '/actions'),
    screenshot: () => on('GET', '/screenshot'),
    setWindowRect: (rect) => on('POST', '/window/rect', rect),
    async close() {
      await on('DELETE', '').catch(() => {});
      if (driver.exitCode === null && driver.signalCode === null) {
        driver.kill('SIGTERM');
        const ended = await Promise.race([exited, sleep(5000).then(() => null)]);
        if (!ended) driver.kill('SIGKILL');
      }
    },
    exited,
  };
}
