"""A headless Chromium driven through its DevTools protocol over a pipe, with the page's
files served from a folder: enough to play the browser build as a phone would, by touches,
and to read what the page shows and logs. Standard library only."""

import base64
import fcntl
import http.server
import json
import os
import shutil
import socketserver
import struct
import subprocess
import tempfile
import threading
import time
import zlib


def find_chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    raise RuntimeError("no chromium on PATH (setup/web-deps.sh installs it)")


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def end_headers(self):
        # Every load is fresh: a reload must run the page's files as built, not a cached copy.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()


class Site:
    """Serves a folder on a free local port until closed."""

    def __init__(self, folder):
        handler = lambda *a, **k: _QuietHandler(*a, directory=folder, **k)
        self.server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), handler)
        self.server.daemon_threads = True
        self.url = "http://127.0.0.1:%d/" % self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class Browser:
    """One headless Chromium with one page; events are kept for the caller to inspect."""

    def __init__(self, flags=()):
        self.profile = tempfile.mkdtemp(prefix="lilypath-chromium-")
        args = [find_chromium(), "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--mute-audio", "--autoplay-policy=document-user-activation-required", "--enable-unsafe-swiftshader",
                "--remote-debugging-pipe", "--user-data-dir=" + self.profile]
        args += list(flags)
        if os.geteuid() == 0:
            args.append("--no-sandbox")
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()
        # The protocol pipe is the browser's file descriptors 3 (in) and 4 (out); the pipes are
        # not inherited otherwise (Python makes them so), and dup2 makes these two inheritable.
        def wire():
            # Moved out of the way first: either end may itself be number 3 or 4.
            high = [fcntl.fcntl(fd, fcntl.F_DUPFD, 10) for fd in (to_browser_r, from_browser_w)]
            os.dup2(high[0], 3)
            os.dup2(high[1], 4)
        self.process = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, preexec_fn=wire, close_fds=False)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._buffer = b""
        self._next_id = 0
        self.events = []
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        self.session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        for domain in ("Page", "Runtime", "Log"):
            self.page(domain + ".enable")

    def close(self):
        try:
            self.call("Browser.close")
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self._to_browser)
        os.close(self._from_browser)
        shutil.rmtree(self.profile, ignore_errors=True)

    def _send(self, message):
        data = json.dumps(message).encode() + b"\0"
        while data:
            data = data[os.write(self._to_browser, data):]

    def _receive(self):
        while b"\0" not in self._buffer:
            chunk = os.read(self._from_browser, 1 << 16)
            if not chunk:
                raise RuntimeError("the browser closed its protocol pipe")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, session=None, **params):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        self._send(message)
        while True:
            reply = self._receive()
            if reply.get("id") == self._next_id:
                if "error" in reply:
                    raise RuntimeError("%s: %s" % (method, reply["error"]))
                return reply.get("result", {})
            if "method" in reply:
                self.events.append(reply)

    def page(self, method, **params):
        return self.call(method, session=self.session, **params)

    def evaluate(self, expression, wait=False):
        result = self.page("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=wait)
        if "exceptionDetails" in result:
            raise RuntimeError("page script failed: %s" % result["exceptionDetails"].get("text"))
        return result["result"].get("value")

    # What the page said: console lines (level, text) and uncaught exceptions.
    def console(self):
        lines = []
        for e in self.events:
            p = e.get("params", {})
            if e["method"] == "Runtime.consoleAPICalled":
                text = " ".join(str(a.get("value", a.get("description", ""))) for a in p.get("args", []))
                lines.append((p.get("type"), text))
            elif e["method"] == "Runtime.exceptionThrown":
                d = p.get("exceptionDetails", {})
                lines.append(("error", d.get("exception", {}).get("description") or d.get("text", "")))
            elif e["method"] == "Log.entryAdded":
                entry = p.get("entry", {})
                lines.append((entry.get("level"), entry.get("text", "") + " " + entry.get("url", "")))
        return lines

    def errors(self):
        return [text for level, text in self.console() if level in ("error", "assert")]

    def phone(self, width, height, ratio):
        """A touch phone of that size in CSS pixels and that device pixel ratio."""
        self.page("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=ratio,
                  mobile=True, screenWidth=width, screenHeight=height)
        self.page("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    # How a browser refuses IndexedDB: the open request fails (a full quota, a private window),
    # or it never answers (some private windows).
    REFUSALS = {
        "fails": """setTimeout(function () {
                      request.error = new DOMException("The quota has been exceeded.", "QuotaExceededError");
                      if (request.onerror) request.onerror.call(request, {target: request, preventDefault: function () {}});
                    }, 0);""",
        "never answers": "",
    }

    def refuse_storage(self, how):
        """Every page opened from now on is refused IndexedDB in that way."""
        self.page("Page.addScriptToEvaluateOnNewDocument", source="""
          (function () {
            var refuse = function () { var request = {}; %s return request; };
            Object.defineProperty(window, "indexedDB", {value: {open: refuse, deleteDatabase: refuse}});
          })();""" % self.REFUSALS[how])

    def open(self, url):
        mark = len(self.events)
        self.page("Page.navigate", url=url)
        self._wait_event("Page.loadEventFired", mark)

    def reload(self):
        mark = len(self.events)
        self.page("Page.reload", ignoreCache=True)
        self._wait_event("Page.loadEventFired", mark)

    def _wait_event(self, method, mark):
        while not any(e["method"] == method for e in self.events[mark:]):
            reply = self._receive()
            if "method" in reply:
                self.events.append(reply)

    def frames(self, n=2):
        """Waits for n animation frames of the page."""
        self.evaluate("new Promise(function (done) { var left = %d; (function step() {"
                      " if (left-- <= 0) done(); else requestAnimationFrame(step); })(); })" % n, wait=True)

    def tap(self, x, y):
        self.touch("touchStart", x, y)
        self.frames()
        self.touch("touchEnd")
        self.frames()

    def drag(self, points):
        self.touch("touchStart", *points[0])
        self.frames()
        for x, y in points[1:]:
            self.touch("touchMove", x, y)
            self.frames()
        self.touch("touchEnd")
        self.frames()

    def key(self, name, code):
        for kind in ("rawKeyDown", "keyUp"):
            self.page("Input.dispatchKeyEvent", type=kind, key=name, code=name, windowsVirtualKeyCode=code)
        self.frames()

    def touch(self, kind, x=None, y=None):
        points = [] if x is None else [{"x": x, "y": y, "id": 1}]
        self.page("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def screenshot(self, path=None, clip=None):
        params = {"format": "png"}
        if clip:
            params["clip"] = dict(zip(("x", "y", "width", "height"), clip), scale=1)
        data = base64.b64decode(self.page("Page.captureScreenshot", **params)["data"])
        if path:
            with open(path, "wb") as f:
                f.write(data)
        return data

    def mean_colour(self, x, y, half=4):
        """The mean colour of the page's pixels around a point (CSS pixels)."""
        width, height, pixels = decode_png(self.screenshot(clip=(x - half, y - half, 2 * half, 2 * half)))
        n = width * height
        return tuple(sum(p[i] for p in pixels) // n for i in range(3))

    def wait_for(self, what, test, seconds=60):
        """Polls test() until it is true; raises, naming what was awaited, when it never is."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if test():
                return
            self.frames(3)
        raise AssertionError("timed out waiting for " + what)


def decode_png(data):
    """Width, height and the RGB(A) pixels of an 8-bit, non-interlaced PNG."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            channels = {2: 3, 6: 4}[colour]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for r in range(height):
        kind, line = raw[r * (stride + 1)], bytearray(raw[r * (stride + 1) + 1:(r + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    pixels = [tuple(row[i:i + channels]) for row in rows for i in range(0, stride, channels)]
    return width, height, pixels
