#!/usr/bin/env python3
"""Serves the phone build's page folder over plain HTTP.

    serve_web.py SITE_DIR [--host 127.0.0.1] [--port 0]

Prints "serving http://HOST:PORT/" once it listens (port 0 picks a free one).
"""
import argparse
import functools
import http.server
import sys

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
         ".webmanifest": "application/manifest+json", ".html": "text/html", ".png": "image/png"}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        # The service worker decides what is kept; the browser's own cache must not serve an old build.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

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
