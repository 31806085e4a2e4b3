#!/usr/bin/env python3
"""Serves the phone build's page folder over plain HTTP.

    serve_web.py SITE_DIR [--host 127.0.0.1] [--port 0]

Prints "serving http://HOST:PORT/" once it listens (port 0 picks a free one).
Code and data go out gzip-compressed to a browser that accepts it: a phone on
a slow network gets a third of the bytes.
"""
import argparse
import functools
import gzip
import http.server
import os
import sys
import threading

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
         ".webmanifest": "application/manifest+json", ".html": "text/html", ".png": "image/png"}
# Pictures are compressed already.
COMPRESSED = {".wasm", ".js", ".data", ".webmanifest", ".html", ".json", ".css", ".svg", ".txt"}


class GzipCache:
    """Each file compressed once per version of it (its size and time), not once per request."""

    def __init__(self):
        self._lock = threading.Lock()
        self._entries = {}

    def get(self, path, stat):
        key = (stat.st_size, stat.st_mtime_ns)
        with self._lock:
            entry = self._entries.get(path)
            if entry and entry[0] == key:
                return entry[1]
        with open(path, "rb") as f:
            body = gzip.compress(f.read(), compresslevel=6, mtime=0)
        with self._lock:
            self._entries[path] = (key, body)
        return body


CACHE = GzipCache()


def accepts_gzip(header):
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        if name.strip().lower() in ("gzip", "*"):
            q = params.strip()
            try:
                return not (q.startswith("q=") and float(q[2:]) == 0)
            except ValueError:
                return False
    return False


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        # The service worker decides what is kept; the browser's own cache must not serve an old build.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?", 1)[0].endswith("/"):
            path = os.path.join(path, "index.html")
        ext = os.path.splitext(path)[1].lower()
        if ext not in COMPRESSED or not os.path.isfile(path) or not accepts_gzip(self.headers.get("Accept-Encoding")):
            return super().send_head()
        try:
            body = CACHE.get(path, os.stat(path))
        except OSError:
            self.send_error(404, "File not found")
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        self._gzip_body = body
        return None

    def do_GET(self):
        self._gzip_body = None
        f = self.send_head()
        if self._gzip_body is not None:
            self.wfile.write(self._gzip_body)
        elif f:
            try:
                self.copyfile(f, self.wfile)
            finally:
                f.close()

    def do_HEAD(self):
        self._gzip_body = None
        f = self.send_head()
        if f:
            f.close()

    def log_message(self, format, *args):
        pass


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=0)
    args = parser.parse_args()
    server = http.server.ThreadingHTTPServer((args.host, args.port), functools.partial(Handler, directory=args.site))
    host, port = server.server_address[:2]
    print(f"serving http://{host}:{port}/", flush=True)
    if host in ("0.0.0.0", "::"):
        print("  (every address of this machine: open http://THIS-MACHINE'S-ADDRESS:%d/ on the phone)" % port, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
