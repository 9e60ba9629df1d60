# SPDX-License-Identifier: GPL-3.0-or-later
"""Headless Chromium driven through its remote-debugging protocol, over the
pipe it offers (--remote-debugging-pipe: JSON messages ended by a NUL byte
on file descriptors 3 and 4), so no network port and no extra package."""

import base64
import fcntl
import json
import os
import shutil
import subprocess
import tempfile
import time


def _onto_3_and_4(reading, writing):
    """In the child: the pipe's ends as descriptors 3 and 4, wherever they were."""
    reading, writing = fcntl.fcntl(reading, fcntl.F_DUPFD, 10), fcntl.fcntl(writing, fcntl.F_DUPFD, 10)
    os.dup2(reading, 3)
    os.dup2(writing, 4)


class Browser:
    def __init__(self, width=1280, height=1000, scale=1, language="de-DE"):
        self.profile = tempfile.mkdtemp(prefix="tessaron-chromium-")
        to_browser_read, self._to_browser = os.pipe()
        self._from_browser, from_browser_write = os.pipe()
        chromium = shutil.which("chromium") or "/usr/bin/chromium"
        self.process = subprocess.Popen(
            [chromium, "--headless=new", "--remote-debugging-pipe", "--no-sandbox", "--no-first-run",
             "--no-default-browser-check", f"--user-data-dir={self.profile}",
             f"--window-size={width},{height}", f"--force-device-scale-factor={scale}",
             # The browser's languages (navigator.languages), which the page starts in.
             f"--lang={language}", f"--accept-lang={language},{language.split('-')[0]}",
             # WebGL, which Qt draws its windows with, in software.
             "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
             "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
             "about:blank"],
            # Kept open: the ends, and 3 and 4 where the child puts them.
            pass_fds=(3, 4, to_browser_read, from_browser_write),
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=None if os.environ.get("TESSARON_CHROMIUM_LOG") else subprocess.DEVNULL,
            preexec_fn=lambda: _onto_3_and_4(to_browser_read, from_browser_write))
        os.close(to_browser_read)
        os.close(from_browser_write)
        self._buffer = b""
        self._next_id = 0
        self.events = []
        targets = self.command("Target.getTargets")["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.session = self.command("Target.attachToTarget", targetId=page["targetId"], flatten=True)["sessionId"]

    def close(self):
        try:
            self.command("Browser.close")
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)

    def _read_message(self):
        while b"\0" not in self._buffer:
            chunk = os.read(self._from_browser, 1 << 20)
            if not chunk:
                raise RuntimeError("Chromium ended")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def command(self, method, session=None, **params):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        while True:
            answer = self._read_message()
            if answer.get("id") == self._next_id:
                if "error" in answer:
                    raise RuntimeError(f"{method}: {answer['error']}")
                return answer.get("result", {})
            self.events.append(answer)

    def page(self, method, **params):
        return self.command(method, session=self.session, **params)

    def evaluate(self, expression):
        result = self.page("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            return None
        return result["result"].get("value")

    def drawn(self):
        """Waits until the page has drawn two more frames: what a key or a
        click changed, and the window events Qt handles after it, are on
        the screen then, as a person sees them before the next step."""
        self.evaluate("new Promise(done => requestAnimationFrame(() => requestAnimationFrame(() => done(true))))")

    def screenshot_png(self):
        return base64.b64decode(self.page("Page.captureScreenshot", format="png")["data"])

    def mouse(self, kind, x, y, button="left", buttons=1, modifiers=0, click_count=1):
        self.page("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button, buttons=buttons,
                  modifiers=modifiers, clickCount=click_count)

    def drag(self, start, end, steps=12):
        self.mouse("mouseMoved", *start, button="none", buttons=0)
        self.mouse("mousePressed", *start)
        for i in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * i / steps
            y = start[1] + (end[1] - start[1]) * i / steps
            self.mouse("mouseMoved", x, y)
            time.sleep(0.02)
        self.mouse("mouseReleased", *end)

    def key(self, key, code, key_code, text=None, modifiers=0):
        down = dict(type="keyDown" if text else "rawKeyDown", key=key, code=code,
                    windowsVirtualKeyCode=key_code, modifiers=modifiers)
        if text:
            down["text"] = text
        self.page("Input.dispatchKeyEvent", **down)
        self.page("Input.dispatchKeyEvent", type="keyUp", key=key, code=code, windowsVirtualKeyCode=key_code,
                  modifiers=modifiers)

    def type_text(self, text):
        for character in text:
            code = "Comma" if character == "," else (f"Digit{character}" if character.isdigit() else "")
            self.key(character, code, ord(character.upper()) if character.isalnum() else 188, text=character)

    def touch(self, kind, points):
        self.page("Input.dispatchTouchEvent", type=kind,
                  touchPoints=[{"x": x, "y": y, "id": i} for i, (x, y) in enumerate(points)])
