#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""serve.py <page folder> [port] [--quiet]

Serves the page on 127.0.0.1 only, as a school's static web server would:
.wasm as application/wasm, and the brotli or gzip copy of a file where the
browser accepts it and the copy is there. Port 0 picks a free one; the
address is printed on the first line."""

import functools
import http.server
import os
import sys

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".html": "text/html; charset=utf-8",
         ".svg": "image/svg+xml"}


class PageHandler(http.server.SimpleHTTPRequestHandler):
    quiet = False

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isfile(path):
            accepted = self.headers.get("Accept-Encoding", "")
            for encoding, suffix in (("br", ".br"), ("gzip", ".gz")):
                if encoding in accepted and os.path.isfile(path + suffix):
                    with open(path + suffix, "rb") as copy:
                        body = copy.read()
                    self.send_response(200)
                    self.send_header("Content-Type", self.guess_type(path))
                    self.send_header("Content-Encoding", encoding)
                    self.send_header("Content-Length", str(len(body)))
                    self.send_header("Cache-Control", "no-cache")
                    self.end_headers()
                    return _Body(body)
        return super().send_head()

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1], super().guess_type(path))

    def log_message(self, *arguments):
        if not self.quiet:
            super().log_message(*arguments)


class _Body:
    """What send_head() returns for copyfile() to send."""

    def __init__(self, data):
        self.data = data

    def read(self, *_):
        data, self.data = self.data, b""
        return data

    def close(self):
        pass


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 and sys.argv[2].isdigit() else 8420
    PageHandler.quiet = "--quiet" in sys.argv
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port),
                                             functools.partial(PageHandler, directory=folder))
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
