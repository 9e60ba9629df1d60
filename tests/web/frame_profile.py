# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the time of a frame goes while the simulation runs, by Chromium's
own trace: the page at 1280 x 800 at a device pixel ratio, the simulation
on, three seconds of trace; then for the page's main thread and the
graphics process's thread the share of the time busy and the events that
took most of it, a frame's worth (milliseconds a picture).

frame_profile.py <page folder> [--scale 2] [--seconds 3] [--top 8] [--json result.json]
frame_profile.py --floor [--scale 2]: the same browser showing a page that does
nothing but clear a canvas as large as the page at every frame, which is as
fast as any page drawing with WebGL can be shown there.
"""

import collections
import json
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from browser import Browser  # noqa: E402
from checks import poll  # noqa: E402

# The page test's local server and its question for the program's state.
from test_page import STATE, start_server  # noqa: E402
CATEGORIES = ["toplevel", "devtools.timeline", "disabled-by-default-devtools.timeline", "gpu", "v8", "viz",
              "gpu.service", "disabled-by-default-gpu.service", "disabled-by-default-gpu.decoder", "cc", "benchmark", "gpu.angle", "disabled-by-default-gpu.angle", "gpu.decoder", "disabled-by-default-gpu.dawn", "webgl", "disabled-by-default-webgl"]


def trace(browser, seconds):
    """The trace's events over `seconds`."""
    browser.page("Tracing.start", categories=",".join(CATEGORIES), transferMode="ReportEvents")
    time.sleep(seconds)
    browser.events.clear()
    browser.page("Tracing.end")
    events = []
    while True:
        for message in browser.events:
            if message.get("method") == "Tracing.dataCollected":
                events += message["params"]["value"]
            elif message.get("method") == "Tracing.tracingComplete":
                return events
        browser.events.clear()
        browser.events.append(browser._read_message())


def frames_shown(events):
    """The frames the browser put on the screen: its display's draws."""
    return sum(1 for e in events if e.get("name") == "DirectRenderer::DrawFrame" and e.get("ph") in ("X", "B"))


def threads_of(events):
    names = {}
    for event in events:
        if event.get("ph") == "M" and event.get("name") == "thread_name":
            names[(event["pid"], event["tid"])] = event["args"]["name"]
    return names


def self_times(events):
    """Each complete event's own time (its duration less its children's), in
    microseconds, by thread and name; and each thread's busy time (its
    outermost events)."""
    by_thread = collections.defaultdict(list)
    for event in events:
        if event.get("ph") == "X" and "dur" in event:
            by_thread[(event["pid"], event["tid"])].append(event)
    own = collections.defaultdict(collections.Counter)
    busy = collections.Counter()
    for thread, spans in by_thread.items():
        spans.sort(key=lambda e: (e["ts"], -e["dur"]))
        stack = []
        for span in spans:
            while stack and stack[-1]["ts"] + stack[-1]["dur"] <= span["ts"]:
                stack.pop()
            if stack:
                own[thread][stack[-1]["name"]] -= span["dur"]
            else:
                busy[thread] += span["dur"]
            own[thread][span["name"]] += span["dur"]
            stack.append(span)
    return own, busy


# What this browser can show at all: a page that only clears its canvas,
# as large as the page, at every frame.
FLOOR_PAGE = """<!doctype html><html><body style="margin:0;overflow:hidden">
<canvas style="width:100vw;height:100vh;display:block"></canvas><script>
const canvas = document.querySelector("canvas");
canvas.width = innerWidth * devicePixelRatio; canvas.height = innerHeight * devicePixelRatio;
const gl = canvas.getContext("webgl", {antialias: false}); let frames = 0;
(function frame() { frames++; gl.clearColor(frames % 60 / 60, 0.5, 0.2, 1); gl.clear(gl.COLOR_BUFFER_BIT);
  requestAnimationFrame(frame); })();
</script></body></html>"""


def floor(scale, seconds):
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "index.html"), "w") as out:
            out.write(FLOOR_PAGE)
        server, address = start_server(folder)
        browser = Browser(width=1280, height=800, scale=scale)
        try:
            browser.page("Page.navigate", url=address)
            time.sleep(2)
            events = trace(browser, seconds)
        finally:
            browser.close()
            server.terminate()
            server.wait()
    shown = frames_shown(events)
    print(f"ratio {scale:g}, 1280 x 800: a page that only clears its canvas at every frame "
          f"is shown at {shown / seconds:.1f} frames a second in this browser")


def main():
    page = sys.argv[1]
    options = dict(zip(sys.argv[2::2], sys.argv[3::2]))
    scale = float(options.get("--scale", "1"))
    seconds = float(options.get("--seconds", "3"))
    top = int(options.get("--top", "8"))
    if page == "--floor":
        return floor(scale, seconds)
    server, address = start_server(page)
    browser = Browser(width=1280, height=800, scale=scale)
    state = lambda: json.loads(browser.evaluate(STATE) or "null")
    try:
        browser.page("Page.enable")
        # The browser's first WebGL context starts its graphics process (in
        # software here about a second, which a tablet's browser, already
        # running, has behind it): started before the page is timed.
        browser.evaluate("document.createElement('canvas').getContext('webgl') !== null")
        browser.page("Page.navigate", url=address)
        shown = poll(lambda: (s := state()) and s["pictures"] >= 1 and s, bound_seconds=60)
        if not shown:
            sys.exit("the page showed no picture")
        first_picture = round(shown["firstPictureAt"])
        place = shown["simulation"]
        at = (place[0] + place[2] / 2, place[1] + place[3] / 2)
        browser.drag(at, at, steps=1)
        time.sleep(1)
        pictures = state()["pictures"]
        events = trace(browser, seconds)
        pictures = state()["pictures"] - pictures
        browser.drag(at, at, steps=1)
    finally:
        browser.close()
        server.terminate()
        server.wait()

    names = threads_of(events)
    own, busy = self_times(events)
    shown = frames_shown(events)
    result = {"scale": scale, "firstPictureMs": first_picture, "picturesPerSecond": round(pictures / seconds, 1),
              "framesShownPerSecond": round(shown / seconds, 1), "threads": {}}
    print(f"ratio {scale:g}, 1280 x 800: the first picture after {first_picture} ms; with the simulation running "
          f"the view painted {result['picturesPerSecond']} pictures a second, "
          f"the browser showed {result['framesShownPerSecond']} frames a second")
    wanted = {"CrRendererMain": "page's main thread", "CrGpuMain": "graphics process", "VizCompositorThread": "compositor"}
    for thread, label in ((t, wanted[n]) for t, n in names.items() if n in wanted):
        if not busy[thread]:
            continue
        per_picture = lambda us: us / 1000 / max(pictures, 1)
        share = busy[thread] / (seconds * 1e6)
        print(f"  {label}: busy {share:.0%}, {per_picture(busy[thread]):.1f} ms a picture; most of it:")
        items = own[thread].most_common(top)
        for name, us in items:
            print(f"    {per_picture(us):6.2f} ms  {name}")
        result["threads"][label] = {"busyShare": round(share, 3),
                                    "msPerPicture": round(per_picture(busy[thread]), 2),
                                    "top": {name: round(per_picture(us), 2) for name, us in items}}
    if "--json" in options:
        with open(options["--json"], "w") as out:
            json.dump(result, out)


if __name__ == "__main__":
    main()
